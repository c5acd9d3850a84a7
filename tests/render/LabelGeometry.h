#pragma once
// Independent checks of placed labels: boxes as quadrilaterals in pixels
// (no two may overlap), leader lines as polar pieces (no two may cross, none
// may pass through a box), the order around the circle.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orbisk::testing {

struct Point2 {
  double X = 0, Y = 0;
};
using Quad = std::array<Point2, 4>;

// A box along the centre line at `angle` (degrees clockwise from the top,
// y downward) from radius `near` to `far`, `across` pixels wide.
Quad LabelQuad(double angle, double near, double far, double across);

// The first pair of quads that overlap by more than `slack` pixels, as
// "i j", or empty. Quads are bucketed on a grid, so large sets stay cheap.
std::string FirstOverlap(std::span<const Quad> quads, double slack = 1e-6);

// A leader line: radial at the anchor from `from` to `bend`, then over
// `move` degrees while the radius goes from `bend` to `knee` (the angle
// linear in the radius), radial at anchor + move from `knee` to `to`.
struct Leader {
  double Anchor = 0, Move = 0;
  double From = 0, Bend = 0, Knee = 0, To = 0;
};

// The first pair of leaders that cross, as "i j"; empty when none. Leaders
// must share `from`, `bend` and `knee` ("shapes differ" otherwise).
std::string FirstLeaderCrossing(std::span<const Leader> leaders);

// The first leader whose last radial piece passes through a box other than
// its own (quads[i] belongs to leaders[i]), as "leader i box j"; or empty.
std::string FirstLeaderThroughBox(std::span<const Leader> leaders, std::span<const Quad> quads);

// True when `angles`, taken in the order of `anchors` (ties by index),
// go round the circle once: at most one step backward, wrap included.
bool OrderKept(std::span<const double> anchors, std::span<const double> angles);

}  // namespace orbisk::testing

namespace orbisk {
struct CanvasCall;
}

namespace orbisk::testing {

// The box a recorded text call covers: `width` along its rotated reading
// direction from its top-left corner, its cell height down.
Quad DrawnTextQuad(const CanvasCall& call, double width);

// The recorded polylines: each MoveTo with the LineTos after it.
std::vector<std::vector<Point2>> RecordedPolylines(std::span<const CanvasCall> calls);

// The first pair of polylines (by index) whose pieces cross properly (each
// passes strictly through the other; touching and lying along one another
// do not count), as "i j"; empty when none. Lines whose first points lie
// within `sameStart` pixels start in one spot of the picture, where rounding
// to pixels may swap them; they are not compared.
std::string FirstPolylineCrossing(std::span<const std::vector<Point2>> lines,
                                  double sameStart = 0);

}  // namespace orbisk::testing
