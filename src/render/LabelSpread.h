#pragma once
// The one-dimensional step of label placement: spreading positions around
// the circle with least gaps between neighbours.
#include <cstdint>
#include <span>
#include <vector>

namespace orbisk {

// Positions for `anchors` (degrees, non-decreasing, all within one turn from
// the first) such that position p+1 lies at least gaps[p] after position p,
// and the first, one turn on, at least gaps.back() after the last. The sum
// of the gaps must not exceed 360. Order is kept and the sum of squared
// moves is least (the wrap-around condition to within 1e-9 degrees).
std::vector<double> SpreadOnCircle(std::span<const double> anchors, std::span<const double> gaps);

}  // namespace orbisk
