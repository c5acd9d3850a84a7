#pragma once
// Builds script text line by line, with CR LF line ends and numbers in the
// notation the reader reads back.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Colour.h"
#include "model/NumberText.h"

namespace orbisk {

class ScriptLines {
 public:
  ScriptLines& Text(std::string_view text) {
    Out_.append(text);
    return *this;
  }
  ScriptLines& Int(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  ScriptLines& Num(float value) {
    AppendNumberText(Out_, value);
    return *this;
  }
  ScriptLines& Pair(float a, float b) { return Num(a).Text(",").Num(b); }
  ScriptLines& Colour(orbisk::Colour c) { return Text(TColor2RGBS(c)); }
  void End() { Out_.append("\r\n"); }
  void Line(std::string_view text) { Text(text).End(); }

  // A title line between two lines of "#" and dashes as long as it.
  void Banner(std::string_view title) {
    const std::string dashes = "#" + std::string(title.size() - 1, '-');
    Line(dashes);
    Line(title);
    Line(dashes);
  }

  std::string& Out() { return Out_; }

 private:
  std::string Out_;
};

}  // namespace orbisk
