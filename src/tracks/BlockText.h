#pragma once
// Reading the stored text of a block feature (bar series, XY series,
// connector, heat map). The reader keeps each block line, trimmed, followed
// by "|"; the track routines read that text anew on every render. Every
// helper here walks a string_view cursor, so a block of a million values is
// read in linear time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// The lines of a stored block, split at "|", each trimmed of blanks and
// control characters; empty lines are skipped.
class BlockLines {
 public:
  explicit BlockLines(std::string_view list) : Rest_(list) {}
  // The next non-empty line; false when the text is used up.
  bool Next(std::string_view& line);

 private:
  std::string_view Rest_;
};

// A block line split at its first "=": without one the whole line is the
// key and the value is empty. Neither part is trimmed.
struct KeyValue {
  std::string_view Key;
  std::string_view Value;
};
KeyValue SplitKeyValue(std::string_view line);

// The key lower-cased (A-Z only) into `buffer`, which the caller reuses
// from line to line; the result views the buffer.
std::string_view LowerKey(std::string_view key, std::string& buffer);

// Hands every line of a block to visit(key, value) as a "key=value" pair,
// the key lower-cased; a visit that returns false ends the walk, and then
// this returns false.
template <class Visit>
bool ForEachBlockKey(std::string_view list, Visit&& visit) {
  BlockLines lines(list);
  std::string buffer;
  std::string_view line;
  while (lines.Next(line)) {
    const KeyValue kv = SplitKeyValue(line);
    if (!visit(LowerKey(kv.Key, buffer), kv.Value)) return false;
  }
  return true;
}

// The items of a list, taken one at a time at `divider` (";" by default):
// "1;;2" gives "1", "", "2"; a trailing divider adds nothing; an empty list
// gives no item.
class ListItems {
 public:
  explicit ListItems(std::string_view list, std::string_view divider = ";")
      : Rest_(list), Divider_(divider) {}
  bool Next(std::string_view& item);
  // What is not taken yet ("the rest is the name").
  std::string_view Rest() const { return Rest_; }

 private:
  std::string_view Rest_;
  std::string_view Divider_;
};

// One list item as a 32-bit value, read leniently (empty or unreadable
// gives 0; never infinite, never NaN).
float ReadItemNumber(std::string_view item);

// The items of a ";" list read as ReadItemNumber reads them, as ListItems
// gives them. A plain decimal is read straight from the list, its end found
// as the number's: lists of millions of points are read this way.
class NumberItems {
 public:
  explicit NumberItems(std::string_view list) : Rest_(list) {}
  bool Next(float& value);

 private:
  std::string_view Rest_;
};

// Every item of a ";"-separated number list.
std::vector<float> ReadNumberList(std::string_view list);

// Appends `value` in fixed notation with exactly three decimals, "." as the
// point and no blanks (42.125, 3.000, -7.500).
void AppendFixed3(std::string& out, double value);

}  // namespace orbisk
