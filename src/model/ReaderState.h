#pragma once
// The script reader's current state. It outlives a reading: the next reading
// starts from what the previous one (or start-up) left.
#include <array>
#include <cstdint>
#include <string>

#include "model/Colour.h"
#include "model/FeatureTypes.h"
#include "model/SourceRef.h"

namespace orbisk {

struct tFontSpec {
  std::string Face, Size, Color, Orientation, Bold, Italic, Underline, StrikeOut;
  std::string BGColor, Outline, OutColor, OutLineWidth;
  std::string text;  // the short form built from the fields above
};

struct ReaderState {
  std::int32_t TheBand = 0;        // -999: all bands
  std::int32_t TheSegment = 0;     // -999: all segments of the current band
  std::int32_t TheIndicator = 0;
  Colour ThePenColor = 0x000000;
  Colour TheBrushColor = 0xC0C0C0;
  float ThePenWidth = 1.0f;
  float MarkerSize = 2.0f;
  MarkerSymbol TheMarkerSymbol = MarkerSymbol::Circle;
  tFontSpec TheFont;
  // Vars[-1..100] stored at index 0..101; use Var(i).
  std::array<std::string, 102> Vars;
  std::string& Var(int i) { return Vars[static_cast<std::size_t>(i + 1)]; }

  // The line being read, for diagnostics and for the features it stores.
  SourceRef Position;
};

inline constexpr std::int32_t AllSelected = -999;

}  // namespace orbisk
