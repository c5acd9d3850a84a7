#pragma once
// Coordinates for vector files (PDF content, SVG): whole numbers as integers,
// others to a thousandth (trailing zeros dropped). A PDF of 10^7 markers
// writes 2.6 * 10^8 of them, so the common values take a quick road that
// prints what the exact conversion prints.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/qt/ShortNumberDigits.h"

namespace orbisk {

void AppendShortNumber(std::string& out, double value);

// The room WriteShortNumber needs: its longest text ("-999999999999999.999")
// and a few bytes it may write past the end of the text.
constexpr std::size_t ShortNumberRoom = 24;

// Whether WriteShortNumber takes `value`: under 10^15 in size (NaN fails).
inline bool ShortNumberFits(double value) { return std::abs(value) < 1e15; }

// Writes AppendShortNumber's text of `value`, which fits, at `at` (with
// ShortNumberRoom bytes of room); returns the end of the text.
inline char* WriteShortNumber(char* at, double value) {
  const std::uint64_t thousandths = ThousandthsOf(value);
  if (std::signbit(value) && thousandths != 0) *at++ = '-';
  const std::uint64_t whole = thousandths / 1000;
  at = whole < 1000 ? PutDigits(at, WholeDigits[whole]) : WriteWholeNumber(at, whole);
  return PutDigits(at, ThousandthDigits[thousandths % 1000]);
}

// A number's text written once, to be copied where the number recurs (an
// ellipse's 26 coordinates are 10 values).
struct ShortNumberText {
  char Text[ShortNumberRoom];
  std::size_t Size = 0;
  // Writes the text of `value`, which fits, in place (a copy of the fresh
  // bytes would wait for their stores).
  void Write(double value) {
    Size = static_cast<std::size_t>(WriteShortNumber(Text, value) - Text);
  }
};

// Numbers and operators gathered in a small buffer and appended to `out` a
// few hundred bytes at a time: appending each piece cost more than its digits.
class ShortText {
 public:
  explicit ShortText(std::string& out) : Out_(out) {}
  ~ShortText() { Flush(); }
  ShortText(const ShortText&) = delete;
  ShortText& operator=(const ShortText&) = delete;

  void Number(double value) {
    if (!ShortNumberFits(value)) {
      Flush();
      AppendShortNumber(Out_, value);
      return;
    }
    if (Room() < ShortNumberRoom) Flush();
    At_ = WriteShortNumber(At_, value);
  }
  void Copy(const ShortNumberText& number) {
    if (Room() < ShortNumberRoom) Flush();
    std::memcpy(At_, number.Text, ShortNumberRoom);
    At_ += number.Size;
  }
  void Put(std::string_view text) {
    if (Room() < text.size()) {
      Flush();
      if (Room() < text.size()) {
        Out_.append(text);
        return;
      }
    }
    std::memcpy(At_, text.data(), text.size());
    At_ += text.size();
  }
  void Flush() {
    Out_.append(Text_, At_);
    At_ = Text_;
  }

 private:
  std::size_t Room() const { return static_cast<std::size_t>(Text_ + sizeof Text_ - At_); }

  std::string& Out_;
  char Text_[512];
  char* At_ = Text_;
};

}  // namespace orbisk
