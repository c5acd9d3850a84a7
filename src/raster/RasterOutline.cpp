#include "raster/RasterOutline.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orbisk {

namespace {

// Directions as bits: turning back along the same axis flips both of its bits.
constexpr int Down = 1, Up = 2, Right = 4, Left = 8;
constexpr int VerticalMask = Down | Up, HorizontalMask = Right | Left;

std::int64_t To26Dot6(double v) { return static_cast<std::int32_t>(v * 64.); }

// The minor axis's step per major step in 16.16.
std::int64_t StepOf(std::int64_t minor, std::int64_t major) { return minor * 65536 / major; }

// A line in major/minor axes (x/y for shallow lines, y/x for steep ones):
// the first and one-past-last major pixel, the minor position in 16.16 at
// the first, and its step.
struct Run {
  std::int64_t Begin = 0, End = 0, Minor = 0, Step = 0;
};

Run RunOf(std::int64_t major1, std::int64_t minor1, std::int64_t major2, std::int64_t minor2,
          bool capBegin, bool capEnd) {
  Run run;
  run.Step = StepOf(minor2 - minor1, major2 - major1);
  run.Minor = minor1 * 1024;
  if (capBegin) {
    major1 -= 32;
    run.Minor -= run.Step >> 1;
  }
  if (capEnd) major2 += 32;
  run.Begin = (major1 + 32) >> 6;
  run.End = (major2 + 32) >> 6;
  const std::int64_t round = run.Step > 0 ? 32 : 0;
  run.Minor += ((run.Begin * 64) + round - major1) * run.Step >> 6;
  return run;
}

// Puts the line into major/minor axes (x/y for shallow lines, y/x for steep
// ones) with the major axis growing; true when that turned it round.
template <bool Steep>
bool Orient(std::int64_t& x1, std::int64_t& y1, std::int64_t& x2, std::int64_t& y2) {
  if constexpr (Steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 <= x2) return false;
  std::swap(x1, x2);
  std::swap(y1, y2);
  return true;
}

}  // namespace

// Where the walk of the line would leave off, without drawing it: the
// closing line of an outline is the one before its first.
template <bool Steep>
void RasterOutline::Remember(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const bool backwards = Orient<Steep>(x1, y1, x2, y2);
  const Run run = RunOf(x1, y1, x2, y2, false, false);
  if (run.Begin == run.End) return;
  const std::int64_t major = backwards ? run.Begin : run.End - 1;
  const std::int64_t minor = (backwards ? run.Minor : run.Minor + (run.End - run.Begin - 1) * run.Step) >> 16;
  Last_ = Steep ? Pixel{minor, major} : Pixel{major, minor};
  LastDirection_ = Steep ? (backwards ? Up : Down) : (backwards ? Left : Right);
  LastAxisAligned_ = std::abs(run.Step) < (1 << 14);
}

template <bool Steep>
void RasterOutline::Walk(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const bool backwards = Orient<Steep>(x1, y1, x2, y2);
  const int direction = Steep ? (backwards ? Up : Down) : (backwards ? Left : Right);
  // Turning back on the line before: the start pixel is kept.
  const bool turnsBack = (LastDirection_ ^ (Steep ? VerticalMask : HorizontalMask)) == direction;
  Run run = RunOf(x1, y1, x2, y2, turnsBack && !backwards, turnsBack && backwards);
  if (run.Begin == run.End) return;
  // In major/minor axes: the pixels at either end, in walking order.
  Pixel first{run.Begin, run.Minor >> 16};
  Pixel last{run.End - 1, (run.Minor + (run.End - run.Begin - 1) * run.Step) >> 16};
  if (backwards) std::swap(first, last);
  const Pixel before = Steep ? Pixel{Last_.Y, Last_.X} : Last_;
  const bool axisAligned = std::abs(run.Step) < (1 << 14);
  if (Last_.X != INT_MIN) {
    const std::int64_t majorGap = std::abs(before.X - first.X);
    const std::int64_t minorGap = std::abs(before.Y - first.Y);
    if (majorGap == 0 && minorGap == 0) {
      // The joint's pixel is set once.
      if (backwards) {
        --run.End;
      } else {
        ++run.Begin;
        run.Minor += run.Step;
      }
    } else if (LastDirection_ != direction &&
               ((axisAligned && LastAxisAligned_ && majorGap != 0 && minorGap != 0) ||
                majorGap > 1 || minorGap > 1)) {
      // A corner would leave a gap: one more pixel closes it.
      if (backwards) {
        ++run.End;
      } else {
        --run.Begin;
        run.Minor -= run.Step;
      }
    } else if (LastDirection_ == direction && minorGap <= 1 && majorGap > 1) {
      run.Minor += run.Step >> 1;
      last.Y = (backwards ? run.Minor : run.Minor + (run.End - run.Begin - 1) * run.Step) >> 16;
    }
  }
  LastDirection_ = direction;
  LastAxisAligned_ = axisAligned;
  // At least one pixel, even where the joint took the only one away.
  Set<Steep>(run.Begin, std::max(run.End, run.Begin + 1), run.Minor, run.Step);
  Last_ = Steep ? Pixel{last.Y, last.X} : last;
}

// Sets the pixels of the major positions begin .. end - 1, the minor one
// stepping from `minor` (16.16). Both change monotonically along the run,
// so it lies on the picture when its two ends do: only a run that leaves
// the picture checks every pixel.
template <bool Steep>
void RasterOutline::Set(std::int64_t begin, std::int64_t end, std::int64_t minor,
                        std::int64_t step) {
  const auto width = static_cast<std::uint64_t>(Target_.Width);
  const auto height = static_cast<std::uint64_t>(Target_.Height);
  const auto on = [width, height](std::int64_t major, std::int64_t at) {
    const std::int64_t x = Steep ? at >> 16 : major;
    const std::int64_t y = Steep ? major : at >> 16;
    return static_cast<std::uint64_t>(x) < width && static_cast<std::uint64_t>(y) < height;
  };
  std::uint32_t* const bits = Target_.Bits;
  const std::int64_t stride = Target_.Stride;
  const std::uint32_t pixel = Pixel_;
  const bool inside = on(begin, minor) && on(end - 1, minor + (end - 1 - begin) * step);
  for (std::int64_t m = begin; m < end; ++m, minor += step) {
    if (!inside && !on(m, minor)) continue;
    const std::int64_t x = Steep ? minor >> 16 : m;
    const std::int64_t y = Steep ? m : minor >> 16;
    bits[y * stride + x] = pixel;
  }
}

namespace {

struct Fixed {
  std::int64_t X1, Y1, X2, Y2;
  bool Empty() const { return X1 == X2 && Y1 == Y2; }
  bool Steep() const { return std::abs(X2 - X1) < std::abs(Y2 - Y1); }
};

Fixed FixedOf(double x1, double y1, double x2, double y2) {
  return {To26Dot6(x1), To26Dot6(y1), To26Dot6(x2), To26Dot6(y2)};
}

Fixed FixedOf(CanvasPoint a, CanvasPoint b) {
  return {std::int64_t{a.X} * 64, std::int64_t{a.Y} * 64, std::int64_t{b.X} * 64,
          std::int64_t{b.Y} * 64};
}

}  // namespace

void RasterOutline::ClosedPolygon(std::span<const CanvasPoint> points) {
  Vertices(points);  // the same colour as the walk, so first or last alike
  if (points.size() < 2) return;
  Last_ = Pixel{};
  LastDirection_ = 0;
  // An outline that repeats its first vertex at the end closes there.
  const std::size_t n = points.size();
  const CanvasPoint first = points[0];
  const CanvasPoint before = points[n - 1] == first && n > 2 ? points[n - 2] : points[n - 1];
  const Fixed closing = FixedOf(before, first);
  if (!closing.Empty()) {
    if (closing.Steep()) {
      Remember<true>(closing.X1, closing.Y1, closing.X2, closing.Y2);
    } else {
      Remember<false>(closing.X1, closing.Y1, closing.X2, closing.Y2);
    }
  }
  for (std::size_t k = 1; k <= n; ++k) {
    const CanvasPoint a = points[k - 1], b = points[k < n ? k : 0];
    const Fixed line = FixedOf(a, b);
    if (line.Empty()) continue;
    if (line.Steep()) {
      Walk<true>(line.X1, line.Y1, line.X2, line.Y2);
    } else {
      Walk<false>(line.X1, line.Y1, line.X2, line.Y2);
    }
  }
}

void RasterOutline::Vertices(std::span<const CanvasPoint> points) {
  const auto width = static_cast<std::uint64_t>(Target_.Width);
  const auto height = static_cast<std::uint64_t>(Target_.Height);
  for (const CanvasPoint& p : points) {
    const auto x = static_cast<std::uint64_t>(std::int64_t{p.X});
    const auto y = static_cast<std::uint64_t>(std::int64_t{p.Y});
    if (x < width && y < height) Target_.Bits[y * Target_.Stride + x] = Pixel_;
  }
}

void RasterOutline::BeginLines() { LastDirection_ = 0; }

void RasterOutline::Line(double x1, double y1, double x2, double y2) {
  Last_ = Pixel{};
  const Fixed line = FixedOf(x1, y1, x2, y2);
  if (line.Empty()) return;
  if (line.Steep()) {
    Walk<true>(line.X1, line.Y1, line.X2, line.Y2);
  } else {
    Walk<false>(line.X1, line.Y1, line.X2, line.Y2);
  }
}

}  // namespace orbisk
