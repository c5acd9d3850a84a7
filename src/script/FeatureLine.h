#pragma once
// Feature lines: "feature=type:...;band:..;segment:..;data:..;..." and the
// features they store in the current segment.
#include <cstdint>
#include <string_view>

namespace orbisk {

struct Reading;

// Reads the items of a feature line (the lower-cased value after "=").
// Block types collect the lines that follow the current one.
void ReadFeatureLine(Reading& r, std::string_view value);

// The code of a type word, or 0 when the word is none of them.
std::int32_t FeatureTypeCode(std::string_view word);

// The type word of a code ("" for the copy request and unknown codes).
std::string_view FeatureTypeWord(std::int32_t code);

inline bool IsBlockType(std::int32_t code) {
  return (code >= 8 && code <= 11) || code == 18;
}

}  // namespace orbisk
