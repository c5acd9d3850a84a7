#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "model/Limits.h"
#include "model/Session.h"
#include "pass/SegmentAxes.h"
#include "canvas/Canvas.h"
#include "render/PlotText.h"
#include "render/SegmentAccess.h"
#include "render/TextShortForm.h"

namespace orbisk {
namespace {

constexpr double Pi = 3.141592653589793;

// A drawn label as the overlap test sees it: its angle and the half width it
// takes around the circle at its near end, both in degrees.
struct KeptLabel {
  double Angle = 0, HalfWidth = 0;
};

struct TickRun {
  Session& S;
  Canvas& C;
  float MajorLength = 0;
  std::vector<KeptLabel> Kept;  // labels of the current band, in drawing order
  std::int32_t KeptBand = 0;
  bool LimitLogged = false;
};

double Turned(double a) { return a - 360.0 * std::floor(a / 360.0); }

bool Overlap(const KeptLabel& a, const KeptLabel& b) {
  double d = std::abs(Turned(a.Angle) - Turned(b.Angle));
  if (d > 180) d = 360 - d;
  return d < a.HalfWidth + b.HalfWidth;
}

// The values of one kind of tick, lo..hi at multiples of step; a value that
// is also a multiple of `skip` is left to the other kind.
template <typename Fn>
std::int64_t ForEachTick(double lo, double hi, double step, double skip, std::int64_t budget, Fn fn) {
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return 0;
  const double first = std::ceil(lo / step - 1e-9), last = std::floor(hi / step + 1e-9);
  std::int64_t seen = 0;  // skipped values count too, so that no range runs long
  for (double k = first; k <= last; ++k) {
    if (seen++ >= budget) return seen;
    const double v = k * step;
    if (skip > 0 && std::abs(v / skip - std::nearbyint(v / skip)) < 1e-6) continue;
    fn(v);
  }
  return seen;
}

// The angle of a tick value: a data value, or a percentage of the segment.
float TickAngle(const SegmentPlace& place, const tSegment& seg, double v) {
  if (!seg.Axes.Get().Relative) return place.Angles.Map(ToFloat(v));
  const double data = seg.ADR1 + v / 100.0 * (static_cast<double>(seg.ADR2) - seg.ADR1);
  return place.Angles.Map(ToFloat(data));
}

void DrawLabel(TickRun& run, const SegmentPlace& place, const tSegmentAxes& axes, double v,
               float angle) {
  const float radius = ToFloat(place.SR2 + run.MajorLength + 3.0);
  const std::string text = AxisNumberText(v / axes.Divisor) + axes.Suffix;
  const ShortFormResult font = ApplyShortForm(axes.LabelFont, run.C.Font(), TextRadial);
  if (!(font.Font == run.C.Font())) run.C.SetFont(font.Font);
  const TextSize size = run.C.TextExtent(text);
  // Radial labels take their height around the circle, others their width.
  const double across = font.Mode == TextRadial ? 0.66 * size.Height : 0.8 * size.Width;
  const KeptLabel label{angle, std::atan((across / 2 + 1) / std::max(radius, 1.0f)) * 180 / Pi};
  if (!run.Kept.empty() && (Overlap(run.Kept.back(), label) || Overlap(run.Kept.front(), label)))
    return;
  run.Kept.push_back(label);
  PlotText(run.C, TextRadial, static_cast<float>(run.S.Graph.OriX),
           static_cast<float>(run.S.Graph.OriY), angle, radius, axes.LabelFont + "|" + text,
           run.S.Log);
}

void DrawTick(TickRun& run, const SegmentPlace& place, float angle, float length) {
  const tOrbisk& g = run.S.Graph;
  PlotSegment(run.C, static_cast<float>(g.OriX), static_cast<float>(g.OriY), place.SR2,
              ToFloat(static_cast<double>(place.SR2) + length), angle, angle, 0,
              &run.S.Frame.OutlinePointsLeft);
}

void TicksOf(TickRun& run, const SegmentPlace& place) {
  const tSegment* seg = FindSegment(run.S.Graph, place.Band, place.Segment);
  if (seg == nullptr || !seg->Axes.Get().HasTicks()) return;
  if (place.Band != run.KeptBand) run.Kept.clear(), run.KeptBand = place.Band;
  const tSegmentAxes& axes = seg->Axes.Get();
  const double lo = axes.Relative ? 0.0 : std::min(seg->ADR1, seg->ADR2);
  const double hi = axes.Relative ? 100.0 : std::max(seg->ADR1, seg->ADR2);
  run.C.SetPenColor(axes.TickPen.Color);
  run.C.SetPenWidth(axes.TickPen.Width);
  std::int64_t drawn = ForEachTick(lo, hi, axes.Minor, axes.Major, MaxTicksPerSegment, [&](double v) {
    DrawTick(run, place, TickAngle(place, *seg, v), run.MajorLength / 2);
  });
  drawn += ForEachTick(lo, hi, axes.Major, 0, MaxTicksPerSegment - drawn, [&](double v) {
    const float angle = TickAngle(place, *seg, v);
    DrawTick(run, place, angle, run.MajorLength);
    if (axes.HasLabels()) DrawLabel(run, place, axes, v, angle);
  });
  if (drawn > MaxTicksPerSegment && !run.LimitLogged) {
    run.LimitLogged = true;
    run.S.AddLog("Limit: more than " + std::to_string(MaxTicksPerSegment) +
                 " ticks in one segment; the rest were not drawn");
  }
}

}  // namespace

std::string AxisNumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (std::abs(value) < 1e-12) value = 0;  // no "-0" and no rounding dust
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return std::string(text, end);
}

void PlotSegmentTicks(Session& session, Canvas& canvas, std::span<const SegmentPlace> places) {
  if (places.empty()) return;
  // Major ticks a sixtieth of the picture's radius long, minor ones half that.
  const double R = std::min(session.Graph.OriX, session.Graph.OriY);
  TickRun run{session, canvas, ToFloat(std::max(4.0, std::round(R / 60.0)))};
  for (const SegmentPlace& place : places) TicksOf(run, place);
}

}  // namespace orbisk
