/*
 * Renders a session's graph onto a canvas in one pass. SetUp clears the canvas and derives the
 * radial layout, then each band's ring is drawn, and within it each segment's sector, grid and
 * in-turn features. Ticks, gathered labels and on-top features follow only after every band, so no
 * later ring covers them. The session's render frame is the state everything shares: DrawSegment
 * fills it for the current segment before its features are dispatched, and its outline-point
 * budget is drawn down by every PlotSegment call and checked at the end.
 */
#include "pass/OrbiskToBM.h"

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/Colour.h"
#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureDispatch.h"
#include "pass/LabelsFeature.h"
#include "pass/SegmentAxes.h"
#include "render/PolarGeometry.h"
#include "render/SegmentAccess.h"
#include "tracks/ConnectorRun.h"

namespace orbisk {
namespace {

constexpr Colour White = 0xFFFFFF;

// Locals of the pass that the feature routines and data tracks read.
struct PassLayout {
  // Radii in pixels; YRes is one hundredth of R, and both borders are given in those hundredths.
  // Example: OriX 400 and OriY 300 give R 300 and YRes 3; InBorder 10 gives YOff 30, OutBorder 5
  // gives Border 15, leaving AllBandHeight 255 for the bands.
  float YRes = 0, YOff = 0, Border = 0, AllBandHeight = 0;
};

struct BandLayout {
  // R1 and R2 are the ring's inner and outer pixel radii, dr its width after the outer spacer.
  float R1 = 0, R2 = 0, dr = 0;
};

// Steps 1 to 4. Every layout value is computed in double and kept as float.
PassLayout SetUp(Session& session, Canvas& canvas) {
  canvas.SetPenColor(White);
  canvas.SetBrushColor(White);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());

  const tOrbisk& graph = session.Graph;
  const std::int32_t R = std::min(graph.OriX, graph.OriY);
  // Checked before the division below; band and segment 0 mark the fault as the graph's own.
  if (graph.DR2 == graph.DR1)
    throw ArithmeticFault("the graph's data range has zero width (DR2 = DR1)", 0, 0);
  const double dataRange = static_cast<double>(graph.DR2) - graph.DR1;
  // Degrees per data unit; A1 0, A2 360, DR1 0 and DR2 1000 give 0.36.
  session.Frame.AngleRes = ToFloat((static_cast<double>(graph.A2) - graph.A1) / dataRange);

  PassLayout layout;
  layout.YRes = ToFloat(R / 100.0);
  layout.YOff = ToFloat(static_cast<double>(graph.InBorder) * layout.YRes);
  layout.Border = ToFloat(static_cast<double>(graph.OutBorder) * layout.YRes);
  layout.AllBandHeight = ToFloat(R - (static_cast<double>(layout.YOff) + layout.Border));
  return layout;
}

// Steps 5 to 8: the band's ring.
BandLayout DrawBand(Session& session, Canvas& canvas, const PassLayout& layout,
                    const tBands& band) {
  const tOrbisk& graph = session.Graph;
  BandLayout b;
  // The band's R1 and R2 are percentages of AllBandHeight above YOff, and OutSpacer takes a
  // percentage off the top. Example: YOff 30, height 255, R1 20, R2 60 give 81 and 183; OutSpacer
  // 10 leaves dr 91.8 and R2 172.8.
  b.R1 = ToFloat(layout.YOff + static_cast<double>(layout.AllBandHeight) * band.R1 / 100.0);
  const double outer = layout.YOff + static_cast<double>(layout.AllBandHeight) * band.R2 / 100.0;
  b.dr = ToFloat((outer - b.R1) / 100.0 * (100.0 - band.OutSpacer));
  b.R2 = ToFloat(static_cast<double>(b.R1) + b.dr);

  const double angleRes = session.Frame.AngleRes;
  // Rot is added only when drawing, so these stay relative to the graph's start.
  const double A1 = (static_cast<double>(graph.DR1) + band.A1) * angleRes;
  const double A2 = (static_cast<double>(graph.DR1) + band.A2) * angleRes;

  canvas.SetPenColor(band.PColor);
  canvas.SetPenWidth(band.PenWidth);
  canvas.SetBrushColor(band.BColor);
  PlotSegment(canvas, static_cast<float>(graph.OriX), static_cast<float>(graph.OriY), b.R1, b.R2,
              ToFloat(graph.Rot + A1), ToFloat(graph.Rot + A2), band.BColor,
              &session.Frame.OutlinePointsLeft);
  // Keeps the largest outer radius of any band drawn so far in this pass.
  session.Frame.RingsOuter = std::max(session.Frame.RingsOuter, b.R2);
  return b;
}

// Steps 9 to 13: the segment's sector and its render frame.
SegmentPlace DrawSegment(Session& session, Canvas& canvas, const BandLayout& b, std::int32_t i,
                         std::int32_t j) {
  const tOrbisk& graph = session.Graph;
  const tSegment& s = *FindSegment(graph, i, j);
  RenderFrame& frame = session.Frame;
  const double DR1 = graph.DR1;

  const double SA1 = (DR1 + s.A1) * frame.AngleRes;
  // RightBorder is cut from the segment's drawn width and clamped at zero so the sector never runs
  // backwards; A1 10, A2 50, RightBorder 5 give 35.
  double w = static_cast<double>(s.A2) - s.A1 - s.RightBorder;
  if (w < 0) w = 0;
  const double SA2 = (DR1 + s.A1 + w) * frame.AngleRes;

  // Set before any feature of this segment runs, since the routines read the current position from
  // the frame.
  frame.Band = i;
  frame.Segment = j;
  frame.Feature = 0;
  frame.SR1 = ToFloat(b.R1 + b.dr / 100.0 * (DR1 + s.R1));
  const float SR2 = ToFloat(b.R1 + b.dr / 100.0 * (DR1 + s.R2));

  canvas.SetPenColor(s.PColor);
  canvas.SetBrushColor(s.BColor);
  canvas.SetPenWidth(s.PenWidth);
  PlotSegment(canvas, static_cast<float>(graph.OriX), static_cast<float>(graph.OriY), frame.SR1,
              SR2, ToFloat(graph.Rot + SA1), ToFloat(graph.Rot + SA2), s.BColor,
              &frame.OutlinePointsLeft);

  frame.DY = ToFloat(static_cast<double>(SR2) - frame.SR1);
  frame.SDR = ToFloat(static_cast<double>(s.RDR2) - s.RDR1);
  // Degrees per segment angle data unit; the spacer is included so the data range spans the full
  // A2 - A1 width and the last RightBorder units fall in the gap.
  const double angleRange = static_cast<double>(s.ADR2) - s.ADR1 + s.RightBorder;
  if (angleRange == 0)
    throw ArithmeticFault(
        "the segment's angle data range plus its right spacer has zero width "
        "(ADR2 - ADR1 + RightBorder = 0)",
        i, j);
  frame.SegmentAngleRes =
      ToFloat((static_cast<double>(s.A2) - s.A1) * frame.AngleRes / angleRange);
  // Absolute angles are kept so that ticks and the grid can be placed later without recomputing.
  return {i, j, frame.SR1, SR2, ToFloat(graph.Rot + SA1), ToFloat(graph.Rot + SA2),
          SegmentAngleMap(session, i, j)};
}

bool IsOnTop(const FeatureTable& features, const tIndicator& feature) {
  const FeatureEntry* entry = features.Find(feature.IType);
  // A type missing from the table counts as drawn in turn.
  return entry != nullptr && entry->OnTop;
}

// Steps 14 and 15 for every feature of segment (i, j) that is drawn in its
// turn (onTop false) or after everything (onTop true). Everything is fetched
// by index on each step: a copy request may replace this segment's storage.
void DrawFeatures(Session& session, Canvas& canvas, const FeatureTable& features, std::int32_t i,
                  std::int32_t j, LabelLayer& labels, ConnectorRun* connectors = nullptr,
                  bool onTop = false) {
  for (std::int32_t k = 1;; ++k) {
    tSegment* segment = FindSegment(session.Graph, i, j);
    if (segment == nullptr) break;
    const tIndicator* feature = FindIndicator(*segment, k);
    if (feature == nullptr) break;
    if (IsOnTop(features, *feature) != onTop) continue;
    session.Frame.Feature = k;
    canvas.SetPenWidth(feature->PenWidth);
    DispatchFeature(features, FeatureCall{session, canvas, i, j, k, &labels, connectors});
  }
  // No feature is current once the segment is done.
  session.Frame.Feature = 0;
}

// Legends come last, after the labels too, so that nothing is drawn over
// them; the render frame still describes the last segment drawn.
void DrawOnTop(Session& session, Canvas& canvas, const FeatureTable& features,
               LabelLayer& labels) {
  // No connector run is passed, so on-top features get none.
  for (std::int32_t i = 1; i <= session.Graph.BandNum; ++i)
    for (std::int32_t j = 1; SegmentExists(session.Graph, i, j); ++j)
      DrawFeatures(session, canvas, features, i, j, labels, nullptr, true);
}

}  // namespace

void OrbiskToBM(Session& session, Canvas& canvas) {
  OrbiskToBM(session, canvas, StandardFeatureTable());
}

void OrbiskToBM(Session& session, Canvas& canvas, const FeatureTable& features) {
  // Reset per pass; drawing calls lower it, and below zero it reports the overrun at the end.
  session.Frame.OutlinePointsLeft = MaxOutlinePointsPerPass;
  session.Frame.RingsOuter = 0;
  const PassLayout layout = SetUp(session, canvas);
  std::vector<SegmentPlace> ticked;  // drawn last, so that no later ring hides them
  LabelLayer labels;
  ConnectorRun connectors;
  for (std::int32_t i = 1; i <= session.Graph.BandNum; ++i) {
    // Bands is indexed from 1, so a BandNum larger than the stored bands stops the loop instead of
    // reading past the vector.
    if (static_cast<std::size_t>(i) >= session.Graph.Bands.size()) break;
    const BandLayout b = DrawBand(session, canvas, layout, session.Graph.Bands[i]);
    for (std::int32_t j = 1; SegmentExists(session.Graph, i, j); ++j) {
      const SegmentPlace place = DrawSegment(session, canvas, b, i, j);
      const tSegmentAxes& axes = FindSegment(session.Graph, i, j)->Axes.Get();
      if (axes.HasTicks()) ticked.push_back(place);
      // Drawn before the segment's features so they lie over its arcs.
      if (axes.HasGrid()) PlotSegmentGrid(session, canvas, features, place);
      DrawFeatures(session, canvas, features, i, j, labels, &connectors);
    }
  }
  PlotSegmentTicks(session, canvas, ticked);
  // Labels go on top of every ring, sector and tick, so that nothing hides them.
  PlotLabelLayer(canvas, labels, session.Log);
  // After the labels, so on-top features are not covered by them.
  DrawOnTop(session, canvas, features, labels);
  if (session.Frame.OutlinePointsLeft < 0) {
    session.AddLog("Limit: more than " + std::to_string(MaxOutlinePointsPerPass) +
                   " outline points in one render; the rest was drawn with straight edges");
  }
}

}  // namespace orbisk
