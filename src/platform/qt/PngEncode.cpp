/*
 * Encodes 32-bit RGB or 8-bit indexed images as PNG by hand. It writes the header chunk, a palette
 * for indexed images, every row Up-filtered into one buffer compressed by qCompress at level 1,
 * and the end chunk. Chunk computes each CRC-32 over type and data using a table built at compile
 * time. An image whose filtered rows would exceed 256 MB gives an empty result.
 */
#include "platform/qt/PngEncode.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orbisk {

namespace {

// Filtered rows are compressed in one piece; beyond this Qt's writer, which
// streams, is used.
constexpr qsizetype MaxRawBytes = qsizetype{1} << 28;

constexpr std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // 0xEDB88320 is the reflected CRC-32 polynomial that PNG uses.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void Put32(QByteArray& out, std::uint32_t v) {
  for (const int shift : {24, 16, 8, 0}) out.append(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(QByteArray& out, const char* type, std::string_view data) {
  static constexpr std::array<std::uint32_t, 256> Table = CrcTable();
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the chunk type and data but not the length, so it starts counting after the
  // length is written.
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data.data(), static_cast<qsizetype>(data.size()));
  std::uint32_t crc = 0xFFFFFFFFu;
  for (qsizetype k = start; k < out.size(); ++k) {
    crc = Table[(crc ^ static_cast<unsigned char>(out[k])) & 0xFF] ^ (crc >> 8);
  }
  Put32(out, crc ^ 0xFFFFFFFFu);
}

// Each row as filter byte 2 ("Up") and its bytes less the row above's.
QByteArray FilteredRows(const QImage& image, int bytesPerPixel) {
  // RGB rows take three bytes per pixel, dropping the fourth byte of each 32-bit pixel.
  const qsizetype rowBytes = qsizetype{image.width()} * bytesPerPixel;
  QByteArray raw(image.height() * (rowBytes + 1), Qt::Uninitialized);
  // Two row buffers are kept, the second starting zeroed, so the first row is stored unchanged.
  // After each row the pointers swap, and above then holds the row just done.
  std::vector<unsigned char> rows(static_cast<std::size_t>(2 * rowBytes), 0);
  unsigned char* row = rows.data();
  unsigned char* above = row + rowBytes;
  auto* out = reinterpret_cast<unsigned char*>(raw.data());
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    if (bytesPerPixel == 1) {
      std::copy(line, line + rowBytes, row);
    } else {
      const auto* pixels = reinterpret_cast<const QRgb*>(line);
      for (int x = 0; x < image.width(); ++x) {
        row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
        row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
        row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
      }
    }
    *out++ = 2;
    // The unsigned subtraction wraps modulo 256, as the Up filter is defined.
    for (qsizetype k = 0; k < rowBytes; ++k) *out++ = static_cast<unsigned char>(row[k] - above[k]);
    std::swap(row, above);
  }
  return raw;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  const bool palette = image.format() == QImage::Format_Indexed8;
  // A null image or any other format gives an empty result.
  if (image.isNull() || (!palette && image.format() != QImage::Format_RGB32)) return {};
  const int bytesPerPixel = palette ? 1 : 3;
  // The size check is done in qsizetype, so large sides do not overflow int before the comparison.
  if (qsizetype{image.height()} * (qsizetype{image.width()} * bytesPerPixel + 1) > MaxRawBytes) {
    return {};
  }
  QByteArray header;
  Put32(header, static_cast<std::uint32_t>(image.width()));
  Put32(header, static_cast<std::uint32_t>(image.height()));
  // The bytes set bit depth 8 and colour type 3 (palette) or 2 (truecolour), followed by default
  // compression, default filtering and no interlace.
  header.append(palette ? "\x08\x03\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
  QByteArray png("\x89PNG\r\n\x1A\n", 8);
  Chunk(png, "IHDR", {header.constData(), static_cast<std::size_t>(header.size())});
  if (palette) {
    QByteArray colours;
    // Only the colours go into the palette; no transparency chunk is written.
    for (const QRgb c : image.colorTable()) {
      colours.append(static_cast<char>(qRed(c)));
      colours.append(static_cast<char>(qGreen(c)));
      colours.append(static_cast<char>(qBlue(c)));
    }
    Chunk(png, "PLTE", {colours.constData(), static_cast<std::size_t>(colours.size())});
  }
  // qCompress puts the length in four bytes before the zlib stream.
  const QByteArray packed = qCompress(FilteredRows(image, bytesPerPixel), 1);
  // The four length bytes are skipped, leaving the zlib stream that the IDAT chunk holds.
  Chunk(png, "IDAT", {packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4)});
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace orbisk
