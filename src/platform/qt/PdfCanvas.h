#pragma once
// The canvas writing a one-page PDF itself: the picture's size in points,
// shapes as path operators with colours and pens set only where they change,
// texts as real text in embedded TrueType fonts (glyphs placed as Qt lays
// them out, with a ToUnicode map so they can be selected and searched).
// Qt's PDF writer compresses its content at zlib's default level, which
// costs more than drawing; this one uses level 1.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/qt/VectorCanvas.h"

class QIODevice;

namespace orbisk {

class PdfFonts;
class PackingThread;

class PdfCanvas final : public VectorCanvas {
 public:
  PdfCanvas(std::int32_t width, std::int32_t height);
  ~PdfCanvas() override;

  // Whether every text could be written with an embedded font (false when a
  // face has no TrueType outlines); the file would not be faithful then.
  bool FontsEmbeddable() const;
  // Writes the whole document to `out`; false when the write failed.
  bool Finish(QIODevice& out);

 private:
  void UsePaint(Paint paint) override;
  void ClosedPath(std::span<const ClipPoint> points) override;
  void Lines(std::span<const ClipPoint> ends) override;
  void Box(double l, double t, double r, double b, bool ellipse) override;
  void FillBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) override;
  void DrawText(std::int32_t x, std::int32_t y, const QString& text, double turn,
                const QFont& font, Colour color, TextStyle style) override;

  void UseFill(Colour c);
  void UseAlpha(Colour c, bool stroke);
  std::string AlphaStates() const;
  void PaintOperator();
  static void Point(ShortText& text, double x, double y, std::string_view op);
  void EllipsePath(double l, double t, double r, double b);
  void Decorate(const QFont& font, double width, TextStyle style);

  // Hands the content written so far to the packer once it is long.
  void Spill();

  std::string Content_;
  std::unique_ptr<PackingThread> Packed_;
  Paint Paint_ = Paint::Shape;  // of the element being written
  // What the content stream has set; -1: not yet.
  std::int64_t FillSet_ = -1, StrokeSet_ = -1, WidthSet_ = -1;
  // The alphas set, and every one used (graphics states of their own).
  int FillAlpha_ = 255, StrokeAlpha_ = 255;
  std::set<int> FillAlphas_, StrokeAlphas_;
  std::unique_ptr<PdfFonts> Fonts_;
};

}  // namespace orbisk
