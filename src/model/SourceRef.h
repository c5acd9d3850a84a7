#pragma once
#include <cstdint>

namespace orbisk {

// Where a stored item came from: the script line (1-based) and the text it was
// read from (0 = the script handed to the reader; included texts count up).
// Line 0 means "made by the program, not read from a script".
struct SourceRef {
  std::int32_t Text = 0;
  std::int32_t Line = 0;
};

}  // namespace orbisk
