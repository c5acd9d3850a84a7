#include "raster/RasterFill.h"

#include <algorithm>
#include <cstdint>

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
// none, about as often, and a call or a mispredicted branch per row costs
// more than the writing. A row without pixels writes its first to `sink`
// instead, the address chosen by a mask rather than a branch.
void FillBetween(FillEdge& e, FillEdge& f, std::uint32_t* row, std::int64_t stride,
                 std::int32_t rows, std::uint32_t pixel) {
  std::int64_t x1 = e.X, x2 = f.X;
  const std::int64_t step1 = e.Slope, step2 = f.Slope;
  if (pixel >> 24 == 255) {
    std::uint32_t sink = 0;
    const auto sinkAt = reinterpret_cast<std::uintptr_t>(&sink);
    for (std::int32_t k = 0; k < rows; ++k, row += stride) {
      const auto a = static_cast<std::int32_t>(x1 >> 16);
      const auto b = static_cast<std::int32_t>(x2 >> 16);
      x1 += step1;
      x2 += step2;
      const std::int32_t from = std::min(a, b), to = std::max(a, b);
      const std::uintptr_t keep = std::uintptr_t{0} - static_cast<std::uintptr_t>(to > from);
      const auto at = reinterpret_cast<std::uintptr_t>(row + from);
      *reinterpret_cast<std::uint32_t*>((at & keep) | (sinkAt & ~keep)) = pixel;
      for (std::int32_t x = from + 1; x < to; ++x) row[x] = pixel;
    }
  } else {
    for (std::int32_t k = 0; k < rows; ++k, row += stride) {
      const auto a = static_cast<std::int32_t>(x1 >> 16);
      const auto b = static_cast<std::int32_t>(x2 >> 16);
      x1 += step1;
      x2 += step2;
      PaintSpan(row, std::min(a, b), std::max(a, b), pixel);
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
// in edges and rows where a sort is not. A few edges (a thin ribbon's) are
// sorted in place instead, which costs less than counting over every row;
// both sorts keep edges of one row in their order.
void SortByTop(FillScratch& scratch) {
  const std::vector<FillEdge>& edges = scratch.Edges;
  if (constexpr std::size_t FewEdges = 32; edges.size() <= FewEdges) {
    std::vector<FillEdge>& sorted = scratch.Sorted;
    sorted.assign(edges.begin(), edges.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      const FillEdge e = sorted[i];
      std::size_t j = i;
      for (; j > 0 && sorted[j - 1].Top > e.Top; --j) sorted[j] = sorted[j - 1];
      sorted[j] = e;
    }
    return;
  }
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

}  // namespace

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
