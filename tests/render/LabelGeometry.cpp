/*
 * Checks placed labels by geometry alone. Boxes and leader pieces are convex outlines, tested
 * pairwise with a separating-axis test. A uniform 64-pixel grid, keyed by packed cell coordinates,
 * limits which pairs are tested: FirstOverlap and FirstLeaderThroughBox fill a Grid from the
 * quads, and FirstPolylineCrossing builds a similar cell map over pieces of recorded polylines.
 * Leader crossing and label order use angles only: indices are sorted by normalised anchor and
 * neighbours are compared round the circle. The searches report their first failure as text naming
 * the indices, or an empty string when all pass.
 */
#include "LabelGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>

namespace orbisk::testing {
namespace {

// Angles in this file are in degrees; this turns them into radians.
constexpr double Radians = 3.14159265358979323846 / 180.0;
// Side of a grid cell in pixels; the leader walk below samples every half cell.
constexpr double Cell = 64;

// Brings an angle into [0, 360). std::fmod keeps the sign of its input, so -30 stays -30 and then
// becomes 330.
double Turn(double a) {
  double t = std::fmod(a, 360.0);
  return t < 0 ? t + 360.0 : t;
}

// Unit vector clockwise from the top with y pointing down: 0 gives (0, -1), straight up, and 90
// gives (1, 0), to the right.
Point2 Direction(double angle) {
  return {std::sin(angle * Radians), -std::cos(angle * Radians)};
}

// Separating axis test on two convex outlines (a segment is one of two points).
bool Overlap(std::span<const Point2> a, std::span<const Point2> b, double slack) {
  // Returns true only when the projections overlap by more than slack on every edge normal of both
  // outlines. Touching shapes count as apart: unit squares sharing an edge give amax 1 and bmin 1.
  // A two-point outline walks its one edge twice, which gives the same axis.
  for (const auto poly : {a, b}) {
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const Point2 p = poly[k], q = poly[(k + 1) % poly.size()];
      // Edge normal; dividing by its length below keeps the projections in pixels, so they compare
      // with slack.
      const double nx = q.Y - p.Y, ny = p.X - q.X;
      const double len = std::hypot(nx, ny);
      // Repeated points give a zero-length edge with no axis, so it is skipped rather than divided
      // by.
      if (len == 0) continue;
      double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
      for (const Point2& v : a) {
        const double d = (v.X * nx + v.Y * ny) / len;
        amin = std::min(amin, d), amax = std::max(amax, d);
      }
      for (const Point2& v : b) {
        const double d = (v.X * nx + v.Y * ny) / len;
        bmin = std::min(bmin, d), bmax = std::max(bmax, d);
      }
      if (amax <= bmin + slack || bmax <= amin + slack) return false;
    }
  }
  return true;
}

// Cell x goes into the upper 32 bits and cell y, masked to 32 bits, into the lower ones, so
// negative cells still get keys of their own.
std::int64_t Key(std::int64_t cx, std::int64_t cy) { return (cx << 32) ^ (cy & 0xFFFFFFFF); }

// Quads by the grid cells their bounding boxes touch.
struct Grid {
  // Cell key to the indices of the quads registered there, in registration order.
  std::unordered_map<std::int64_t, std::vector<std::size_t>> Cells;
  // Calls f for every cell the quad's axis-aligned bounding box touches. Example: x from 10 to 130
  // gives cells 0, 1 and 2, since 2 * 64 = 128 is still inside; an edge lying exactly on a border
  // reaches into the next cell.
  template <typename F>
  void ForCells(const Quad& q, F f) const {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Point2& p : q) {
      x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    }
    for (auto cx = static_cast<std::int64_t>(std::floor(x0 / Cell)); cx * Cell <= x1; ++cx) {
      for (auto cy = static_cast<std::int64_t>(std::floor(y0 / Cell)); cy * Cell <= y1; ++cy) {
        f(Key(cx, cy));
      }
    }
  }
};

std::string Pair(std::size_t a, std::size_t b) { return std::to_string(a) + " " + std::to_string(b); }

}  // namespace

// u points outward along the centre line and t is u turned a quarter clockwise on screen. The
// corners go round the outline in order, near edge first. Example: angle 90, near 410, far 470,
// across 12 gives (410,-6), (410,6), (470,6), (470,-6) about the circle centre.
Quad LabelQuad(double angle, double near, double far, double across) {
  const Point2 u = Direction(angle), t{u.Y * -1.0, u.X};
  const double h = across / 2;
  return {{{u.X * near - t.X * h, u.Y * near - t.Y * h},
           {u.X * near + t.X * h, u.Y * near + t.Y * h},
           {u.X * far + t.X * h, u.Y * far + t.Y * h},
           {u.X * far - t.X * h, u.Y * far - t.Y * h}}};
}

// Each quad is tested against the quads already in its cells and only then registered, so the
// result reads "earlier later". seen[j] == i marks j as tested for the current i, so a pair
// sharing several cells goes through Overlap once.
std::string FirstOverlap(std::span<const Quad> quads, double slack) {
  Grid grid;
  std::vector<std::size_t> seen(quads.size(), SIZE_MAX);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    std::string found;
    grid.ForCells(quads[i], [&](std::int64_t key) {
      auto& cell = grid.Cells[key];
      for (const std::size_t j : cell) {
        // After a hit the remaining cells are still visited, which registers i, but no further
        // pair is tested.
        if (found.empty() && seen[j] != i && Overlap(quads[i], quads[j], slack)) found = Pair(j, i);
        seen[j] = i;
      }
      cell.push_back(i);
    });
    if (!found.empty()) return found;
  }
  return {};
}

std::string FirstLeaderCrossing(std::span<const Leader> leaders) {
  if (leaders.empty()) return {};
  const Leader& first = leaders.front();
  for (const Leader& l : leaders) {
    // The endpoint comparison below relies on every leader bending and kinking at the same radii.
    if (l.From != first.From || l.Bend != first.Bend || l.Knee != first.Knee) return "shapes differ";
  }
  // Leaders of one shape cross exactly where two neighbours around the circle
  // swap order at some radius: at the anchors or at the labels.
  std::vector<std::size_t> order(leaders.size());
  // The stable sort keeps equal anchors in index order.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Turn(leaders[a].Anchor) < Turn(leaders[b].Anchor);
  });
  const std::size_t n = order.size();
  // One leader has no neighbour; with more, the last wraps round to the first.
  for (std::size_t p = 0; n > 1 && p < n; ++p) {
    const std::size_t q = (p + 1) % n;
    const Leader& a = leaders[order[p]];
    const Leader& b = leaders[order[q]];
    // start is the clockwise gap from a's anchor to b's, in [0, 360); the wrap pair adds 360 so
    // the gap from the last anchor to the first stays positive. end is the same gap after both
    // moves. Example: a at 10 moving +5 and b at 12 moving -2 give start 2 and end -5.
    const double start = Turn(b.Anchor) + (q == 0 ? 360.0 : 0.0) - Turn(a.Anchor);
    const double end = start + b.Move - a.Move;
    // A gap outside [0, 360], beyond a small tolerance, means the pair swapped order.
    if (end < -1e-9 || end > 360.0 + 1e-9) return Pair(order[p], order[q]);
  }
  return {};
}

std::string FirstLeaderThroughBox(std::span<const Leader> leaders, std::span<const Quad> quads) {
  // Quads are registered first because leaders are tested against boxes, not against each other.
  Grid grid;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    grid.ForCells(quads[i], [&](std::int64_t key) { grid.Cells[key].push_back(i); });
  }
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    const Leader& l = leaders[i];
    const Point2 u = Direction(l.Anchor + l.Move);
    const std::array<Point2, 2> seg{{{u.X * l.Knee, u.Y * l.Knee}, {u.X * l.To, u.Y * l.To}}};
    const double length = std::abs(l.To - l.Knee);
    // The walk starts at the inner end of the last radial piece and takes samples every half cell,
    // clamping the last one to the outer end. The 3 x 3 block of cells round each sample then
    // covers every cell the piece crosses. Example: length 50 gives samples at 0, 32 and 50 and
    // stops at 96 > 82.
    for (double s = 0; s <= length + Cell / 2; s += Cell / 2) {
      const double r = std::min(l.Knee, l.To) + std::min(s, length);
      const auto cx = static_cast<std::int64_t>(std::floor(u.X * r / Cell));
      const auto cy = static_cast<std::int64_t>(std::floor(u.Y * r / Cell));
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          const auto it = grid.Cells.find(Key(cx + dx, cy + dy));
          if (it == grid.Cells.end()) continue;
          for (const std::size_t j : it->second) {
            // A leader's own box is skipped; a box met from several samples is only tested again.
            if (j != i && Overlap(seg, quads[j], 1e-6)) return "leader " + Pair(i, j);
          }
        }
      }
    }
  }
  return {};
}

// Counts the steps round the cycle, wrap included, where the normalised angle falls. Example: 350,
// 5, 15 falls once and passes; 5, 15, 10 falls twice and fails. Sets of fewer than two pass.
bool OrderKept(std::span<const double> anchors, std::span<const double> angles) {
  std::vector<std::size_t> order(anchors.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Turn(anchors[a]) < Turn(anchors[b]); });
  int back = 0;
  for (std::size_t p = 0; p < order.size() && order.size() > 1; ++p) {
    const std::size_t q = (p + 1) % order.size();
    if (Turn(angles[order[q]]) < Turn(angles[order[p]])) ++back;
  }
  return back <= 1;
}

}  // namespace orbisk::testing

#include "canvas/RecordingCanvas.h"

namespace orbisk::testing {
namespace {

// Twice the signed area of triangle o, a, b; its sign tells on which side of line o–a the point b
// lies, and it is zero on the line.
double Cross(Point2 o, Point2 a, Point2 b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// Each pair of ends must lie strictly on opposite sides of the other segment's line; any zero,
// from a touching or collinear end, rejects the pair.
bool ProperCross(Point2 a, Point2 b, Point2 c, Point2 d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// A straight piece of a polyline, with Line the index of that polyline.
struct Piece {
  std::size_t Line;
  Point2 A, B;
};

}  // namespace

// d is the reading direction, turned counterclockwise on screen by Rotation, and n is a quarter
// turn clockwise from d, towards the foot of the text. Rotation 0 gives the upright box p to p +
// (width, height); 90 reads upward.
Quad DrawnTextQuad(const CanvasCall& call, double width) {
  const double r = call.Rotation * Radians;
  const Point2 d{std::cos(r), -std::sin(r)}, n{std::sin(r), std::cos(r)};
  const Point2 p{static_cast<double>(call.Points[0].X), static_cast<double>(call.Points[0].Y)};
  const double h = call.CellHeight;
  return {{p,
           {p.X + d.X * width, p.Y + d.Y * width},
           {p.X + d.X * width + n.X * h, p.Y + d.Y * width + n.Y * h},
           {p.X + n.X * h, p.Y + n.Y * h}}};
}

// A LineTo before any MoveTo is dropped; calls of other kinds are skipped and do not end a line.
std::vector<std::vector<Point2>> RecordedPolylines(std::span<const CanvasCall> calls) {
  std::vector<std::vector<Point2>> lines;
  for (const CanvasCall& c : calls) {
    const Point2 p{static_cast<double>(c.Points[0].X), static_cast<double>(c.Points[0].Y)};
    if (c.What == CanvasCall::MoveTo) lines.push_back({p});
    if (c.What == CanvasCall::LineTo && !lines.empty()) lines.back().push_back(p);
  }
  return lines;
}

// Pieces are listed line by line, so an earlier piece never belongs to a higher line and a pair
// reads "lower higher". Each piece is tested against earlier pieces in its cells and then added; a
// pair sharing several cells may be tested more than once. A one-point line gives no pieces.
std::string FirstPolylineCrossing(std::span<const std::vector<Point2>> lines, double sameStart) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t k = 1; k < lines[i].size(); ++k) pieces.push_back({i, lines[i][k - 1], lines[i][k]});
  }
  std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Piece& p = pieces[k];
    const auto x0 = static_cast<std::int64_t>(std::floor(std::min(p.A.X, p.B.X) / Cell));
    const auto x1 = static_cast<std::int64_t>(std::floor(std::max(p.A.X, p.B.X) / Cell));
    const auto y0 = static_cast<std::int64_t>(std::floor(std::min(p.A.Y, p.B.Y) / Cell));
    const auto y1 = static_cast<std::int64_t>(std::floor(std::max(p.A.Y, p.B.Y) / Cell));
    for (auto cx = x0; cx <= x1; ++cx) {
      for (auto cy = y0; cy <= y1; ++cy) {
        auto& cell = cells[Key(cx, cy)];
        for (const std::size_t other : cell) {
          const Piece& q = pieces[other];
          const Point2 a = lines[q.Line][0], b = lines[p.Line][0];
          // With the default sameStart of 0, only lines starting at the very same point are
          // skipped.
          if (q.Line != p.Line && std::hypot(a.X - b.X, a.Y - b.Y) > sameStart &&
              ProperCross(p.A, p.B, q.A, q.B)) {
            return Pair(q.Line, p.Line);
          }
        }
        cell.push_back(k);
      }
    }
  }
  return {};
}

}  // namespace orbisk::testing
