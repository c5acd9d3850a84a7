#pragma once
// Fonts of a PDF written by PdfCanvas: each face used is embedded whole as
// a TrueType font (from its tables, as the font machinery reads them), with
// glyph widths and a ToUnicode map for the glyphs drawn, so texts keep their
// metrics and can be selected, searched and copied.
#include <map>
#include <string>
#include <vector>

#include <QRawFont>
#include <QString>

namespace orbisk {

class PdfFile;

class PdfFonts {
 public:
  // Registers `glyphs` of `font`, drawn for `text`; returns the font's
  // resource name and sets `widths` to their advances in thousandths of the
  // font size (as the file will hold them).
  const std::string& Add(const QRawFont& font, const QList<quint32>& glyphs, const QString& text,
                         std::vector<double>& widths);
  // False when a face has no TrueType outlines to embed.
  bool Embeddable() const { return Embeddable_; }
  // Writes every font's objects; returns the entries of the page's font
  // resource dictionary.
  std::string Write(PdfFile& file) const;

 private:
  struct Glyph {
    double Width = 0;
    char32_t Unicode = 0;  // 0: none known
  };
  struct Face {
    QRawFont Raw;
    std::string Name;
    std::map<quint32, Glyph> Glyphs;
  };
  std::map<QString, Face> Faces_;
  bool Embeddable_ = true;
};

}  // namespace orbisk
