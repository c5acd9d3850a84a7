#include "pass/FeatureRoutines.h"

#include "canvas/Canvas.h"
#include "model/FeatureFields.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureDispatch.h"
#include "pass/LinePoints.h"
#include "render/PlotMarker.h"
#include "render/PlotText.h"
#include "render/PolarGeometry.h"
#include "render/SegmentAccess.h"
#include "tracks/BarSeries.h"
#include "tracks/ConnectorRun.h"
#include "tracks/HeatMap.h"
#include "tracks/Legend.h"
#include "tracks/PlotConnector.h"
#include "tracks/PlotTrack.h"
#include "tracks/PlotLineSeries.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

// The feature a call names; null only when a routine is called outside the
// dispatch with indexes that do not exist.
const tIndicator* FeatureOf(const FeatureCall& call) {
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  return segment != nullptr ? FindIndicator(*segment, call.Feature) : nullptr;
}

float Angle(const FeatureCall& call, float value) {
  return CompAngle(call.TheSession, call.Band, call.Segment, value);
}

float Radius(const FeatureCall& call, float value) {
  return CompRadius(call.TheSession, call.Band, call.Segment, value);
}

float OriX(const FeatureCall& call) { return static_cast<float>(call.TheSession.Graph.OriX); }
float OriY(const FeatureCall& call) { return static_cast<float>(call.TheSession.Graph.OriY); }

// What a data track is handed: the pass has just set the canvas pen and
// brush from the feature, and the canvas cannot be asked for them.
TrackCall TrackCallOf(const FeatureCall& call, const tIndicator& f) {
  const tOrbisk& graph = call.TheSession.Graph;
  return TrackCall{call.TheSession, call.TheCanvas, graph.OriX, graph.OriY, call.Band,
                   call.Segment, call.Feature, f.PColor, f.BColor, f.PenWidth};
}

}  // namespace

void DrawCopyRequest(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const CopyFields copy = CopyRequestOf(*f);
  const std::int32_t band = copy.TargetBand;
  const std::int32_t segment = copy.TargetSegment;
  // Checked again so that the routine is safe whatever range rule it is paired with.
  tOrbisk& graph = call.TheSession.Graph;
  if (!SegmentExists(graph, band, segment)) return;
  // This may replace the feature storage of the target, which can be the
  // segment being drawn: nothing here is used after the copy.
  graph.CopySegment(call.Band, call.Segment, band, segment);
}

void DrawLineFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  PlotLinePoints(call.TheCanvas, call.TheSession, call.Band, call.Segment, OriX(call), OriY(call),
                 LinePointsOf(*f));
}

void DrawMarkerFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const MarkerFields m = MarkerOf(*f);
  const float radius = Radius(call, m.Radius);
  const float angle = Angle(call, m.Angle);
  PlotMarker(call.TheCanvas, OriX(call), OriY(call), radius, 0, angle, m.HalfSize, m.Symbol);
}

void DrawFilledBlock(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const FilledBlockFields b = FilledBlockOf(*f);
  const float r1 = Radius(call, b.InnerRadius);
  const float r2 = Radius(call, b.OuterRadius);
  const float a1 = Angle(call, b.StartAngle);
  const float a2 = Angle(call, b.EndAngle);
  PlotSegment(call.TheCanvas, OriX(call), OriY(call), r1, r2, a1, a2, f->BColor,
              &call.TheSession.Frame.OutlinePointsLeft);
}

void DrawTextFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const TextFields t = TextOf(*f);
  const float angle = Angle(call, t.Angle);
  const float radius = Radius(call, t.Radius);
  PlotText(call.TheCanvas, TextHorizontal, OriX(call), OriY(call), angle, radius, t.FontAndText,
           call.TheSession.Log);
}

void DrawArcFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const ArcFields arc = ArcOf(*f);
  const float r = Radius(call, arc.Radius);
  const float a1 = Angle(call, arc.StartAngle);
  const float a2 = Angle(call, arc.EndAngle);
  PlotSegment(call.TheCanvas, OriX(call), OriY(call), r, r, a1, a2, f->BColor,
              &call.TheSession.Frame.OutlinePointsLeft);
}

void DrawRadiusFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  const RadiusLineFields l = RadiusLineOf(*f);
  const float r1 = Radius(call, l.InnerRadius);
  const float r2 = Radius(call, l.OuterRadius);
  const float a = Angle(call, l.Angle);
  PlotSegment(call.TheCanvas, OriX(call), OriY(call), r1, r2, a, a, f->BColor,
              &call.TheSession.Frame.OutlinePointsLeft);
}

// The data tracks take (canvas, OriX, OriY as integers, band, segment,
// feature index, List) and the session for the render frame; they may
// overwrite the frame and the segment's ranges for the rest of the segment.
void DrawHeatMapFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  PlotHeatMap(TrackCallOf(call, *f), f->List);
}

void DrawBarSeriesFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  PlotBarSeries(TrackCallOf(call, *f), f->List);
}

void DrawXYSeriesFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  PlotLineSeries(TrackCallOf(call, *f), ListOf(*f));
}

void DrawConnectorFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  if (call.Connectors != nullptr) return call.Connectors->Draw(TrackCallOf(call, *f), ListOf(*f));
  PlotConnector(TrackCallOf(call, *f), ListOf(*f));
}

void DrawTrackFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  PlotTrack(TrackCallOf(call, *f), f->List, f->Name);
}

// A legend without entries of its own shows those the series bring.
void DrawLegendFeature(const FeatureCall& call) {
  const tIndicator* f = FeatureOf(call);
  if (f == nullptr) return;
  LegendBlock legend = ReadLegend(f->List);
  if (legend.Items.empty()) legend.Items = SeriesLegendItems(call.TheSession);
  PlotLegend(call.TheSession, call.TheCanvas, f->Name, legend);
}

}  // namespace orbisk
