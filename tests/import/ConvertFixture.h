#pragma once
// Helpers of the conversion tests: expected texts are written with "\n" and
// compared with CR LF line ends.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "import/Conversion.h"

namespace orbisk {

inline std::string Crlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline std::string Convert(int mode, std::string_view pasted,
                           std::initializer_list<std::string> answers = {}) {
  const std::vector<std::string> list(answers);
  return ConvertPastedTable(mode, pasted, list);
}

}  // namespace orbisk
