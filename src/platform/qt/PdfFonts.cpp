/*
 * Collects the faces and glyphs the PDF canvas draws, and writes each face as a Type0 font with
 * Identity-H encoding over a CIDFontType2 font, so the content's two-byte codes are glyph indexes.
 * Add keys faces by family, style, weight and slant. It records each glyph's advance and, where
 * one character maps to exactly one glyph, that character. Write reserves five objects per face
 * and emits the font program, ToUnicode CMap, descriptor and both font dictionaries. The font
 * program is rebuilt from the tables the raw font exposes.
 */
#include "platform/qt/PdfFonts.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>

#include "platform/qt/PdfFile.h"
#include "platform/qt/VectorCanvas.h"

namespace orbisk {

namespace {

// The tables a TrueType font in a PDF may need (the viewer reads the glyphs
// by index, so the character map and names are not required but kept).
constexpr const char* Tables[] = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                  "hmtx", "loca", "maxp", "name", "post", "prep"};

// TrueType data is big-endian, so the high byte comes first.
void Put16(std::string& out, unsigned v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}

// This is TrueType's table checksum: the table summed as big-endian 32-bit words, with the last
// word padded by zeros and the sum wrapping in 32 bits. For example, bytes 00 01 02 give
// 0x00010200.
std::uint32_t CheckSum(const QByteArray& table) {
  std::uint32_t sum = 0;
  for (qsizetype k = 0; k < table.size(); ++k) {
    sum += static_cast<std::uint32_t>(static_cast<unsigned char>(table[k])) << (24 - 8 * (k % 4));
  }
  return sum;
}

// The font file rebuilt from its tables: offset table, table records in tag
// order, tables padded to four bytes.
std::string FontFile(const QRawFont& font) {
  std::vector<std::pair<const char*, QByteArray>> tables;
  for (const char* tag : Tables) {
    QByteArray data = font.fontTable(tag);
    if (!data.isEmpty()) tables.emplace_back(tag, std::move(data));
  }
  // The directory's search fields use the largest power of two not above the table count. For
  // example, 13 tables give power 8 and log 3, so searchRange is 128 and rangeShift is 13*16 - 128
  // = 80.
  const auto count = static_cast<unsigned>(tables.size());
  unsigned power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  std::string out;
  // Version 0x00010000 marks a font with TrueType outlines.
  Put32(out, 0x00010000);
  Put16(out, count);
  Put16(out, power * 16);
  Put16(out, log);
  Put16(out, count * 16 - power * 16);
  // Tables start after the 12-byte offset table and one 16-byte record per table. Each offset
  // advances by the table's length rounded up to four, matching the padding written below.
  std::uint32_t offset = 12 + 16 * count;
  for (const auto& [tag, data] : tables) {
    out.append(tag, 4);
    Put32(out, CheckSum(data));
    Put32(out, offset);
    Put32(out, static_cast<std::uint32_t>(data.size()));
    offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
  }
  for (const auto& [tag, data] : tables) {
    out.append(data.constData(), static_cast<std::size_t>(data.size()));
    out.append(static_cast<std::size_t>((4 - data.size() % 4) % 4), '\0');
  }
  return out;
}

// The value is read as a signed big-endian 16-bit number, and a table too short for it gives 0, so
// a missing head table yields zero units.
int Int16At(const QByteArray& table, int offset) {
  if (table.size() < offset + 2) return 0;
  return static_cast<std::int16_t>((static_cast<unsigned char>(table[offset]) << 8) |
                                   static_cast<unsigned char>(table[offset + 1]));
}

// The font's box in thousandths of its em, from the head table.
std::string BoundingBox(const QRawFont& font) {
  const QByteArray head = font.fontTable("head");
  // unitsPerEm sits at offset 18 and is unsigned, so it is reinterpreted; xMin, yMin, xMax and
  // yMax follow at 36 to 42. For example, 2048 units and an xMax of 2048 give 1000.
  const int units = static_cast<std::uint16_t>(Int16At(head, 18));
  // With no usable units, a one-em box stands in.
  if (units == 0) return "[0 0 1000 1000]";
  std::string box = "[";
  for (const int offset : {36, 38, 40, 42}) {
    box += std::to_string(Int16At(head, offset) * 1000 / units);
    box += offset == 42 ? "]" : " ";
  }
  return box;
}

void AppendHex(std::string& out, unsigned value) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X", value & 0xFFFF);
  out += digits;
}

// Characters beyond the Basic Multilingual Plane become a surrogate pair. For example, U+1F600
// less 0x10000 is 0xF600, which gives D83D and DE00.
void AppendUtf16(std::string& out, char32_t c) {
  if (c < 0x10000) {
    AppendHex(out, static_cast<unsigned>(c));
    return;
  }
  c -= 0x10000;
  AppendHex(out, 0xD800 + static_cast<unsigned>(c >> 10));
  AppendHex(out, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
}


std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

// A PostScript name: letters, digits and hyphens only.
std::string BaseName(const QRawFont& font, const std::string& resource) {
  // Only the ASCII letters and digits of the family and style names are kept. The resource name is
  // appended, so base names differ even when two faces share a family and style.
  std::string name;
  for (const QChar c : font.familyName() + QLatin1Char('-') + font.styleName()) {
    if (c.isLetterOrNumber() && c.unicode() < 128) name += static_cast<char>(c.unicode());
  }
  return name + "-" + resource;
}

// Metrics in thousandths of the em, as the font dictionaries hold them.
std::string Descriptor(const QRawFont& font, const std::string& base, int program) {
  // Metrics arrive in pixels at the raw font's size and are scaled to thousandths of that size,
  // with a size of 0 taken as 1. Flags 4 marks the font as symbolic, and StemV is a fixed value.
  const double size = font.pixelSize() > 0 ? font.pixelSize() : 1;
  const auto em = [size](double v) { return std::to_string(std::lround(v * 1000 / size)); };
  return "<< /Type /FontDescriptor /FontName " + base + " /Flags 4 /FontBBox " +
         BoundingBox(font) + " /ItalicAngle 0 /Ascent " + em(font.ascent()) + " /Descent " +
         em(-font.descent()) + " /CapHeight " + em(font.capHeight()) +
         " /StemV 80 /FontFile2 " + Ref(program) + " >>";
}

template <typename GlyphMap>
std::string Widths(const GlyphMap& glyphs) {
  std::string w = "[";
  // The map is ordered, so the W entries come in ascending glyph order, each an index followed by
  // a one-element width array.
  for (const auto& [index, glyph] : glyphs) {
    w += std::to_string(index) + " [";
    AppendShortNumber(w, glyph.Width);
    w += "] ";
  }
  return w + "]";
}

// Glyph to text, so that viewers can select, search and copy.
template <typename GlyphMap>
std::string ToUnicode(const GlyphMap& glyphs) {
  // The fixed CMap header declares a two-byte code space, matching the four-hex-digit glyph codes
  // in the content.
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::string> entries;
  for (const auto& [index, glyph] : glyphs) {
    // Glyphs with no known character get no entry, so they copy as nothing.
    if (glyph.Unicode == 0) continue;
    std::string entry = "<";
    AppendHex(entry, index);
    entry += "> <";
    AppendUtf16(entry, glyph.Unicode);
    entries.push_back(entry + ">\n");
  }
  // The CMap format limits bfchar blocks to 100 entries each, hence the split.
  for (std::size_t k = 0; k < entries.size(); k += 100) {  // at most 100 a block
    const std::size_t n = std::min<std::size_t>(100, entries.size() - k);
    map += std::to_string(n) + " beginbfchar\n";
    for (std::size_t i = k; i < k + n; ++i) map += entries[i];
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

const std::string& PdfFonts::Add(const QRawFont& font, const QList<quint32>& glyphs,
                                 const QString& text, std::vector<double>& widths) {
  // The weight and slant numbers are joined without a separator between them.
  const QString key = font.familyName() + QLatin1Char('|') + font.styleName() +
                      QLatin1Char('|') + QString::number(font.weight()) +
                      QString::number(static_cast<int>(font.style()));
  // operator[] creates an empty face on first use, and the empty name marks it as new. Its name
  // F0, F1 and so on follows the number of faces at that moment.
  Face& face = Faces_[key];
  if (face.Name.empty()) {
    face.Raw = font;
    face.Name = "F" + std::to_string(Faces_.size() - 1);
    // A face with no glyf table has no TrueType outlines, and Embeddable_ stays false from then
    // on.
    if (font.fontTable("glyf").isEmpty()) Embeddable_ = false;
  }
  // Design metrics are unhinted, so they agree with the positions Qt lays out at any size.
  const QList<QPointF> advances =
      font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  const double size = font.pixelSize() > 0 ? font.pixelSize() : 1;
  widths.clear();
  for (qsizetype k = 0; k < glyphs.size(); ++k) {
    Glyph& glyph = face.Glyphs[glyphs[k]];
    // The width is given in thousandths of the size; for example, a 6-pixel advance at size 12
    // gives 500. A glyph seen again is given the width of this call.
    glyph.Width = std::round(advances.value(k).x() * 1000 / size);
    widths.push_back(glyph.Width);
  }
  // Characters to glyphs through the face's own map; glyphs made of several
  // characters (ligatures) and the missing-glyph box stay without text.
  for (const char32_t c : text.toUcs4()) {
    // Each character is mapped on its own, so ligature glyphs never appear as a single result.
    const QList<quint32> mapped = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    if (mapped.size() != 1 || mapped[0] == 0) continue;  // 0: the face lacks it
    const auto found = face.Glyphs.find(mapped[0]);
    // Only glyphs already drawn (in this or earlier calls) get a character, and the first
    // character found for a glyph is kept.
    if (found != face.Glyphs.end() && found->second.Unicode == 0) found->second.Unicode = c;
  }
  return face.Name;
}

std::string PdfFonts::Write(PdfFile& file) const {
  std::string resources;
  for (const auto& [key, face] : Faces_) {
    // All five numbers are reserved first because the dictionaries refer to one another. Each
    // object records its own offset, so the order of writing does not matter.
    const int type0 = file.Reserve(), cid = file.Reserve(), descriptor = file.Reserve();
    const int program = file.Reserve(), unicode = file.Reserve();
    const std::string base = "/" + BaseName(face.Raw, face.Name);
    const std::string data = FontFile(face.Raw);
    // /Length1 is the font program's uncompressed size, which FontFile2 streams carry.
    file.Stream(program, " /Length1 " + std::to_string(data.size()), data);
    file.Stream(unicode, "", ToUnicode(face.Glyphs));
    file.Object(descriptor, Descriptor(face.Raw, base, program));
    file.Object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + base +
                         " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity)"
                         " /Supplement 0 >>"
                         " /FontDescriptor " + Ref(descriptor) +
                         " /CIDToGIDMap /Identity /DW 0 /W " + Widths(face.Glyphs) + " >>");
    file.Object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont " + base +
                           " /Encoding /Identity-H /DescendantFonts [" + Ref(cid) +
                           "] /ToUnicode " + Ref(unicode) + " >>");
    // Each entry maps the resource name used with Tf in the content to its Type0 font.
    resources += "/" + face.Name + " " + Ref(type0) + " ";
  }
  return resources;
}

}  // namespace orbisk
