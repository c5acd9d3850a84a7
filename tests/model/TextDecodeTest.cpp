#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/TextDecode.h"

namespace orbisk {
namespace {

using namespace std::string_literals;

struct DecodeCase {
  const char* Name;
  std::string Bytes;
  std::string Text;
};

// n ASCII bytes of script text.
std::string A(std::size_t n) {
  std::string text;
  while (text.size() < n) text += "band=band:1\n";
  return text.substr(0, n);
}

const DecodeCase DecodeCases[] = {
    {"empty file", "", ""},
    {"only a UTF-8 mark", "\xEF\xBB\xBF", ""},
    {"only a UTF-16 LE mark", "\xFF\xFE", ""},
    {"only a UTF-16 BE mark", "\xFE\xFF", ""},
    {"plain ASCII, LF", "qx-orbisk\nband=band:1\n", "qx-orbisk\nband=band:1\n"},
    {"CR LF", "qx-orbisk\r\nband=band:1\r\n", "qx-orbisk\nband=band:1\n"},
    {"lone CR", "qx-orbisk\rband=band:1\r", "qx-orbisk\nband=band:1\n"},
    {"mixed line ends", "a\r\nb\rc\nd\r\re", "a\nb\nc\nd\n\ne"},
    {"CR then CR LF", "a\r\r\nb", "a\n\nb"},
    {"UTF-8 mark dropped", "\xEF\xBB\xBFqx-orbisk\r\n", "qx-orbisk\n"},
    {"mark only at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
    {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"Windows-1252 e acute", "caf\xE9", "caf\xC3\xA9"},
    {"Windows-1252 euro and quotes", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
    {"Windows-1252 unassigned byte keeps its code", "\x81", "\xC2\x81"},
    {"Windows-1252 with CR LF", "caf\xE9\r\nx\r", "caf\xC3\xA9\nx\n"},
    {"one bad byte turns the whole text to 1252", "\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
    {"overlong UTF-8 is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"truncated UTF-8 at the end", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
    // Long ASCII runs are checked eight bytes at a time; what follows them
    // must still be looked at byte by byte.
    {"bad byte after a long ASCII run", "0123456789abcdef\xE9", "0123456789abcdef\xC3\xA9"},
    {"UTF-8 between long ASCII runs", "01234567\xE2\x82\xAC" "89abcdefgh", "01234567\xE2\x82\xAC" "89abcdefgh"},
    {"truncated UTF-8 after a long ASCII run", "01234567\xE2\x82", "01234567\xC3\xA2\xE2\x80\x9A"},
    // ASCII is checked 64 bytes at a time, CRs with it: a CR or another
    // byte anywhere in a block, or after the last whole one, is still seen.
    {"CR first in a long ASCII run", "\r" + A(70), "\n" + A(70)},
    {"CR last of a block", A(63) + "\r" + A(10), A(63) + "\n" + A(10)},
    {"CR in the second block", A(100) + "\r" + A(40), A(100) + "\n" + A(40)},
    {"CR after the last block", A(64) + "\r", A(64) + "\n"},
    {"UTF-8 between blocks", A(64) + "\xC3\xA9" + A(70), A(64) + "\xC3\xA9" + A(70)},
    {"bad byte in the second block", A(100) + "\xE9" + A(30), A(100) + "\xC3\xA9" + A(30)},
    {"NUL bytes in long ASCII runs", A(30) + '\0' + A(50) + '\0', A(30) + '\0' + A(50) + '\0'},
    {"UTF-8 mark then invalid bytes", "\xEF\xBB\xBF" "caf\xE9", "caf\xC3\xA9"},
    {"NUL bytes kept", "a\0b\0"s, "a\0b\0"s},
    {"UTF-16 LE", "\xFF\xFEq\0x\0\r\0\n\0\xE9\0"s, "qx\n\xC3\xA9"},
    {"UTF-16 BE", "\xFE\xFF\0q\0x\0\r\0\r\x20\xAC"s, "qx\n\n\xE2\x82\xAC"},
    {"UTF-16 LE surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
    {"UTF-16 lone high surrogate", "\xFF\xFE\x3D\xD8" "a\0"s, "\xEF\xBF\xBD" "a"},
    {"UTF-16 lone low surrogate at the end", "\xFF\xFE" "a\0\x00\xDC"s, "a\xEF\xBF\xBD"},
    {"UTF-16 odd last byte dropped", "\xFF\xFE" "a\0b"s, "a"},
    {"UTF-16 NUL kept", "\xFF\xFE\0\0"s, "\0"s},
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.Name; }

class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, GivesUtf8WithLfLineEnds) {
  EXPECT_EQ(DecodeScriptText(GetParam().Bytes), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecodeTable, testing::ValuesIn(DecodeCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.Name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST_P(DecodeTable, InPlaceGivesTheSame) {
  std::string text = GetParam().Bytes;
  DecodeScriptTextInPlace(text);
  EXPECT_EQ(text, GetParam().Text);
}

TEST(TextDecode, WhatItDecodesDecodesToItself) {
  // Saving writes UTF-8 with LF or CR LF; reading that back changes nothing.
  for (const DecodeCase& c : DecodeCases) {
    const std::string once = DecodeScriptText(c.Bytes);
    if (once.starts_with("\xEF\xBB\xBF") || once.starts_with("\xFF\xFE") ||
        once.starts_with("\xFE\xFF")) {
      continue;  // a decoded text that itself begins like a mark
    }
    EXPECT_EQ(DecodeScriptText(once), once) << c.Name;
  }
}

// A text known to need no decoding is used where it lies (a mapped file).
TEST(TextDecode, TextsThatDecodeToThemselvesAreKnown) {
  for (const DecodeCase& c : DecodeCases)
    EXPECT_EQ(IsDecodedText(c.Bytes), c.Text == c.Bytes) << c.Name;
}

// A long text is checked in two halves cut at a line end: a fault in either
// half, or a sequence cut off right before the line end, is found as in a
// short text.
TEST(TextDecode, LongTextsAreKnownAsShortOnes) {
  std::string lines;
  while (lines.size() < (std::size_t{9} << 20)) lines += "feature=type:text;1,2,caf\xC3\xA9\n";
  const std::size_t middle = lines.find('\n', lines.size() / 2);
  const std::pair<const char*, std::size_t> faults[] = {
      {"\r", 10}, {"\r", middle + 5}, {"\xC3", middle}, {"\xC3", lines.size()}, {"\xFF", 3},
      {"\xFF", lines.size() - 3}, {"\xE2\x82", middle},
  };
  EXPECT_TRUE(IsDecodedText(lines));
  for (const auto& [bytes, at] : faults) {
    std::string text = lines;
    text.insert(at, bytes);
    EXPECT_FALSE(IsDecodedText(text)) << "at " << at;
  }
}

TEST(TextDecode, BinaryBytesOfEveryValueDecode) {
  std::string all;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  }
  const std::string text = DecodeScriptText(all);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace orbisk
