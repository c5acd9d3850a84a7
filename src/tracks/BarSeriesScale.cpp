#include <utility>

#include "model/ScriptText.h"
#include "tracks/BarSeries.h"

namespace orbisk {
namespace {

void Widen(double v, double& min, double& max) {
  if (v < min) min = v;
  if (v > max) max = v;
}

}  // namespace

BarScale ScaleBarEntries(const BarSeriesKeys& keys, std::vector<tBarEntry>& entries) {
  if (keys.Min != keys.Max) return {keys.Min, keys.Max};
  // Computed in double so that sums of huge values stay finite until the
  // result is saturated into the 32-bit scale.
  double min = keys.Min, max = keys.Max;
  for (tBarEntry& e : entries) {
    if (e.y2 != 0) {
      if (e.y > e.y2) {
        std::swap(e.y, e.y2);
        std::swap(e.error, e.error2);
      }
      Widen(keys.BoxWhisker ? e.error : static_cast<double>(e.y) - e.error, min, max);
      Widen(keys.BoxWhisker ? e.error2 : static_cast<double>(e.y2) + e.error2, min, max);
    } else {
      double v = e.y;
      if (v > 0) v += e.error;
      if (v < 0) v -= e.error;
      Widen(v, min, max);
    }
  }
  max *= 1.1;
  if (min < 0) min *= 1.1;
  return {ToFloat(min), ToFloat(max)};
}

}  // namespace orbisk
