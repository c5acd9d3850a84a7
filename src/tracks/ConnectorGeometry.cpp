#include "tracks/ConnectorGeometry.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "model/ArithmeticFault.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/SegmentPlace.h"
#include "tracks/ConnectorSettings.h"

namespace orbisk {
namespace {

// Corner and construction points, in the order the outline names them.
struct ConnectorPoints {
  CanvasPoint S11, S12;  // source corners
  CanvasPoint s21, S22;  // target corners
  CanvasPoint I1, I2;    // support points
  CanvasPoint P1, P2;    // waist points
};

struct Side {
  const ConnectorEnd& End;
  const ConnectorSite& Site;
  const char* Name;  // "source" or "target"
};

[[noreturn]] void Fault(const ConnectorPlace& place, const Side& side, const char* what) {
  throw ArithmeticFault("the connector's " + std::string(side.Name) + " segment (band " +
                            std::to_string(side.End.Band) + ", segment " +
                            std::to_string(side.End.Segment) + ") " + what,
                        place.Band, place.Segment, place.Feature);
}

// origin + d, saturated to the int32 range.
std::int32_t Offset(std::int32_t origin, std::int32_t d) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(origin) + d, INT32_MIN, INT32_MAX));
}

CanvasPoint Shifted(const ConnectorPlace& place, const CanvasPoint& offset) {
  return {Offset(place.OriX, offset.X), Offset(place.OriY, offset.Y)};
}

// The point at `position` (the side's angle data units) and pixel radius r.
CanvasPoint Corner(const ConnectorPlace& place, const AngleMap& map, float position, float r) {
  std::int32_t x = 0, y = 0;
  AngleRadTOXY(AdjustAngle(map.Map(position)), r, x, y);
  return Shifted(place, {x, y});
}

// One side's corners; returns the pixel radius.
float SideCorners(const ConnectorPlace& place, const Side& side, std::int32_t anchor,
                  std::int32_t distance, CanvasPoint& first, CanvasPoint& second) {
  const ConnectorSite& s = side.Site;
  if (s.FlatAngles) Fault(place, side, "has an angle data range of zero width (ADR2 = ADR1)");
  if (s.FlatRadii) Fault(place, side, "has a radius data range of zero width (RDR2 = RDR1)");
  const float edge = anchor == 2 ? s.OuterEdge : s.InnerEdge;
  const float r = ToFloat(static_cast<double>(edge) + distance);
  first = Corner(place, s.Map, side.End.From != 0 ? side.End.From : s.ADR1, r);
  second = Corner(place, s.Map, side.End.To != 0 ? side.End.To : s.ADR2, r);
  return r;
}

// The offsets of an arc's points, its angles made from the positions when
// needed. The positions, and so the angles, run monotonically from the first
// to the last: when the two ends of a run give one pixel, every point of it
// does. A connector's end stretch is mostly a pixel or two long, so most of
// its 100 points are filled without being computed. A halved run shares an
// end with the run it came from: each end's sin and cos are computed once.
class ArcOffsets {
 public:
  static constexpr std::size_t Count = 100;

  ArcOffsets(const AngleMap& map, std::span<const float, Count> positions, float R,
             CanvasPoint* out)
      : Map_(map), Positions_(positions), Stepper_(0.0, 0.0, R), Out_(out) {}

  void Fill(std::size_t lo, std::size_t hi) {
    CanvasPoint same;
    if (OnePixel(lo, hi, same)) return std::fill(Out_ + lo, Out_ + hi + 1, same);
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

  // PolarStepper::OnePixel for the angles of points lo and hi.
  bool OnePixel(std::size_t lo, std::size_t hi, CanvasPoint& p) {
    CanvasPoint q;
    return PolarStepper::NoTurnBetween(Angle(lo), Angle(hi)) && Inside(lo, p) && Inside(hi, q) &&
           p == q;
  }

  bool Inside(std::size_t k, CanvasPoint& p) {
    End& end = Ends_[k];
    if (!end.Known) {
      end.Inside = Stepper_.Inside(Angle(k), end.Pixel);
      end.Known = true;
    }
    p = end.Pixel;
    return end.Inside;
  }

  struct End {
    bool Known = false, Inside = false;
    CanvasPoint Pixel;
  };

  const AngleMap& Map_;
  std::span<const float, Count> Positions_;
  PolarStepper Stepper_;
  CanvasPoint* Out_;
  std::array<End, Count> Ends_{};
};

// 100 outline points along the side's stretch at radius R; the source side
// runs backwards when the anchors differ (its corners were swapped).
void TargetArc(const ConnectorPlace& place, const Side& side, bool backwards, float R,
               std::vector<CanvasPoint>& outline) {
  const ConnectorSite& s = side.Site;
  const bool given = side.End.From != 0;
  const float from = given ? side.End.From : s.ADR1;
  const float to = given ? side.End.To : s.ADR2;
  float f = backwards ? to : from;
  const float g = ToFloat((static_cast<double>(backwards ? from : to) - f) / 99.0);
  std::array<float, ArcOffsets::Count> positions;
  for (float& position : positions) {
    position = f;
    f = FloatStep(f, g);
  }
  // Offsets from the centre, rounded as AngleRadTOXY rounds them, made in
  // place and then moved to the centre.
  const std::size_t at = outline.size();
  outline.resize(at + ArcOffsets::Count);
  CanvasPoint* const arc = outline.data() + at;
  ArcOffsets(s.Map, positions, R, arc).Fill(0, ArcOffsets::Count - 1);
  // Offsets stay within 2^24 + 1 (the radius is limited to 2^24): about a
  // centre within 2^30 the sums cannot leave the int32 range.
  constexpr std::int64_t Near = 1 << 30;
  if (std::abs(std::int64_t{place.OriX}) < Near && std::abs(std::int64_t{place.OriY}) < Near) {
    for (std::size_t k = 0; k < ArcOffsets::Count; ++k)
      arc[k] = {place.OriX + arc[k].X, place.OriY + arc[k].Y};
  } else {
    for (std::size_t k = 0; k < ArcOffsets::Count; ++k) arc[k] = Shifted(place, arc[k]);
  }
}

// Room for `more` points, growing as push_back would: one buffer takes the
// outlines of many connectors.
void Reserve(std::vector<CanvasPoint>& outline, std::size_t more) {
  const std::size_t need = outline.size() + more;
  if (need > outline.capacity()) outline.reserve(std::max(need, 2 * outline.capacity()));
}

CanvasPoint Between(const CanvasPoint& p, const CanvasPoint& q, double share) {
  return {RoundToInt(p.X + share * (static_cast<double>(q.X) - p.X)),
          RoundToInt(p.Y + share * (static_cast<double>(q.Y) - p.Y))};
}

ParabelCoefficients CurveThrough(const ConnectorPlace& place, const CanvasPoint& p1,
                                 const CanvasPoint& p2, const CanvasPoint& p3) {
  const auto f = [](std::int32_t v) { return static_cast<float>(v); };
  const auto p = Parabel(f(p1.X), f(p1.Y), f(p2.X), f(p2.Y), f(p3.X), f(p3.Y));
  if (!p) {
    throw ArithmeticFault(
        "a side of the connector has no parabola: its end or waist point lies on pixel column 0 "
        "or too close to the other",
        place.Band, place.Segment, place.Feature);
  }
  return *p;
}

struct Shape {
  const ConnectorPlace& Place;
  const ConnectorSettings& Settings;
  Side Source, Target;
  bool Curves = true;
  ConnectorPoints Pt;
  float SourceRadius = 0, TargetRadius = 0;
};

void DrawTrapez(const Shape& shape, std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  const ConnectorPoints& pt = shape.Pt;
  Reserve(outline, 205);
  outline.push_back(pt.S11);
  TargetArc(shape.Place, shape.Source, cs.Anchor1 != cs.Anchor2, shape.SourceRadius, outline);
  outline.push_back(pt.S12);
  outline.push_back(pt.s21);
  TargetArc(shape.Place, shape.Target, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  outline.push_back(pt.S11);
}

void DrawParabolic(Shape& shape, std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  const ConnectorPlace& place = shape.Place;
  ConnectorPoints& pt = shape.Pt;
  pt.I1 = Between(pt.S12, pt.s21, cs.SupportPosition);
  pt.I2 = Between(pt.S11, pt.S22, cs.SupportPosition);
  pt.P1 = Between(pt.I1, pt.I2, cs.Taille);
  pt.P2 = Between(pt.I1, pt.I2, 1.0 - static_cast<double>(cs.Taille));
  const ParabelCoefficients curve1 = CurveThrough(place, pt.s21, pt.P1, pt.S12);
  const ParabelCoefficients curve2 = CurveThrough(place, pt.S22, pt.P2, pt.S11);
  const CurveColumns& columns = place.Columns;
  const std::int64_t width = columns.High - columns.Low + 1;
  Reserve(outline, static_cast<std::size_t>(105 + std::min(CurvePointCount(pt.S12, pt.s21), width) +
                                             std::min(CurvePointCount(pt.S22, pt.S11), width)));
  outline.push_back(pt.S11);
  outline.push_back(pt.S12);
  if (shape.Curves) AppendCurve(outline, pt.S12, pt.s21, curve1, columns);
  outline.push_back(pt.s21);
  TargetArc(place, shape.Target, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  if (shape.Curves) AppendCurve(outline, pt.S22, pt.S11, curve2, columns);
  outline.push_back(pt.S11);
}

CanvasPoint Centre(const ConnectorPlace& place) { return {place.OriX, place.OriY}; }

// The middle of a side's stretch, the 0 rule applied to its two ends.
float Middle(const Side& side) {
  const double from = side.End.From != 0 ? side.End.From : side.Site.ADR1;
  const double to = side.End.To != 0 ? side.End.To : side.Site.ADR2;
  return ToFloat((from + to) / 2);
}

// One curve from the middle of the source stretch to the middle of the
// target stretch, bowed towards the centre.
void DrawBezierLine(const Shape& shape, std::vector<CanvasPoint>& points) {
  const ConnectorPlace& place = shape.Place;
  const CanvasPoint from =
      Corner(place, shape.Source.Site.Map, Middle(shape.Source), shape.SourceRadius);
  const CanvasPoint to =
      Corner(place, shape.Target.Site.Map, Middle(shape.Target), shape.TargetRadius);
  points.push_back(from);
  if (shape.Curves)
    AppendBezier(points, from, BezierControl(from, to, Centre(place), shape.Settings.Pull), to);
  points.push_back(to);
}

// A ribbon: the source stretch, a curve to the target stretch, the target
// stretch, a curve back.
void DrawBezierRibbon(const Shape& shape, std::vector<CanvasPoint>& outline) {
  const ConnectorSettings& cs = shape.Settings;
  const ConnectorPlace& place = shape.Place;
  const ConnectorPoints& pt = shape.Pt;
  Reserve(outline, 205 + (shape.Curves ? 512 : 0));
  outline.push_back(pt.S11);
  TargetArc(place, shape.Source, cs.Anchor1 != cs.Anchor2, shape.SourceRadius, outline);
  outline.push_back(pt.S12);
  if (shape.Curves)
    AppendBezier(outline, pt.S12, BezierControl(pt.S12, pt.s21, Centre(place), cs.Pull), pt.s21);
  outline.push_back(pt.s21);
  TargetArc(place, shape.Target, false, shape.TargetRadius, outline);
  outline.push_back(pt.S22);
  if (shape.Curves)
    AppendBezier(outline, pt.S22, BezierControl(pt.S22, pt.S11, Centre(place), cs.Pull), pt.S11);
  outline.push_back(pt.S11);
}

}  // namespace

ConnectorSite SiteOfSegment(const Session& session, std::int32_t B, std::int32_t S,
                            std::int32_t oriX, std::int32_t oriY) {
  const tOrbisk& graph = session.Graph;
  const tSegment& s = graph.Bands[static_cast<std::size_t>(B)].Segments[static_cast<std::size_t>(S)];
  const double angleRes = session.Frame.AngleRes;
  ConnectorSite site;
  site.ADR1 = s.ADR1;
  site.ADR2 = s.ADR2;
  const double range = static_cast<double>(s.ADR2) - s.ADR1;
  site.FlatAngles = range == 0;
  if (!site.FlatAngles) {
    const float res = ToFloat((static_cast<double>(s.A2) - s.A1 - s.RightBorder) * angleRes / range);
    const double start = (static_cast<double>(graph.DR1) + s.A1) * angleRes;
    site.Map = {graph.Rot + start, s.ADR1, res};
  }
  const SegmentPlace place = PlaceOfSegment(session, B, S, oriX, oriY);
  site.FlatRadii = place.SDR == 0;
  if (!site.FlatRadii) {
    const RadiusMap radius{s.RDR1, place.SDR, place.SR1, place.DY};
    site.InnerEdge = radius.Map(s.RDR1);
    site.OuterEdge = radius.Map(s.RDR2);
  }
  return site;
}

ConnectorDrawn ConnectorOutline(const ConnectorPlace& place, const ConnectorSettings& cs,
                                const ConnectorSite& source, const ConnectorSite& target,
                                bool curves, std::vector<CanvasPoint>& out) {
  Shape shape{place, cs, {cs.Source, source, "source"}, {cs.Target, target, "target"}, curves,
              {}, 0, 0};
  ConnectorPoints& pt = shape.Pt;
  shape.SourceRadius =
      SideCorners(place, shape.Source, cs.Anchor1, cs.Anchordistance1, pt.S11, pt.S12);
  if (cs.Anchor1 != cs.Anchor2) std::swap(pt.S11, pt.S12);
  const std::int32_t targetAnchor = cs.Anchor2 == 2 ? 2 : 1;
  shape.TargetRadius =
      SideCorners(place, shape.Target, targetAnchor, cs.Anchordistance2, pt.s21, pt.S22);
  if (cs.Mode == ConnectorLine) {
    out.push_back(pt.S11);
    out.push_back(pt.s21);
    return ConnectorDrawn::Line;
  }
  if (cs.Mode == ConnectorBezier) {
    DrawBezierLine(shape, out);
    return ConnectorDrawn::Polyline;
  }
  if (cs.Mode == ConnectorTrapez) {
    DrawTrapez(shape, out);
  } else if (cs.Mode == ConnectorPolygonBezier) {
    DrawBezierRibbon(shape, out);
  } else {
    DrawParabolic(shape, out);
  }
  return ConnectorDrawn::Polygon;
}

}  // namespace orbisk
