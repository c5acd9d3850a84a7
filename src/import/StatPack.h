#pragma once
// Descriptive statistics of the bar-series conversions: a quicksort, the
// box-and-whisker summary, mean, sample standard deviation and standard
// error. All values are 32-bit floats; sums and differences run in double.
#include <cstdint>
#include <span>

namespace orbisk {

// Sorts values[lo..up] (inclusive) in place: ascending for Orientation 1,
// descending for any other value. Nothing happens when up <= lo. Indices
// outside the span are pulled into it. NaN counts as larger than every
// number, so a NaN cannot stall the scans.
void QuickSort_Single(std::span<float> values, std::int32_t lo, std::int32_t up,
                      std::int32_t Orientation);

// In-out record of BoxWhisker: B1, B2, W1, W2 hold quantile fractions on entry
// (0 selects 0.25, 0.75, 0.05, 0.95) and the quantiles on return.
struct BoxWhiskerValues {
  float Median = 0, Mad = 0;
  float B1 = 0, B2 = 0, W1 = 0, W2 = 0;
  float Min = 0, Max = 0;
};

// Summarises Sa[1..DP] (element 0 is not part of the sample). Sa is reordered
// and overwritten with the absolute deviations. DP is pulled into the span;
// with no values at all every output is 0.
void BoxWhisker(std::span<float> Sa, std::int32_t DP, BoxWhiskerValues& values);

struct MeanAndDeviation {
  float Mean = 0;
  float StdDev = 0;  // sample standard deviation (divisor N - 1)
};

// A single value gives itself as mean and as deviation; no values give 0, 0.
MeanAndDeviation MeanStdDev(std::span<const float> values);

// Sample standard deviation divided by the square root of N; a single value
// gives itself.
float StandardError(std::span<const float> values);

}  // namespace orbisk
