/*
 * Writes PNG files in memory: a header chunk, a palette chunk for palette pictures, one zlib
 * image-data chunk and the end chunk. Both entry points check the size with Encodable and turn
 * each row into bytes through a callback to FilteredRows. Finish then compresses the whole buffer
 * in one call and gives an empty string when zlib fails.
 */
#include "raster/PngEncode.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace orbisk {

namespace {

// Filtered rows are compressed in one piece; beyond this the caller streams.
constexpr std::size_t MaxRawBytes = std::size_t{1} << 28;

// The CRC-32 table PNG chunks use, built at compile time: each entry is its byte run through eight
// shift-and-xor steps.
constexpr std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void Put32(std::string& out, std::uint32_t v) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& out, const char* type, std::string_view data) {
  static constexpr std::array<std::uint32_t, 256> Table = CrcTable();
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and data but not the big-endian length just written, so it starts
  // here.
  const std::size_t start = out.size();
  out.append(type, 4);
  out.append(data);
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t k = start; k < out.size(); ++k) {
    crc = Table[(crc ^ static_cast<unsigned char>(out[k])) & 0xFF] ^ (crc >> 8);
  }
  Put32(out, crc ^ 0xFFFFFFFFu);
}

// Each row as filter byte 2 ("Up") and its bytes less the row above's;
// `rowAt(y, row)` fills `row` with row y's bytes.
template <typename RowAt>
std::vector<unsigned char> FilteredRows(std::int32_t height, std::size_t rowBytes, RowAt rowAt) {
  std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (rowBytes + 1));
  // Two row buffers swap roles each row; above starts zeroed, so the first row goes out unchanged,
  // as Up treats the row above the first as zeros.
  std::vector<unsigned char> rows(2 * rowBytes, 0);
  unsigned char* row = rows.data();
  unsigned char* above = row + rowBytes;
  unsigned char* out = raw.data();
  for (std::int32_t y = 0; y < height; ++y) {
    rowAt(y, row);
    *out++ = 2;
    // Subtraction wraps modulo 256, as the Up filter defines: 3 - 250 gives 9.
    for (std::size_t k = 0; k < rowBytes; ++k) *out++ = static_cast<unsigned char>(row[k] - above[k]);
    std::swap(row, above);
  }
  return raw;
}

std::string Header(std::int32_t width, std::int32_t height, bool palette) {
  std::string header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 3 (palette) or 2 (RGB), then zero for the compression, filter and
  // interlace methods.
  header.append(palette ? "\x08\x03\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
  std::string png("\x89PNG\r\n\x1A\n", 8);
  Chunk(png, "IHDR", header);
  return png;
}

// The image data at zlib level 1, then the end; empty when zlib fails.
std::string Finish(std::string png, const std::vector<unsigned char>& raw) {
  // compressBound sizes a buffer zlib cannot overrun; compress2 then sets packedSize to the bytes
  // it wrote.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) {
    return {};
  }
  Chunk(png, "IDAT", {reinterpret_cast<const char*>(packed.data()), packedSize});
  Chunk(png, "IEND", {});
  return png;
}

bool Encodable(std::int32_t width, std::int32_t height, std::size_t bytesPerPixel) {
  // The + 1 is each row's filter byte: 1000 x 1000 RGB needs 1000 x 3001 = 3,001,000 bytes, well
  // under the limit.
  return width > 0 && height > 0 &&
         static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * bytesPerPixel + 1) <=
             MaxRawBytes;
}

}  // namespace

std::string EncodePng(const PixelView& picture) {
  if (picture.Bits == nullptr || !Encodable(picture.Width, picture.Height, 3)) return {};
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * 3;
  const auto raw = FilteredRows(picture.Height, rowBytes, [&](std::int32_t y, unsigned char* row) {
    const std::uint8_t* line = picture.Bits + y * picture.BytesPerLine;
    for (std::int32_t x = 0; x < picture.Width; ++x) {
      std::uint32_t word;
      std::memcpy(&word, line + 4 * x, 4);
      // The word is read in host order as 0x..RRGGBB and written as R, G, B; its top byte is
      // dropped.
      row[3 * x] = static_cast<unsigned char>(word >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(word >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(word);
    }
  });
  return Finish(Header(picture.Width, picture.Height, false), raw);
}

std::string EncodePng(const PalettePicture& picture) {
  if (!Encodable(picture.Width, picture.Height, 1)) return {};
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width);
  const auto raw = FilteredRows(picture.Height, rowBytes, [&](std::int32_t y, unsigned char* row) {
    std::memcpy(row, picture.Indexes.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  });
  std::string png = Header(picture.Width, picture.Height, true);
  std::string colours;
  // Three bytes per colour, in list order, so index k names the kth colour.
  for (const std::uint32_t c : picture.Colours) {
    colours.push_back(static_cast<char>(c >> 16));
    colours.push_back(static_cast<char>(c >> 8));
    colours.push_back(static_cast<char>(c));
  }
  Chunk(png, "PLTE", colours);
  return Finish(std::move(png), raw);
}

}  // namespace orbisk
