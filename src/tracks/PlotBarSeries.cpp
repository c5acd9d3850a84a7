/*
 * Draws a bar series into one segment. The keys and entries come from the bar-series reader, and
 * their scale is written into the segment's radial data range. Each entry then gets its error bars
 * and a filled bar in its own equal angular slot. BarFrame carries the call, the keys, the
 * segment's data ranges and the bar width to the drawing helpers. StoreScale runs before any
 * drawing, so every radius is taken against the new range.
 */
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"
#include "tracks/BarSeries.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

// Where the bars go and how the error bars look.
struct BarFrame {
  const TrackCall& Call;
  const BarSeriesKeys& Keys;
  double ADR1 = 0, ADR2 = 0;
  // Taken after StoreScale, so this is the scale's maximum, and bar names are placed two pixels
  // beyond it.
  float RDR2 = 0;
  double adw = 0;  // bar width, angle data units
};

// One error bar: a radial stem at the bar's centre from `from` to `to`,
// then a cap half a bar wide at `to`.
void DrawWhisker(const BarFrame& f, double centre, double from, double to) {
  const float stemAngle = TrackAngle(f.Call, centre);
  const float end = TrackRadius(f.Call, to);
  TrackSegment(f.Call, TrackRadius(f.Call, from), end, stemAngle, stemAngle);
  // The cap spans the centre plus and minus a quarter of the bar width, half a bar in all.
  TrackSegment(f.Call, end, end, TrackAngle(f.Call, centre + f.adw * 0.25),
               TrackAngle(f.Call, centre - f.adw * 0.25));
}

void DrawErrorBars(const BarFrame& f, const tBarEntry& e, double x) {
  if (e.error == 0 && e.error2 == 0) return;
  Canvas& canvas = f.Call.TheCanvas;
  canvas.SetPenColor(f.Keys.Ecolor);
  canvas.SetPenWidth(f.Keys.ewidth);
  const double c = x + f.adw * 0.5;
  const bool box = f.Keys.BoxWhisker;
  // A bar from zero (y2 of 0) gets one whisker; for example, y -2 with error 0.5 runs from -2 to
  // -2.5, and y 2 runs from 2 to 2.5.
  if (e.y2 == 0) {
    // Away from zero: below a negative bar, above a positive one.
    DrawWhisker(f, c, e.y, e.y < 0 ? static_cast<double>(e.y) - e.error
                                    : static_cast<double>(e.y) + e.error);
    return;
  }
  // A bar from y to y2 gets error below y and error2 above y2. With BoxWhisker the errors are the
  // whisker ends themselves, so y 1 with error 0.2 runs from 1 to 0.2 rather than to 0.8.
  if (e.error != 0) DrawWhisker(f, c, e.y, box ? e.error : static_cast<double>(e.y) - e.error);
  if (e.error2 != 0)
    DrawWhisker(f, c, e.y2, box ? e.error2 : static_cast<double>(e.y2) + e.error2);
}

void DrawBar(const BarFrame& f, const tBarEntry& e, double x) {
  Canvas& canvas = f.Call.TheCanvas;
  canvas.SetPenColor(e.pColor);
  canvas.SetBrushColor(e.bColor);
  canvas.SetPenWidth(f.Call.PenWidth);
  // With y2 of 0 the bar runs from 0 to y; otherwise it runs from y to y2.
  const float inner = TrackRadius(f.Call, e.y2 == 0 ? 0.0f : e.y);
  const float outer = TrackRadius(f.Call, e.y2 == 0 ? e.y : e.y2);
  TrackSegment(f.Call, inner, outer, TrackAngle(f.Call, x), TrackAngle(f.Call, x + f.adw));
  if (!e.Name.empty()) {
    TrackText(f.Call, TextRadial, TrackAngle(f.Call, x + f.adw * 0.5),
              TrackRadius(f.Call, f.RDR2) + 2.0f, e.Name);
  }
}

void DrawZeroLine(const BarFrame& f, const BarScale& scale) {
  // Only a scale that strictly spans zero gets the zero arc across the segment's full angle range.
  if (!(scale.Min < 0 && scale.Max > 0)) return;
  Canvas& canvas = f.Call.TheCanvas;
  canvas.SetPenColor(f.Keys.Ecolor);
  canvas.SetPenWidth(f.Keys.ewidth);
  const float r = TrackRadius(f.Call, 0.0);
  TrackSegment(f.Call, r, r, TrackAngle(f.Call, f.ADR1), TrackAngle(f.Call, f.ADR2));
}

// Writes the scale into the segment's radial data range and the frame;
// features drawn later in the segment map with it.
void StoreScale(const TrackCall& call, tSegment& segment, const BarScale& scale) {
  segment.RDR1 = scale.Min;
  segment.RDR2 = scale.Max;
  call.TheSession.Frame.SDR = ToFloat(static_cast<double>(scale.Max) - scale.Min);
  // Equal ends are refused, and the message tells all-zero data (Min of 0) from data that is
  // merely all equal.
  if (call.TheSession.Frame.SDR == 0.0f) {
    throw ArithmeticFault("the bar series' scale has zero width (every value and error is " +
                              std::string(scale.Min == 0 ? "0)" : "the same)"),
                          call.Band, call.Segment, call.Feature);
  }
}

}  // namespace

void PlotBarSeries(const TrackCall& call, std::string_view Text) {
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  // With no such segment, or no entries, the function returns before anything is stored or drawn.
  if (segment == nullptr) return;
  const BarSeriesKeys keys = ReadBarSeriesKeys(call.TheSession, Text, segment);
  std::vector<tBarEntry> entries =
      BuildBarEntries(keys, call.PenColor, call.BrushColor, call.PenWidth);
  if (entries.empty()) return;
  const BarScale scale = ScaleBarEntries(keys, entries);
  StoreScale(call, *segment, scale);

  BarFrame f{call, keys, segment->ADR1, segment->ADR2, segment->RDR2};
  DrawZeroLine(f, scale);
  // Each entry gets an equal slot. For example, range 0..100 with 4 entries and BarSpacer 0.2
  // gives slot 25 and bar 20, so the bars run 2..22, 27..47 and on to 77..97.
  const double ads = (f.ADR2 - f.ADR1) / static_cast<double>(entries.size());
  f.adw = ads * (1.0 - keys.BarSpacer);
  double x = f.ADR1 + f.adw * keys.BarSpacer * 0.5;
  std::int32_t column = 0;
  for (const tBarEntry& e : entries) {
    // Records each value in row 1 of the drawing table, in columns 1..n in bar order.
    call.TheSession.Drawing.SetItem(1, ++column, e.y);
    // Error bars are drawn first, so the bar is painted over any part of them it covers.
    DrawErrorBars(f, e, x);
    DrawBar(f, e, x);
    x += ads;
  }
  // DrawBar left each entry's colours set, so the call's own colours are put back for what
  // follows.
  call.TheCanvas.SetPenColor(call.PenColor);
  call.TheCanvas.SetBrushColor(call.BrushColor);
}

}  // namespace orbisk
