#include "tracks/BlockText.h"

#include <algorithm>
#include <charconv>

#include "model/ScriptText.h"

namespace orbisk {

bool BlockLines::Next(std::string_view& line) {
  while (!Rest_.empty()) {
    line = TrimBlanks(GetListLine(Rest_));
    if (!line.empty()) return true;
  }
  return false;
}

KeyValue SplitKeyValue(std::string_view line) {
  KeyValue kv;
  kv.Value = line;
  kv.Key = GetArgument(kv.Value, "=");
  return kv;
}

std::string_view LowerKey(std::string_view key, std::string& buffer) {
  buffer.assign(key);
  LowerAsciiInPlace(buffer);
  return buffer;
}

bool ListItems::Next(std::string_view& item) {
  if (Rest_.empty()) return false;
  // A one-character divider (";") is looked for as a character: lists of
  // millions of short items are read item by item.
  if (Divider_.size() != 1) {
    item = GetArgument(Rest_, Divider_);
    return true;
  }
  const std::size_t at = Rest_.find(Divider_.front());
  item = Rest_.substr(0, at);
  Rest_ = at == std::string_view::npos ? std::string_view() : Rest_.substr(at + 1);
  return true;
}

float ReadItemNumber(std::string_view item) { return ToFloat(ReadNumber(item)); }

bool NumberItems::Next(float& value) {
  if (Rest_.empty()) return false;
  double plain = 0;
  std::size_t used = 0;
  // A plain decimal that ends where its item ends is the item's value; it
  // is below 10^15, well within the float range.
  if (ReadPlainNumber(Rest_, plain, used) && (used == Rest_.size() || Rest_[used] == ';')) {
    value = static_cast<float>(plain);
    Rest_.remove_prefix(std::min(used + 1, Rest_.size()));
    return true;
  }
  const std::size_t at = Rest_.find(';');
  value = ReadItemNumber(Rest_.substr(0, at));
  Rest_ = at == std::string_view::npos ? std::string_view() : Rest_.substr(at + 1);
  return true;
}

std::vector<float> ReadNumberList(std::string_view list) {
  std::vector<float> values;
  NumberItems items(list);
  float value = 0;
  while (items.Next(value)) values.push_back(value);
  return values;
}

void AppendFixed3(std::string& out, double value) {
  char buffer[400];  // room for any finite double in fixed notation
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  out.append(buffer, result.ptr);
}

}  // namespace orbisk
