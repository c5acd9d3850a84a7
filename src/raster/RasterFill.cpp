#include "raster/RasterFill.h"

#include <algorithm>
#include <bit>

namespace orbisk {

namespace {

constexpr std::int64_t One = 1 << 16;
constexpr std::int64_t Half = One / 2;

// The edge a-b (a above b) as rows Top..Bottom whose centres it crosses,
// with the crossing of the first row; false when it crosses no centre.
bool MakeEdge(CanvasPoint a, CanvasPoint b, FillEdge& edge) {
  if (a.Y > b.Y) std::swap(a, b);
  edge.Top = a.Y;
  edge.Bottom = b.Y - 1;
  if (edge.Top > edge.Bottom) return false;
  const std::int64_t start = a.X * One + Half;
  if (a.X == b.X) {
    edge.X = start;
    edge.Slope = 0;
    return true;
  }
  const double slope = static_cast<double>(b.X - a.X) / static_cast<double>(b.Y - a.Y);
  edge.Slope = static_cast<std::int32_t>(slope * 65536.);
  edge.X = start + ((edge.Slope * Half) >> 16);
  return true;
}

// Rows cross few edges: insertion sort beats a general sort there.
void SortSmall(std::span<std::int32_t> values) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    const std::int32_t v = values[i];
    std::size_t j = i;
    for (; j > 0 && values[j - 1] > v; --j) values[j] = values[j - 1];
    values[j] = v;
  }
}

void FillRow(std::uint32_t* row, std::span<std::int32_t> crossings, std::uint32_t pixel) {
  SortSmall(crossings);
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    PaintSpan(row, crossings[i], crossings[i + 1], pixel);
  }
}

// `rows` rows from `row` down, each spanning the crossings of the two edges.
// Opaque spans are written here: a thin ribbon's rows hold one pixel or
// none, and a call and a branch per row cost more than the writing. A row
// without pixels writes its first to `sink` instead, which no branch decides.
void FillBetween(FillEdge& e, FillEdge& f, std::uint32_t* row, std::int64_t stride,
                 std::int32_t rows, std::uint32_t pixel) {
  std::int64_t x1 = e.X, x2 = f.X;
  const std::int64_t step1 = e.Slope, step2 = f.Slope;
  const bool opaque = pixel >> 24 == 255;
  std::uint32_t sink = 0;
  for (std::int32_t k = 0; k < rows; ++k, row += stride) {
    const auto a = static_cast<std::int32_t>(x1 >> 16);
    const auto b = static_cast<std::int32_t>(x2 >> 16);
    x1 += step1;
    x2 += step2;
    const std::int32_t from = std::min(a, b), to = std::max(a, b);
    if (opaque) {
      *(to > from ? row + from : &sink) = pixel;
      for (std::int32_t x = from + 1; x < to; ++x) row[x] = pixel;
    } else {
      PaintSpan(row, from, to, pixel);
    }
  }
  e.X = x1;
  f.X = x2;
}

// Each of the four bytes times a / 255, two at a time.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}

// The edges in order of their first row, by counting them per row: linear
// in edges and rows where a sort is not.
void SortByTop(FillScratch& scratch) {
  const std::vector<FillEdge>& edges = scratch.Edges;
  std::int32_t top = edges[0].Top, bottom = edges[0].Top;
  for (const FillEdge& e : edges) {
    top = std::min(top, e.Top);
    bottom = std::max(bottom, e.Top);
  }
  std::vector<std::int32_t>& starts = scratch.RowStarts;
  starts.assign(static_cast<std::size_t>(bottom - top) + 2, 0);
  for (const FillEdge& e : edges) ++starts[static_cast<std::size_t>(e.Top - top) + 1];
  for (std::size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
  scratch.Sorted.resize(edges.size());
  for (const FillEdge& e : edges) scratch.Sorted[static_cast<std::size_t>(starts[e.Top - top]++)] = e;
}

// Both coordinates in one comparison.
bool Same(CanvasPoint a, CanvasPoint b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

void MergeStraightRuns(std::span<const CanvasPoint> points, std::vector<CanvasPoint>& merged) {
  // Written through a pointer into room for every point, without a growth
  // check per vertex: this runs once per polygon over every curve point.
  merged.resize(points.size());
  CanvasPoint* out = merged.data();
  std::size_t n = 0;
  // Far-off polygons (whose products below could overflow) are left as they
  // are: they are clipped before drawing anyway.
  constexpr std::int32_t Near = 1 << 29;
  bool far = false;
  const std::size_t size = points.size();
  for (std::size_t k = 0; k < size; ++k) {
    const CanvasPoint p = points[k];
    far = far || p.X <= -Near || p.X >= Near || p.Y <= -Near || p.Y >= Near;
    // A repeated vertex adds a line of no length; the last two stay, as
    // they say where the outline closes. Curves repeat vertices in runs
    // (a connector's end arc mostly in one pixel): the run is passed at once.
    if (n >= 1 && Same(p, out[n - 1]) && k + 2 < size) {
      while (k + 3 < size && Same(points[k + 1], p)) ++k;
      continue;
    }
    if (n >= 2 && !far) {
      // The run's last vertex takes the place of the one before it.
      const CanvasPoint a = out[n - 2], b = out[n - 1];
      const std::int64_t dx1 = b.X - a.X, dy1 = b.Y - a.Y;
      const std::int64_t dx2 = p.X - b.X, dy2 = p.Y - b.Y;
      if (dx1 * dy2 == dy1 * dx2 && dx1 * dx2 + dy1 * dy2 > 0) {
        out[n - 1] = p;
        continue;
      }
    }
    out[n++] = p;
  }
  merged.resize(n);
}

void PaintSpan(std::uint32_t* row, std::int64_t from, std::int64_t to, std::uint32_t pixel) {
  if (from >= to) return;
  const std::uint32_t rest = 255 - (pixel >> 24);
  if (rest == 0) {
    std::fill(row + from, row + to, pixel);
    return;
  }
  for (std::int64_t x = from; x < to; ++x) row[x] = pixel + ByteMul(row[x], rest);
}

bool FitsFastFill(CanvasPoint low, CanvasPoint high, const PixelTarget& target) {
  return low.X >= 0 && low.Y >= 0 && high.X < target.Width && high.Y <= target.Height;
}

void FillOddEven(std::span<const CanvasPoint> points, const PixelTarget& target,
                 std::uint32_t pixel, FillScratch& scratch) {
  std::vector<FillEdge>& edges = scratch.Edges;
  std::vector<FillEdge>& active = scratch.Active;
  edges.clear();
  active.clear();
  if (points.size() < 3) return;
  FillEdge edge;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CanvasPoint b = points[i + 1 < points.size() ? i + 1 : 0];
    if (MakeEdge(points[i], b, edge)) edges.push_back(edge);
  }
  if (edges.empty()) return;
  SortByTop(scratch);
  const std::vector<FillEdge>& sorted = scratch.Sorted;
  std::size_t next = 0;
  std::int32_t y = 0;
  while (next < sorted.size() || !active.empty()) {
    if (active.empty()) y = sorted[next].Top;
    while (next < sorted.size() && sorted[next].Top == y) active.push_back(sorted[next++]);
    std::uint32_t* row = target.Bits + y * target.Stride;
    if (active.size() == 2) {
      // Most rows of most shapes cross two edges: the rows up to where one
      // of them ends or another begins go in one run.
      std::int32_t last = std::min(active[0].Bottom, active[1].Bottom);
      if (next < sorted.size()) last = std::min(last, sorted[next].Top - 1);
      FillBetween(active[0], active[1], row, target.Stride, last - y + 1, pixel);
      y = last;
    } else {
      scratch.Crossings.clear();
      for (FillEdge& e : active) {
        scratch.Crossings.push_back(static_cast<std::int32_t>(e.X >> 16));
        e.X += e.Slope;
      }
      FillRow(row, scratch.Crossings, pixel);
    }
    ++y;
    std::erase_if(active, [y](const FillEdge& e) { return e.Bottom < y; });
  }
}

}  // namespace orbisk
