#include "import/StatPack.h"

#include <algorithm>
#include <cmath>

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// a > b on values widened to double, with NaN above every number.
bool Above(double a, double b) {
  if (std::isnan(a)) return !std::isnan(b);
  if (std::isnan(b)) return false;
  return a > b;
}

// One partition step with values[lo] as pivot; returns the pivot's place.
// The scan down has no lower bound: it stops at lo at the latest, because the
// element there is never beyond the pivot.
std::int64_t Partition(std::span<float> v, std::int64_t lo, std::int64_t up, bool ascending) {
  std::int64_t i = lo, j = up;
  const float pivot = v[lo];
  const auto beyond = [&](float x) { return ascending ? Above(x, pivot) : Above(pivot, x); };
  while (i < j) {
    while (beyond(v[j])) --j;
    v[i] = v[j];
    while (i < j && !beyond(v[i])) ++i;
    v[j] = v[i];
  }
  v[i] = pivot;
  return i;
}

// Recurses into the smaller part and loops over the larger one, so the depth
// stays logarithmic; the parts are independent, so the order of the result is
// the same as with any other order of visiting them.
void SortRange(std::span<float> v, std::int64_t lo, std::int64_t up, bool ascending) {
  while (up > lo) {
    const std::int64_t at = Partition(v, lo, up, ascending);
    if (at - lo < up - at) {
      SortRange(v, lo, at - 1, ascending);
      lo = at + 1;
    } else {
      SortRange(v, at + 1, up, ascending);
      up = at - 1;
    }
  }
}

// Median of the sorted x[1..n].
float MedianOfSorted(std::span<const float> x, std::int64_t n) {
  if (n % 2 == 0) {
    const std::int64_t k = n / 2;
    return ToFloat((static_cast<double>(x[k]) + static_cast<double>(x[k + 1])) / 2.0);
  }
  return x[(n + 1) / 2];
}

// x[round(fraction * n)], the index raised to 1 (and held at n).
float QuantileOfSorted(std::span<const float> x, std::int64_t n, float fraction) {
  const std::int64_t k = RoundToInt(static_cast<double>(fraction) * static_cast<double>(n));
  return x[std::clamp<std::int64_t>(k, 1, n)];
}

float DefaultWhenZero(float fraction, float fallback) { return fraction == 0.0f ? fallback : fraction; }

}  // namespace

void QuickSort_Single(std::span<float> values, std::int32_t lo, std::int32_t up,
                      std::int32_t Orientation) {
  if (values.empty()) return;
  const std::int64_t first = std::max<std::int64_t>(lo, 0);
  const std::int64_t last = std::min<std::int64_t>(up, static_cast<std::int64_t>(values.size()) - 1);
  SortRange(values, first, last, Orientation == 1);
}

void BoxWhisker(std::span<float> Sa, std::int32_t DP, BoxWhiskerValues& values) {
  const std::int64_t n =
      std::min<std::int64_t>(DP, static_cast<std::int64_t>(Sa.size()) - 1);
  if (n < 1) {
    values = BoxWhiskerValues{};
    return;
  }
  values.B1 = DefaultWhenZero(values.B1, 0.25f);
  values.B2 = DefaultWhenZero(values.B2, 0.75f);
  values.W1 = DefaultWhenZero(values.W1, 0.05f);
  values.W2 = DefaultWhenZero(values.W2, 0.95f);
  QuickSort_Single(Sa, 1, static_cast<std::int32_t>(n), 1);
  values.Median = MedianOfSorted(Sa, n);
  for (float* q : {&values.B1, &values.B2, &values.W1, &values.W2}) *q = QuantileOfSorted(Sa, n, *q);
  values.Min = Sa[1];
  values.Max = Sa[n];
  for (std::int64_t i = 1; i <= n; ++i)
    Sa[i] = ToFloat(std::fabs(static_cast<double>(Sa[i]) - static_cast<double>(values.Median)));
  QuickSort_Single(Sa, 1, static_cast<std::int32_t>(n), 1);
  values.Mad = MedianOfSorted(Sa, n);
}

MeanAndDeviation MeanStdDev(std::span<const float> values) {
  if (values.empty()) return {};
  if (values.size() == 1) return {values[0], values[0]};
  double sum = 0.0;
  for (const float x : values) sum += x;
  const float count = static_cast<float>(values.size());
  const float mean = ToFloat(sum) / count;
  double total = 0.0;
  for (const float x : values) {
    const double d = static_cast<double>(mean) - static_cast<double>(x);
    total += d * d;
  }
  return {mean, ToFloat(std::sqrt(total / static_cast<double>(values.size() - 1)))};
}

float StandardError(std::span<const float> values) {
  const double deviation = MeanStdDev(values).StdDev;
  return ToFloat(deviation / std::sqrt(static_cast<double>(std::max<std::size_t>(values.size(), 1))));
}

}  // namespace orbisk
