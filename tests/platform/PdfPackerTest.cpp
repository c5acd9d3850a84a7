// A PDF content stream is compressed piece by piece as it is written; the
// file must hold the same bytes as when it was compressed whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <QByteArray>
#include <zlib.h>

#include "platform/qt/Adler32.h"
#include "platform/qt/PackingThread.h"
#include "platform/qt/PdfFile.h"

namespace orbisk {
namespace {

// Content-like text with long repeats, several megabytes.
std::string Content() {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> coordinate(0, 999);
  std::string text;
  while (text.size() < (3u << 20)) {
    text += std::to_string(coordinate(random)) + " " + std::to_string(coordinate(random)) +
            " m\n1 0 0 rg\n";
  }
  return text;
}

std::string Joined(const PackedPieces& pieces) {
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  return whole;
}

TEST(PdfPacker, PiecesGiveTheBytesOfTheWholeAndUnpackToTheData) {
  const std::string data = Content();
  PdfPacker whole;
  whole.Add(data);
  const std::string packed = Joined(whole.Finish());
  // The framing is zlib's own: the stream is what zlib makes of the data whole.
  uLongf room = compressBound(data.size());
  std::string zlibOwn(room, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zlibOwn.data()), &room,
                      reinterpret_cast<const Bytef*>(data.data()), data.size(), 1),
            Z_OK);
  zlibOwn.resize(room);
  EXPECT_EQ(packed, zlibOwn);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 20}) {
    PdfPacker pieces;
    for (std::size_t at = 0; at < data.size(); at += piece)
      pieces.Add(std::string_view(data).substr(at, piece));
    EXPECT_EQ(Joined(pieces.Finish()), packed) << piece;
  }
  // Handed to a second thread in pieces of changing size, the spare room
  // handed back between them.
  PackingThread thread;
  std::size_t at = 0;
  for (std::size_t piece = 1000; at + piece < data.size(); at += piece, piece = piece * 3 % 700001) {
    std::string handed(data.substr(at, piece));
    thread.Hand(handed);
    EXPECT_TRUE(handed.empty());
  }
  EXPECT_EQ(Joined(thread.Finish(std::string_view(data).substr(at))), packed);
  // qUncompress wants the length in four bytes before the zlib stream.
  QByteArray framed(4, '\0');
  const auto size = static_cast<quint32>(data.size());
  for (int k = 0; k < 4; ++k) framed[k] = static_cast<char>(size >> (24 - 8 * k));
  framed.append(packed.data(), static_cast<qsizetype>(packed.size()));
  EXPECT_EQ(qUncompress(framed).toStdString(), data);
}

// The sum runs over blocks of 16 bytes with the rest summed one by one, and
// reduces its lanes every 4096 bytes: lengths around those edges, bytes that
// fill the lanes most (0xFF), and sums carried over from earlier data.
TEST(Adler32, SumsAsZlibDoes) {
  std::mt19937 random(5);
  std::string noise(70000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string full(70000, '\xFF');
  const std::size_t sizes[] = {0, 1, 15, 16, 17, 31, 4095, 4096, 4097, 5552, 5553, 65536, 70000};
  for (const std::string* bytes : {static_cast<const std::string*>(&noise), &full}) {
    for (const std::size_t size : sizes) {
      for (const std::size_t from : {std::size_t{0}, std::size_t{3}}) {
        if (from + size > bytes->size()) continue;
        const std::string_view part = std::string_view(*bytes).substr(from, size);
        for (const std::uint32_t start : {1u, 0xFFF0FFF0u, 0x12345678u}) {
          const auto zlibSum = static_cast<std::uint32_t>(
              adler32_z(start, reinterpret_cast<const Bytef*>(part.data()), part.size()));
          EXPECT_EQ(Adler32(start, part), zlibSum) << size << " from " << from << " start " << start;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orbisk
