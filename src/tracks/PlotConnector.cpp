#include "tracks/PlotConnector.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/PolarGeometry.h"
#include "render/SegmentAccess.h"
#include "render/SegmentPlace.h"
#include "tracks/ConnectorCurve.h"
#include "tracks/ConnectorSettings.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

// Corner and construction points, in the order the outline names them.
struct ConnectorPoints {
  CanvasPoint S11, S12;  // source corners
  CanvasPoint s21, S22;  // target corners
  CanvasPoint I1, I2;    // support points
  CanvasPoint P1, P2;    // waist points
};

// The frame values a connector overwrites while it works; restored on the
// way out, so later features of the segment being drawn keep the pass's
// frame.
class FrameGuard {
 public:
  explicit FrameGuard(RenderFrame& frame) : Frame_(frame), Saved_(frame) {}
  ~FrameGuard() {
    Frame_.SDR = Saved_.SDR;
    Frame_.DY = Saved_.DY;
    Frame_.SR1 = Saved_.SR1;
    Frame_.SegmentAngleRes = Saved_.SegmentAngleRes;
  }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  RenderFrame& Frame_;
  RenderFrame Saved_;
};

struct Side {
  const ConnectorEnd& End;
  const char* Name;  // "source" or "target"
};

[[noreturn]] void Fault(const TrackCall& call, const Side& side, const char* what) {
  throw ArithmeticFault("the connector's " + std::string(side.Name) + " segment (band " +
                            std::to_string(side.End.Band) + ", segment " +
                            std::to_string(side.End.Segment) + ") " + what,
                        call.Band, call.Segment, call.Feature);
}

const tSegment& SegmentOf(const TrackCall& call, const Side& side) {
  return *FindSegment(call.TheSession.Graph, side.End.Band, side.End.Segment);
}

// SegmentAngleRes for the side's segment, so that CompAngle maps its values.
void SetSideAngleRes(const TrackCall& call, const Side& side) {
  const tSegment& s = SegmentOf(call, side);
  const double range = static_cast<double>(s.ADR2) - s.ADR1;
  if (range == 0) Fault(call, side, "has an angle data range of zero width (ADR2 = ADR1)");
  RenderFrame& frame = call.TheSession.Frame;
  frame.SegmentAngleRes = ToFloat(
      (static_cast<double>(s.A2) - s.A1 - s.RightBorder) * frame.AngleRes / range);
}

// SR1, DY and SDR for segment S of band B, by the pass's layout rule.
void SetRadiusParams(const TrackCall& call, std::int32_t B, std::int32_t S) {
  const SegmentPlace place = PlaceOfSegment(call.TheSession, B, S, call.OriX, call.OriY);
  RenderFrame& frame = call.TheSession.Frame;
  frame.SR1 = place.SR1;
  frame.DY = place.DY;
  frame.SDR = place.SDR;
}

// origin + d, saturated to the int32 range.
std::int32_t Offset(std::int32_t origin, std::int32_t d) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(origin) + d, INT32_MIN, INT32_MAX));
}

CanvasPoint Shifted(const TrackCall& call, const CanvasPoint& offset) {
  return {Offset(call.OriX, offset.X), Offset(call.OriY, offset.Y)};
}

// The point at `position` (the side's angle data units) and pixel radius r.
CanvasPoint Corner(const TrackCall& call, const AngleMap& map, float position, float r) {
  std::int32_t x = 0, y = 0;
  AngleRadTOXY(AdjustAngle(map.Map(position)), r, x, y);
  return Shifted(call, {x, y});
}

// One side's corners: sets the frame for the side's segment and returns the
// pixel radius and the segment's angle mapping.
float SideCorners(const TrackCall& call, const Side& side, std::int32_t anchor,
                  std::int32_t distance, CanvasPoint& first, CanvasPoint& second,
                  AngleMap& map) {
  SetSideAngleRes(call, side);
  map = SegmentAngleMap(call.TheSession, side.End.Band, side.End.Segment);
  const tSegment& s = SegmentOf(call, side);
  const float anchorRadius = anchor == 2 ? s.RDR2 : s.RDR1;
  SetRadiusParams(call, side.End.Band, side.End.Segment);
  if (call.TheSession.Frame.SDR == 0)
    Fault(call, side, "has a radius data range of zero width (RDR2 = RDR1)");
  const float r = ToFloat(
      static_cast<double>(CompRadius(call.TheSession, side.End.Band, side.End.Segment,
                                     anchorRadius)) + distance);
  first = Corner(call, map, side.End.From != 0 ? side.End.From : s.ADR1, r);
  second = Corner(call, map, side.End.To != 0 ? side.End.To : s.ADR2, r);
  return r;
}

// The offsets of an arc's points, its angles made from the positions when
// needed. The positions, and so the angles, run monotonically from the first
// to the last: when the two ends of a run give one pixel, every point of it
// does. A connector's end stretch is mostly a pixel or two long, so most of
// its 100 points are filled without being computed.
class ArcOffsets {
 public:
  ArcOffsets(const AngleMap& map, std::span<const float> positions, float R, CanvasPoint* out)
      : Map_(map), Positions_(positions), Stepper_(0.0, 0.0, R), Out_(out) {}

  void Fill(std::size_t lo, std::size_t hi) {
    CanvasPoint same;
    if (Stepper_.OnePixel(Angle(lo), Angle(hi), same)) return std::fill(Out_ + lo, Out_ + hi + 1, same);
    if (hi - lo < 8) {
      for (std::size_t k = lo; k <= hi; ++k) Out_[k] = Stepper_.At(Angle(k));
      return;
    }
    const std::size_t middle = lo + (hi - lo) / 2;
    Fill(lo, middle);
    Fill(middle + 1, hi);
  }

 private:
  float Angle(std::size_t k) const { return AdjustAngle(Map_.Map(Positions_[k])); }

  const AngleMap& Map_;
  std::span<const float> Positions_;
  PolarStepper Stepper_;
  CanvasPoint* Out_;
};

// 100 outline points along the side's stretch at radius R; the source side
// runs backwards when the anchors differ (its corners were swapped).
void TargetArc(const TrackCall& call, const Side& side, const AngleMap& map, bool backwards,
               float R, std::vector<CanvasPoint>& outline) {
  const tSegment& s = SegmentOf(call, side);
  const bool given = side.End.From != 0;
  const float from = given ? side.End.From : s.ADR1;
  const float to = given ? side.End.To : s.ADR2;
  float f = backwards ? to : from;
  const float g = ToFloat((static_cast<double>(backwards ? from : to) - f) / 99.0);
  std::array<float, 100> positions;
  for (float& position : positions) {
    position = f;
    f = FloatStep(f, g);
  }
  // Offsets from the centre, rounded as AngleRadTOXY rounds them.
  std::array<CanvasPoint, 100> offsets;
  ArcOffsets(map, positions, R, offsets.data()).Fill(0, offsets.size() - 1);
  const std::size_t at = outline.size();
  outline.resize(at + offsets.size());
  // Offsets stay within 2^24 + 1 (the radius is limited to 2^24): about a
  // centre within 2^30 the sums cannot leave the int32 range.
  constexpr std::int64_t Near = 1 << 30;
  if (std::abs(std::int64_t{call.OriX}) < Near && std::abs(std::int64_t{call.OriY}) < Near) {
    std::transform(offsets.begin(), offsets.end(), outline.begin() + static_cast<std::ptrdiff_t>(at),
                   [&call](const CanvasPoint& o) { return CanvasPoint{call.OriX + o.X, call.OriY + o.Y}; });
  } else {
    std::transform(offsets.begin(), offsets.end(), outline.begin() + static_cast<std::ptrdiff_t>(at),
                   [&call](const CanvasPoint& o) { return Shifted(call, o); });
  }
}

CanvasPoint Between(const CanvasPoint& p, const CanvasPoint& q, double share) {
  return {RoundToInt(p.X + share * (static_cast<double>(q.X) - p.X)),
          RoundToInt(p.Y + share * (static_cast<double>(q.Y) - p.Y))};
}

ParabelCoefficients CurveThrough(const TrackCall& call, const CanvasPoint& p1,
                                 const CanvasPoint& p2, const CanvasPoint& p3) {
  const auto f = [](std::int32_t v) { return static_cast<float>(v); };
  const auto p = Parabel(f(p1.X), f(p1.Y), f(p2.X), f(p2.Y), f(p3.X), f(p3.Y));
  if (!p) {
    throw ArithmeticFault(
        "a side of the connector has no parabola: its end or waist point lies on pixel column 0 "
        "or too close to the other",
        call.Band, call.Segment, call.Feature);
  }
  return *p;
}

struct Shape {
  const ConnectorSettings& Settings;
  ConnectorPoints Pt;
  float SourceRadius = 0, TargetRadius = 0;
  AngleMap SourceMap, TargetMap;
};

void DrawTrapez(const TrackCall& call, const Shape& shape, std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  const ConnectorPoints& pt = shape.Pt;
  outline.push_back(pt.S11);
  TargetArc(call, {cs.Source, "source"}, shape.SourceMap, cs.Anchor1 != cs.Anchor2,
            shape.SourceRadius, outline);
  outline.push_back(pt.S12);
  outline.push_back(pt.s21);
  TargetArc(call, {cs.Target, "target"}, shape.TargetMap, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  outline.push_back(pt.S11);
}

void DrawParabolic(const TrackCall& call, Shape& shape, std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  ConnectorPoints& pt = shape.Pt;
  pt.I1 = Between(pt.S12, pt.s21, cs.SupportPosition);
  pt.I2 = Between(pt.S11, pt.S22, cs.SupportPosition);
  pt.P1 = Between(pt.I1, pt.I2, cs.Taille);
  pt.P2 = Between(pt.I1, pt.I2, 1.0 - static_cast<double>(cs.Taille));
  const ParabelCoefficients curve1 = CurveThrough(call, pt.s21, pt.P1, pt.S12);
  const ParabelCoefficients curve2 = CurveThrough(call, pt.S22, pt.P2, pt.S11);
  // Once the pass's outline budget is spent, the sides are drawn straight.
  const bool curves = call.TheSession.Frame.OutlinePointsLeft > 0;
  const CurveColumns columns =
      VisibleCurveColumns(call.TheCanvas.Width(), call.TheCanvas.Height());
  const std::int64_t width = columns.High - columns.Low + 1;
  outline.reserve(static_cast<std::size_t>(
      105 + std::min(CurvePointCount(pt.S12, pt.s21), width) +
      std::min(CurvePointCount(pt.S22, pt.S11), width)));
  outline.push_back(pt.S11);
  outline.push_back(pt.S12);
  if (curves) AppendCurve(outline, pt.S12, pt.s21, curve1, columns);
  outline.push_back(pt.s21);
  TargetArc(call, {cs.Target, "target"}, shape.TargetMap, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  if (curves) AppendCurve(outline, pt.S22, pt.S11, curve2, columns);
  outline.push_back(pt.S11);
}

CanvasPoint Centre(const TrackCall& call) { return {call.OriX, call.OriY}; }

// The middle of a side's stretch, the 0 rule applied to its two ends.
float Middle(const TrackCall& call, const Side& side) {
  const tSegment& s = SegmentOf(call, side);
  const double from = side.End.From != 0 ? side.End.From : s.ADR1;
  const double to = side.End.To != 0 ? side.End.To : s.ADR2;
  return ToFloat((from + to) / 2);
}

// One curve from the middle of the source stretch to the middle of the
// target stretch, bowed towards the centre.
void DrawBezierLine(const TrackCall& call, const Shape& shape) {
  const ConnectorSettings& cs = shape.Settings;
  const CanvasPoint from =
      Corner(call, shape.SourceMap, Middle(call, {cs.Source, "source"}), shape.SourceRadius);
  const CanvasPoint to =
      Corner(call, shape.TargetMap, Middle(call, {cs.Target, "target"}), shape.TargetRadius);
  std::vector<CanvasPoint> points{from};
  if (call.TheSession.Frame.OutlinePointsLeft > 0)
    AppendBezier(points, from, BezierControl(from, to, Centre(call), cs.Pull), to);
  points.push_back(to);
  call.TheSession.Frame.OutlinePointsLeft -= static_cast<long long>(points.size());
  call.TheCanvas.MoveTo(from.X, from.Y);
  for (std::size_t i = 1; i < points.size(); ++i) call.TheCanvas.LineTo(points[i].X, points[i].Y);
}

// A ribbon: the source stretch, a curve to the target stretch, the target
// stretch, a curve back.
void DrawBezierRibbon(const TrackCall& call, const Shape& shape,
                      std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  const ConnectorPoints& pt = shape.Pt;
  const bool curves = call.TheSession.Frame.OutlinePointsLeft > 0;
  outline.reserve(205 + (curves ? 512 : 0));
  outline.push_back(pt.S11);
  TargetArc(call, {cs.Source, "source"}, shape.SourceMap, cs.Anchor1 != cs.Anchor2,
            shape.SourceRadius, outline);
  outline.push_back(pt.S12);
  if (curves) AppendBezier(outline, pt.S12, BezierControl(pt.S12, pt.s21, Centre(call), cs.Pull), pt.s21);
  outline.push_back(pt.s21);
  TargetArc(call, {cs.Target, "target"}, shape.TargetMap, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  if (curves) AppendBezier(outline, pt.S22, BezierControl(pt.S22, pt.S11, Centre(call), cs.Pull), pt.S11);
  outline.push_back(pt.S11);
}

void LogMissingEnd(const TrackCall& call, const char* side) {
  SourceRef where;
  if (tSegment* s = FindSegment(call.TheSession.Graph, call.Band, call.Segment))
    if (const tIndicator* f = FindIndicator(*s, call.Feature)) where = f->Source;
  std::string line = "\"Feature.Polygone\": No ";
  line += side;
  line += " line in the connector block of line " + std::to_string(where.Line);
  if (where.Text > 0) line += " of included text " + std::to_string(where.Text);
  call.TheSession.AddLog(line + "; nothing drawn.");
  call.TheSession.NoteDrawing(std::string("connector without a \"") + side + "\" line: nothing drawn");
}

}  // namespace

void PlotConnector(const TrackCall& call, std::string_view Text) {
  ConnectorSettings cs;
  std::string message;
  if (!ReadConnectorSettings(call.TheSession.Graph, Text, cs, message)) {
    call.TheSession.AddLog(message);
    call.TheSession.NoteDrawing(message);
    return;
  }
  if (!cs.Source.Given || !cs.Target.Given) {
    LogMissingEnd(call, cs.Source.Given ? "target" : "source");
    return;
  }
  PlotConnectorShape(call, cs);
}

void PlotConnectorShape(const TrackCall& call, const ConnectorSettings& cs) {
  FrameGuard guard(call.TheSession.Frame);
  Shape shape{cs, {}, 0, 0, {}, {}};
  ConnectorPoints& pt = shape.Pt;
  shape.SourceRadius = SideCorners(call, {cs.Source, "source"}, cs.Anchor1, cs.Anchordistance1,
                                   pt.S11, pt.S12, shape.SourceMap);
  if (cs.Anchor1 != cs.Anchor2) std::swap(pt.S11, pt.S12);
  const std::int32_t targetAnchor = cs.Anchor2 == 2 ? 2 : 1;
  shape.TargetRadius = SideCorners(call, {cs.Target, "target"}, targetAnchor, cs.Anchordistance2,
                                   pt.s21, pt.S22, shape.TargetMap);
  if (cs.Mode == ConnectorLine) {
    call.TheCanvas.MoveTo(pt.S11.X, pt.S11.Y);
    call.TheCanvas.LineTo(pt.s21.X, pt.s21.Y);
    return;
  }
  if (cs.Mode == ConnectorBezier) return DrawBezierLine(call, shape);
  std::vector<CanvasPoint> outline;
  if (cs.Mode == ConnectorTrapez) {
    outline.reserve(205);
    DrawTrapez(call, shape, outline);
  } else if (cs.Mode == ConnectorPolygonBezier) {
    DrawBezierRibbon(call, shape, outline);
  } else {
    DrawParabolic(call, shape, outline);
  }
  call.TheSession.Frame.OutlinePointsLeft -= static_cast<long long>(outline.size());
  call.TheCanvas.Polygon(outline);
}

}  // namespace orbisk
