#pragma once
// Reading a pasted table (TAB between fields, LF between lines once CR is
// gone) and writing the numbers of the conversions. Linear in the text.
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/ScriptText.h"

namespace orbisk {

// At most this many fields of a line go into the column lists.
inline constexpr std::size_t MaxTableColumns = 10;

// Ten value lists, one per pasted column ("1;2;3;").
using ColumnLists = std::array<std::string, MaxTableColumns>;

// Lines with a segment number are kept for segments 1 to this.
inline constexpr int MaxPastedSegment = 50;
// The column lists of each segment, index 0 for segment 1.
using SegmentTable = std::array<ColumnLists, MaxPastedSegment>;

// The pasted text with every CR removed.
std::string RemoveCR(std::string_view text);

// Calls take(line) for each line. An empty text still gives one empty line,
// and a final line break gives no empty line after it.
template <class Take>
void ForEachLine(std::string_view text, Take&& take) {
  do {
    take(GetArgument(text, "\n"));
  } while (!text.empty());
}

// Appends field n of each line (TAB-separated) and ";" to list n of the
// line's segment, for at most MaxTableColumns fields; the first field is
// always taken, even when empty. With `segmentNumbers` the line's first field
// is its segment number (lines outside 1 to table.size() are dropped);
// otherwise every line belongs to segment 1.
void FillColumnLists(std::string_view text, std::span<ColumnLists> table, bool segmentNumbers);

// Bytes held by the lists.
std::size_t ListBytes(const ColumnLists& columns);

// Counts what would be appended to it, for sizing a result before writing it.
struct ByteCount {
  std::size_t Size = 0;
  ByteCount& operator+=(std::string_view part) {
    Size += part.size();
    return *this;
  }
  ByteCount& operator+=(char) {
    ++Size;
    return *this;
  }
};

// Appends the parts and CR LF (to a string or a ByteCount).
template <class Out>
void AppendLine(Out& out, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) out += part;
  out += "\r\n";
}

// Runs `write(out)` once on a ByteCount and once on a string reserved for
// that many bytes: a result as large as a table of 1 GB is never copied
// while it grows (growing by doubling held three times its size).
template <class Write>
std::string WrittenOnce(Write&& write) {
  ByteCount count;
  write(count);
  std::string out;
  out.reserve(count.Size);
  write(out);
  return out;
}

// A result written out in pieces: appended text collects until a piece is
// full, then goes to `Write`, so a result larger than the table is never
// held whole. Finish() writes the rest.
class PiecewiseOut {
 public:
  static constexpr std::size_t Piece = std::size_t{16} << 20;
  explicit PiecewiseOut(const std::function<void(std::string_view)>& write) : Write_(write) {}
  PiecewiseOut& operator+=(std::string_view part) {
    Text_ += part;
    return Flushed();
  }
  PiecewiseOut& operator+=(char c) {
    Text_ += c;
    return Flushed();
  }
  // The piece being filled, for writers that edit what they appended.
  std::string& Text() { return Text_; }
  PiecewiseOut& Flushed() {
    if (Text_.size() >= Piece) Finish();
    return *this;
  }
  void Finish() {
    if (!Text_.empty()) Write_(Text_);
    Text_.clear();
  }

 private:
  const std::function<void(std::string_view)>& Write_;
  std::string Text_;
};

// True when `field` is a number read to its very end: blanks, sign, digits
// with an optional "." part, an optional exponent. `value` gets it, held to
// the float range.
bool ReadTableNumber(std::string_view field, float& value);

// Five decimals, "." as point, no blanks ("3.50000", "-0.25000").
std::string StatisticText(float value);

// The float widened to double in its shortest general form with up to 15
// significant digits and "." as point: fixed for magnitudes from 1e-5 to
// below 1e15 ("0.100000001490116"), otherwise with an exponent ("1E20").
std::string GeneralNumberText(float value);

// True when the lower-case form of `answer` contains "y" anywhere.
bool ContainsYes(std::string_view answer);
// True when the lower-case form of `answer` begins with "y".
bool BeginsYes(std::string_view answer);

}  // namespace orbisk
