/*
 * Draws an XY series in one segment. PlotLineSeries starts from settings seeded with the call's
 * pen, brush and the segment's angle range, and reads the block over them. It then writes the
 * angle and radius scales into the segment and the render frame before any value is mapped to the
 * picture. It draws the reference lines, error bars, lines and markers, and labels, in that order,
 * and finally restores the call's tools. Points are placed by looking them up in the segment's
 * angle and radius maps, which are built once. Long series are placed on two threads, and when
 * only markers are shown they are drawn piece by piece while later pieces are still being placed.
 */
#include "tracks/PlotLineSeries.h"

#include <algorithm>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/BothAtOnce.h"
#include "model/LargeMemory.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/PlotText.h"
#include "render/PolarGeometry.h"
#include "render/SegmentAccess.h"
#include "tracks/BlockText.h"
#include "tracks/TrackCall.h"
#include "tracks/XYSeries.h"

namespace orbisk {
namespace {

constexpr Colour Gray = MakeColour(128, 128, 128);

tSegment& SegmentOf(const TrackCall& call) {
  // Only called after PlotLineSeries has found the segment.
  return *FindSegment(call.TheSession.Graph, call.Band, call.Segment);
}

// Steps 6 and 7: the x range into the segment, then its angle scale.
void SetAngleFrame(const TrackCall& call, const XYSeriesSettings& s) {
  tSegment& seg = SegmentOf(call);
  // When XMin equals XMax, the segment keeps its own angle range.
  if (s.XMin != s.XMax) {
    seg.ADR1 = s.XMin;
    seg.ADR2 = s.XMax;
  }
  const double range = static_cast<double>(seg.ADR2) - seg.ADR1;
  if (range == 0)
    throw ArithmeticFault("the XY series' angle data range has zero width (ADR2 = ADR1)",
                          call.Band, call.Segment, call.Feature);
  RenderFrame& frame = call.TheSession.Frame;
  // For example, A1 10, A2 100, RightBorder 0, AngleRes 1 and a range of 45 give (100 - 10 - 0) *
  // 1 / 45 = 2.
  frame.SegmentAngleRes = ToFloat(
      (static_cast<double>(seg.A2) - seg.A1 - seg.RightBorder) * frame.AngleRes / range);
}

// Steps 9 and 10: the radial scale, automatic when Min equals Max.
void SetRadiusFrame(const TrackCall& call, XYSeriesSettings& s,
                    const std::vector<tXYPoint>& points) {
  // Both limits start at the shared value, so it always stays inside the range. The error pushes a
  // value away from zero: 5 with error 1 gives 6, -3 with error 1 gives -4, and 0 is unchanged.
  // Those two points with a start of 0 give a low of -4 and a high of 6, which become -4.4 and
  // 6.6.
  if (s.Min == s.Max) {
    double low = s.Min, high = s.Max;
    for (const tXYPoint& p : points) {
      double v = p.y;
      if (v > 0) v += p.error;
      if (v < 0) v -= p.error;
      if (v > high) high = v;
      if (v < low) low = v;
    }
    high *= 1.1;
    if (low < 0) low *= 1.1;
    s.Min = ToFloat(low);
    s.Max = ToFloat(high);
  }
  tSegment& seg = SegmentOf(call);
  seg.RDR1 = s.Min;
  seg.RDR2 = s.Max;
  call.TheSession.Frame.SDR = ToFloat(static_cast<double>(seg.RDR2) - seg.RDR1);
}

// Step 12: the zero ring below negative values, the x = 0 line.
void DrawReferenceLines(const TrackCall& call, const XYSeriesSettings& s) {
  const tSegment& seg = SegmentOf(call);
  call.TheCanvas.SetPenColor(Gray);
  call.TheCanvas.SetPenWidth(1);
  // The ring is drawn only when the scale reaches below zero, and the radial line only when the
  // angle range starts below zero.
  if (s.Min < 0) {
    const float r = TrackRadius(call, 0);
    TrackSegment(call, r, r, TrackAngle(call, seg.ADR1), TrackAngle(call, seg.ADR2));
  }
  if (seg.ADR1 < 0) {
    const float a = TrackAngle(call, 0);
    TrackSegment(call, TrackRadius(call, seg.RDR1), TrackRadius(call, seg.RDR2), a, a);
  }
}

// Step 13 for one point: a radial stem with arc caps (y error), an arc with
// radial ticks (x error). Cap offsets are degrees, tick offsets pixels.
void DrawErrorBars(const TrackCall& call, const XYSeriesSettings& s, const tXYPoint& p) {
  Canvas& canvas = call.TheCanvas;
  if (p.error != 0) {
    canvas.SetPenColor(s.Ecolor);
    canvas.SetPenWidth(s.ePenWidth);
    const float a = TrackAngle(call, p.x);
    const float r1 = TrackRadius(call, static_cast<double>(p.y) - p.error);
    const float r2 = TrackRadius(call, static_cast<double>(p.y) + p.error);
    // Caps extend 0.2 degrees per unit of eSize on each side: an eSize of 5 gives ±1 degree.
    const float cap = ToFloat(static_cast<double>(s.eSize) * 0.2);
    TrackSegment(call, r1, r2, a, a);
    TrackSegment(call, r1, r1, ToFloat(static_cast<double>(a) - cap), ToFloat(a + cap));
    TrackSegment(call, r2, r2, ToFloat(static_cast<double>(a) - cap), ToFloat(a + cap));
    // Only the pen colour is put back; later steps set the width themselves through UseTools.
    canvas.SetPenColor(call.PenColor);
  }
  if (p.xerror != 0) {
    canvas.SetPenColor(s.Ecolor);
    canvas.SetPenWidth(s.ePenWidth);
    const float a1 = TrackAngle(call, static_cast<double>(p.x) - p.xerror);
    const float a2 = TrackAngle(call, static_cast<double>(p.x) + p.xerror);
    const float r = TrackRadius(call, p.y);
    // Ticks reach eSize pixels on each side of the point's radius.
    const float low = ToFloat(static_cast<double>(r) - s.eSize);
    const float high = ToFloat(static_cast<double>(r) + s.eSize);
    TrackSegment(call, r, r, a1, a2);
    TrackSegment(call, low, high, a1, a1);
    TrackSegment(call, low, high, a2, a2);
    canvas.SetPenColor(call.PenColor);
  }
}

void UseTools(Canvas& canvas, Colour pen, Colour brush, std::int32_t width) {
  canvas.SetPenColor(pen);
  canvas.SetBrushColor(brush);
  canvas.SetPenWidth(width);
}

// A point's adjusted angle and pixel radius, and where it lands.
struct Placed {
  float Angle = 0;
  float Radius = 0;
  CanvasPoint At;
};

CanvasPoint PointAt(const TrackCall& call, float angle, float radius) {
  std::int32_t x = 0, y = 0;
  AngleRadTOXY(angle, radius, x, y);
  // AngleRadTOXY gives an offset from the origin, which is added to the call's origin before
  // rounding.
  return {RoundPixel(static_cast<double>(call.OriX) + x),
          RoundPixel(static_cast<double>(call.OriY) + y)};
}

// Series longer than this are placed on two threads.
constexpr std::size_t ManyPoints = 1 << 16;

// Places points [from, to): the series' maps looked up once.
class Placing {
 public:
  Placing(const TrackCall& call, const std::vector<tXYPoint>& points)
      : Call_(call),
        Points_(points),
        Angles_(SegmentAngleMap(call.TheSession, call.Band, call.Segment)),
        Radii_(SegmentRadiusMap(call.TheSession, call.Band, call.Segment)) {}

  // Each k writes only placed[k], so disjoint ranges can be filled at the same time through this
  // const method.
  void Place(std::size_t from, std::size_t to, std::vector<Placed>& placed) const {
    for (std::size_t k = from; k < to; ++k) {
      Placed& q = placed[k];
      q.Angle = AdjustAngle(Angles_.Map(Points_[k].x));
      q.Radius = Radii_.Map(Points_[k].y);
      q.At = PointAt(Call_, q.Angle, q.Radius);
    }
  }

 private:
  const TrackCall& Call_;
  const std::vector<tXYPoint>& Points_;
  const AngleMap Angles_;
  const RadiusMap Radii_;
};

std::vector<Placed> PlacePoints(const TrackCall& call, const std::vector<tXYPoint>& points) {
  if (points.empty()) return {};
  std::vector<Placed> placed = LargeList<Placed>(points.size());
  const Placing placing(call, points);
  const std::size_t n = points.size(), half = n / 2;
  // For example, 100000 points with a second core are split into [0, 50000) and [50000, 100000).
  if (n < ManyPoints || !HasSecondCore()) {
    placing.Place(0, n, placed);
  } else {
    BothAtOnce([&] { placing.Place(0, half, placed); }, [&] { placing.Place(half, n, placed); });
  }
  return placed;
}

// Step 14: a polyline in list order; a step first runs at the old radius.
void DrawLines(const TrackCall& call, const XYSeriesSettings& s,
               const std::vector<Placed>& placed) {
  Canvas& canvas = call.TheCanvas;
  UseTools(canvas, call.PenColor, call.BrushColor, call.PenWidth);
  for (std::size_t k = 0; k < placed.size(); ++k) {
    const CanvasPoint& p = placed[k].At;
    if (k == 0) {
      canvas.MoveTo(p.X, p.Y);
      continue;
    }
    if (s.StepFunction) {
      // The corner keeps the old radius at the new angle, so a step runs along the previous ring
      // and then radially to the point.
      const CanvasPoint corner = PointAt(call, placed[k].Angle, placed[k - 1].Radius);
      canvas.LineTo(corner.X, corner.Y);
    }
    canvas.LineTo(p.X, p.Y);
  }
}

// Step 15: a circle of radius MarkerSize about each point of [from, to).
void DrawMarkers(const TrackCall& call, const XYSeriesSettings& s,
                 const std::vector<Placed>& placed, const std::vector<tXYPoint>& points,
                 std::size_t from, std::size_t to) {
  Canvas& canvas = call.TheCanvas;
  const double size = s.MarkerSize;
  for (std::size_t k = from; k < to; ++k) {
    const Placed& q = placed[k];
    // The y value is recorded in row 1, column k + 1, counting from 1.
    call.TheSession.Drawing.SetItem(1, static_cast<std::int32_t>(k + 1), points[k].y);
    const double x = q.At.X, y = q.At.Y;
    canvas.Ellipse(RoundPixel(x - size), RoundPixel(y - size), RoundPixel(x + size),
                   RoundPixel(y + size));
  }
}

// Points placed a piece at a time on two threads while this one hands the
// placed pieces' markers to the canvas, in list order.
constexpr std::size_t PointsPerPiece = 1 << 14;

// Steps 14 and 15. Markers alone of a long series are drawn while the rest
// is still being placed.
void DrawPlaced(const TrackCall& call, const XYSeriesSettings& s,
                const std::vector<tXYPoint>& points) {
  if (!s.ShowLines && !s.ShowMarker) return;
  const std::size_t n = points.size();
  // Lines need every point placed before drawing starts, and a short series is placed all at once.
  if (s.ShowLines || n < ManyPoints) {
    const std::vector<Placed> placed = PlacePoints(call, points);
    if (s.ShowLines) DrawLines(call, s, placed);
    if (!s.ShowMarker) return;
    UseTools(call.TheCanvas, s.MarkerPColor, s.MarkerBColor, s.MarkerPenWidth);
    DrawMarkers(call, s, placed, points, 0, n);
    return;
  }
  std::vector<Placed> placed = LargeList<Placed>(n);
  const Placing placing(call, points);
  UseTools(call.TheCanvas, s.MarkerPColor, s.MarkerBColor, s.MarkerPenWidth);
  // piece(k) is where piece k starts, clamped to n. For example, n = 40000 gives three pieces: [0,
  // 16384), [16384, 32768) and [32768, 40000).
  const auto piece = [n](std::size_t k) { return std::min(n, k * PointsPerPiece); };
  MakeAndUseInOrder(
      (n + PointsPerPiece - 1) / PointsPerPiece,
      [&](std::size_t k) { placing.Place(piece(k), piece(k + 1), placed); },
      [&](std::size_t k) { DrawMarkers(call, s, placed, points, piece(k), piece(k + 1)); });
}

// Step 16: radial labels just outside a 0..100 scale.
void DrawLabels(const TrackCall& call, std::string_view names,
                const std::vector<tXYPoint>& points) {
  ListItems items(names);
  std::string_view name;
  for (const tXYPoint& p : points) {
    if (!items.Next(name)) break;
    if (name.empty()) continue;
    // Labels are paired with points in list order and placed at data radius 105. Empty names are
    // skipped, and the loop stops when the names run out.
    TrackText(call, TextRadial, TrackAngle(call, p.x), TrackRadius(call, 105), name);
  }
}

}  // namespace

void PlotLineSeries(const TrackCall& call, std::string_view Text) {
  const tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  // With no segment, nothing is drawn and nothing is logged.
  if (segment == nullptr) return;
  XYSeriesSettings s;
  // Markers default to the call's pen, brush and width unless the block sets its own.
  s.MarkerPColor = call.PenColor;
  s.MarkerBColor = call.BrushColor;
  s.MarkerPenWidth = call.PenWidth;
  s.XMin = segment->ADR1;
  s.XMax = segment->ADR2;
  ReadXYSeries(call.TheSession, Text, s);
  // With no Y data the function returns before any scale is written, so the segment is left as it
  // was.
  if (s.YData.empty()) return;
  const std::vector<tXYPoint> points = BuildXYPoints(call.TheSession, s);
  SetAngleFrame(call, s);
  SetRadiusFrame(call, s, points);
  DrawReferenceLines(call, s);
  if (s.ShowError)
    for (const tXYPoint& p : points) DrawErrorBars(call, s, p);
  DrawPlaced(call, s, points);
  DrawLabels(call, s.Names, points);
  // Later features start again from the call's own pen, brush and width.
  UseTools(call.TheCanvas, call.PenColor, call.BrushColor, call.PenWidth);
}

}  // namespace orbisk
