#include <algorithm>
#include <cmath>

#include "model/ScriptText.h"
#include "tracks/HeatMap.h"

namespace orbisk {
namespace {

// Beyond this many steps every channel has long reached 0 or 255; cutting
// here keeps infinities (and NaN from 0 x infinity) out of the blend.
constexpr double MaxSteps = 1.0e4;

std::uint8_t Channel(double t, float step, std::uint8_t middle) {
  const std::int32_t c = RoundToInt(t * step + middle);
  return static_cast<std::uint8_t>(std::clamp(c, 0, 255));
}

}  // namespace

void HeatMapColours::SetScale(float min, float max) {
  if (min < 0 || max < 0) {
    const float m = std::max(std::fabs(min), std::fabs(max));
    Min = -m;
    Max = m;
    BiDi = true;
    CRes = ToFloat(m / 255.0);
    return;
  }
  BiDi = false;
  Min = std::min(min, max);
  Max = std::max(min, max);
  CRes = ToFloat((static_cast<double>(Max) - Min) / 255.0);
}

void HeatMapColours::SetPalette(Colour low, Colour middle, Colour high) {
  const RGBBytes lc = TColor2RGB(low), hc = TColor2RGB(high);
  MC = TColor2RGB(middle);
  const std::uint8_t l[4] = {lc.Red, lc.Green, lc.Blue, lc.Alpha};
  const std::uint8_t m[4] = {MC.Red, MC.Green, MC.Blue, MC.Alpha};
  const std::uint8_t h[4] = {hc.Red, hc.Green, hc.Blue, hc.Alpha};
  for (int c = 0; c < 4; ++c) {
    HCS[c] = static_cast<float>((h[c] - m[c]) / 255.0);
    LCS[c] = static_cast<float>((l[c] - m[c]) / 255.0);
  }
}

Colour HeatMapColours::CellColour(float v) const {
  // t runs from -255 at the low end through 0 (middle colour) to 255 at the
  // high end: symmetric about 0, or about the midpoint of a scale with no
  // negative bound.
  double t;
  if (CRes > 0) {
    t = BiDi ? v / static_cast<double>(CRes)
             : (static_cast<double>(v) - Min) * 2.0 / CRes - 255.0;
  } else {
    // Equal bounds: below, at and above the one value.
    const double at = BiDi ? 0.0 : Min;
    t = v < at ? -255.0 : (v > at ? 255.0 : 0.0);
  }
  t = std::clamp(t, -MaxSteps, MaxSteps);
  const float* steps = t >= 0 ? HCS : LCS;
  const double a = t >= 0 ? t : -t;
  return MakeColour(Channel(a, steps[0], MC.Red), Channel(a, steps[1], MC.Green),
                    Channel(a, steps[2], MC.Blue), Channel(a, steps[3], MC.Alpha));
}

}  // namespace orbisk
