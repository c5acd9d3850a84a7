// A PDF content stream is compressed piece by piece as it is written; the
// file must hold the same bytes as when it was compressed whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <QByteArray>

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

TEST(PdfPacker, PiecesGiveTheBytesOfTheWholeAndUnpackToTheData) {
  const std::string data = Content();
  PdfPacker whole;
  whole.Add(data);
  const std::string packed = whole.Finish();
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 20}) {
    PdfPacker pieces;
    for (std::size_t at = 0; at < data.size(); at += piece)
      pieces.Add(std::string_view(data).substr(at, piece));
    EXPECT_EQ(pieces.Finish(), packed) << piece;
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
  EXPECT_EQ(thread.Finish(std::string_view(data).substr(at)), packed);
  // qUncompress wants the length in four bytes before the zlib stream.
  QByteArray framed(4, '\0');
  const auto size = static_cast<quint32>(data.size());
  for (int k = 0; k < 4; ++k) framed[k] = static_cast<char>(size >> (24 - 8 * k));
  framed.append(packed.data(), static_cast<qsizetype>(packed.size()));
  EXPECT_EQ(qUncompress(framed).toStdString(), data);
}

}  // namespace
}  // namespace orbisk
