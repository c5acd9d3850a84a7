#pragma once
// The two one-dimensional steps of label placement: spreading positions
// around the circle with least gaps between neighbours, and stacking the
// leader lines' bends so that they never cross.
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

// The bend level of each leader line (0 nearest the anchors) for labels
// moved from `anchors` to `angles` (both unwrapped as above). A label moved
// clockwise whose arc passes over the next label's anchor bends above that
// label's line, and likewise anticlockwise with the label before, so that
// lines moving the same way nest instead of crossing.
std::vector<std::int32_t> BendLevels(std::span<const double> anchors,
                                     std::span<const double> angles);

}  // namespace orbisk
