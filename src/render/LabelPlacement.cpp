#include "render/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "render/LabelSpread.h"

namespace orbisk {
namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double LargestSize = 1e7;             // pixels; far beyond any picture
constexpr std::int32_t MostRingsOutside = 1 << 20;
constexpr std::int32_t MostRingsInside = 64;    // inner rings only get wider

double Turn(double a) {
  if (!std::isfinite(a)) return 0;
  double t = std::fmod(a, 360.0);
  if (t < 0) t += 360.0;
  return t >= 360.0 ? 0.0 : t;
}

double Size(double s) { return s >= 0 ? std::min(s, LargestSize) : 0.0; }

// The boxes in order around the circle, starting after the widest gap
// between anchors (ties: the first), anchors unwrapped from there.
struct Order {
  std::vector<std::size_t> Box;
  std::vector<double> Anchor;
  std::vector<double> Across, Depth;
};

Order SortAround(std::span<const LabelBox> boxes) {
  const std::size_t n = boxes.size();
  std::vector<std::size_t> sorted(n);
  std::vector<double> turn(n);
  for (std::size_t k = 0; k < n; ++k) turn[k] = Turn(boxes[k].Anchor);
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return turn[a] < turn[b]; });
  std::size_t start = 0;
  double widest = -1;
  for (std::size_t p = 0; p < n; ++p) {
    const double next = p + 1 < n ? turn[sorted[p + 1]] : turn[sorted[0]] + 360.0;
    if (next - turn[sorted[p]] > widest) {
      widest = next - turn[sorted[p]];
      start = (p + 1) % n;
    }
  }
  Order o;
  for (std::size_t p = 0; p < n; ++p) {
    const std::size_t s = (start + p) % n;
    const LabelBox& b = boxes[sorted[s]];
    o.Box.push_back(sorted[s]);
    o.Anchor.push_back(turn[sorted[s]] + (start + p >= n ? 360.0 : 0.0));
    o.Across.push_back(Size(b.Across));
    o.Depth.push_back(Size(b.Depth));
  }
  return o;
}

// Label p goes to ring p mod K; each ring is as deep as its deepest box.
struct Layout {
  std::int32_t K = 1;
  std::vector<double> Near;  // per ring
  std::vector<double> Half;  // per label: half-angle of its wedge, degrees
  std::vector<double> Gaps;  // per label: least angle to the next one
  double Total = 0;
  bool Possible = true;
};

// Radius of the near edge of each ring. A box is flat, so its far corners
// stand out beyond its far edge's centre: the next ring starts beyond them.
std::vector<double> RingNears(const Order& o, std::int32_t K, const LabelRings& shape,
                              double zone) {
  const auto rings = static_cast<std::size_t>(std::min<std::size_t>(K, o.Box.size()));
  std::vector<double> depth(rings, 0.0), half(rings, 0.0), nears(rings, 0.0);
  for (std::size_t p = 0; p < o.Box.size(); ++p) {
    depth[p % rings] = std::max(depth[p % rings], o.Depth[p]);
    half[p % rings] = std::max(half[p % rings], o.Across[p] / 2);
  }
  if (!shape.Inside) {
    double r = shape.AnchorRadius + zone;
    for (std::size_t k = 0; k < rings; ++k) {
      nears[k] = r;
      r = std::hypot(r + depth[k], half[k]) + shape.Spacing;
    }
    return nears;
  }
  double outer = shape.AnchorRadius - zone;  // no point of the ring beyond it
  for (std::size_t k = 0; k < rings; ++k) {
    nears[k] = std::sqrt(std::max(0.0, outer * outer - half[k] * half[k]));
    if (outer < 0) nears[k] = outer;
    outer = nears[k] - depth[k] - shape.Spacing;
  }
  return nears;
}

Layout MakeLayout(const Order& o, std::int32_t K, const LabelRings& shape, double zone) {
  Layout l;
  l.K = K;
  l.Near = RingNears(o, K, shape, zone);
  const std::size_t n = o.Box.size(), rings = l.Near.size();
  l.Half.resize(n);
  for (std::size_t p = 0; p < n; ++p) {
    // Inside the band the box's edge nearest the centre is the narrow one.
    const double r = l.Near[p % rings] - (shape.Inside ? o.Depth[p] : 0.0);
    if (!(r > shape.Spacing)) l.Possible = false;
    l.Half[p] = std::atan((o.Across[p] + shape.Spacing) / 2 / std::max(r, 1e-9)) *
                DegreesPerRadian;
  }
  l.Gaps.resize(n);
  for (std::size_t p = 0; p < n; ++p) {
    const std::size_t q = (p + 1) % n;
    // Same ring: the wedges side by side. Different rings: the outer
    // label's leader line clears the inner label's wedge; over two or more
    // steps the first and the last gap already hold both wedges.
    l.Gaps[p] = (p % rings == q % rings) ? l.Half[p] + l.Half[q] : std::max(l.Half[p], l.Half[q]);
    l.Total += l.Gaps[p];
  }
  if (n == 1) l.Total = 0;
  return l;
}

bool Holds(const Layout& l) { return l.Possible && l.Total <= 360.0; }

// The fewest rings that hold the labels: outward rings grow wider, so
// doubling and then halving finds them; inward rings are tried in turn.
Layout ChooseRings(const Order& o, const LabelRings& shape, double zone) {
  Layout l = MakeLayout(o, 1, shape, zone);
  if (Holds(l)) return l;
  if (shape.Inside) {
    for (std::int32_t K = 2; K <= MostRingsInside && l.Possible; ++K) {
      l = MakeLayout(o, K, shape, zone);
      if (Holds(l)) return l;
    }
    l.Possible = false;
    return l;
  }
  // More rings than labels change nothing; boxes too wide for their radius
  // even one to a ring get the rings lifted outward until they fit.
  const auto most = static_cast<std::int32_t>(std::min<std::size_t>(o.Box.size(), MostRingsOutside));
  std::int32_t low = 1, high = std::min(2, most);
  while (high < most && !Holds(MakeLayout(o, high, shape, zone))) {
    low = high;
    high = std::min(high * 2, most);
  }
  for (int lift = 0; lift < 64 && !Holds(l = MakeLayout(o, high, shape, zone)); ++lift) {
    zone = 2 * zone + shape.AnchorRadius + 1;
  }
  while (high - low > 1) {
    const std::int32_t mid = low + (high - low) / 2;
    (Holds(MakeLayout(o, mid, shape, zone)) ? high : low) = mid;
  }
  return MakeLayout(o, high, shape, zone);
}

struct Spread {
  Layout Rings;
  std::vector<double> Angle;
};

Spread SpreadAt(const Order& o, const LabelRings& shape, double zone) {
  Spread s;
  s.Rings = ChooseRings(o, shape, zone);
  if (s.Rings.Possible) s.Angle = SpreadOnCircle(o.Anchor, s.Rings.Gaps);
  return s;
}

// Leaders run radially over the first and last quarter of the zone between
// the anchors and the first ring, and along the circle over the middle half.
LabelPlacement Finish(const Order& o, const Spread& s, const LabelRings& shape, double zone) {
  LabelPlacement result;
  const std::size_t n = o.Box.size(), rings = s.Rings.Near.size();
  result.Rings = static_cast<std::int32_t>(rings);
  result.Labels.resize(n);
  const double sign = shape.Inside ? -1.0 : 1.0;
  for (std::size_t p = 0; p < n; ++p) {
    PlacedLabel& placed = result.Labels[o.Box[p]];
    placed.Angle = Turn(s.Angle[p]);
    placed.Move = s.Angle[p] - o.Anchor[p];
    placed.Ring = static_cast<std::int32_t>(p % rings);
    placed.Near = s.Rings.Near[p % rings];
    placed.Far = placed.Near + sign * o.Depth[p];
    placed.Bend = shape.AnchorRadius + sign * zone / 4;
    placed.Knee = shape.AnchorRadius + sign * zone * 3 / 4;
  }
  return result;
}

}  // namespace

LabelPlacement PlaceLabels(std::span<const LabelBox> boxes, const LabelRings& given) {
  LabelRings shape = given;
  shape.Spacing = std::max(Size(shape.Spacing), 1e-6);
  shape.Gap = Size(shape.Gap);
  LabelPlacement result;
  if (boxes.empty()) return result;
  const Order o = SortAround(boxes);
  const double zone = std::max(shape.Gap, 4 * shape.Spacing);
  const Spread s = SpreadAt(o, shape, zone);
  if (!s.Rings.Possible) {
    result.Fits = false;
    return result;
  }
  return Finish(o, s, shape, zone);
}

}  // namespace orbisk
