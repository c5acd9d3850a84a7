#include "pass/FeatureDispatch.h"

#include "canvas/Canvas.h"
#include "model/Colour.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureRoutines.h"
#include "pass/PassProblems.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

// Slot of a type code in the table: -1 first, then 1..11.
int SlotOf(std::int32_t itype) {
  if (itype == ITypeCopy) return 0;
  if (itype >= ITypeLine && itype <= ITypeConnector) return itype;
  if (itype == ITypeTrack) return 12;
  return -1;
}

constexpr CanvasSettings NoSettings{};
constexpr CanvasSettings Pen{.PenColor = true};
constexpr CanvasSettings PenAndWidth{.PenColor = true, .PenWidth = true};
constexpr CanvasSettings PenAndBrush{.PenColor = true, .BrushColor = true};
constexpr CanvasSettings MarkerBrush{.PenColor = true, .BrushColor = true, .ClearNoneBrush = true};
constexpr CanvasSettings BlockBrush{.PenColor = true, .BrushColor = true, .PenWidth = true};

// The table: range rule, canvas settings and routine per type code.
FeatureTable MakeStandardTable() {
  FeatureTable t;
  t.Entries = {{
      {ITypeCopy, "copy request", RangeRule::CopyTarget, NoSettings, DrawCopyRequest},
      {ITypeLine, "line", RangeRule::None, Pen, DrawLineFeature},
      {ITypeMarker, "marker", RangeRule::InRange, MarkerBrush, DrawMarkerFeature},
      {ITypeSegment, "segment", RangeRule::Clip, BlockBrush, DrawFilledBlock},
      {ITypeMarkerError, "marker/error", RangeRule::None, NoSettings, nullptr},
      {ITypeText, "text", RangeRule::None, NoSettings, DrawTextFeature},
      {ITypeArc, "arc", RangeRule::Clip, PenAndWidth, DrawArcFeature},
      {ITypeRadius, "radius", RangeRule::Clip, PenAndWidth, DrawRadiusFeature},
      {ITypeHeatMap, "heatmap", RangeRule::None, Pen, DrawHeatMapFeature},
      {ITypeBarSeries, "barseries", RangeRule::None, PenAndBrush, DrawBarSeriesFeature},
      {ITypeXYSeries, "xyseries", RangeRule::None, PenAndBrush, DrawXYSeriesFeature},
      {ITypeConnector, "connector", RangeRule::None, PenAndBrush, DrawConnectorFeature},
      {ITypeTrack, "track", RangeRule::None, BlockBrush, DrawTrackFeature},
  }};
  return t;
}

bool Clip(tIndicator& feature, const tSegment& segment) {
  if (feature.A1 > segment.ADR2 || feature.A2 < segment.ADR1) return false;
  if (feature.A1 < segment.ADR1) feature.A1 = segment.ADR1;
  if (feature.A2 > segment.ADR2) feature.A2 = segment.ADR2;
  return true;
}

void ApplyCanvasSettings(const CanvasSettings& settings, const tIndicator& feature,
                         Canvas& canvas) {
  if (settings.PenColor) canvas.SetPenColor(feature.PColor);
  if (settings.BrushColor) {
    canvas.SetBrushColor(feature.BColor);
    if (settings.ClearNoneBrush && feature.BColor == ColourNone) canvas.SetBrushClear();
  }
  if (settings.PenWidth) canvas.SetPenWidth(feature.PenWidth);
}

}  // namespace

const FeatureEntry* FeatureTable::Find(std::int32_t itype) const {
  const int slot = SlotOf(itype);
  return slot < 0 ? nullptr : &Entries[static_cast<std::size_t>(slot)];
}

FeatureEntry* FeatureTable::Find(std::int32_t itype) {
  const int slot = SlotOf(itype);
  return slot < 0 ? nullptr : &Entries[static_cast<std::size_t>(slot)];
}

const FeatureTable& StandardFeatureTable() {
  static const FeatureTable table = MakeStandardTable();
  return table;
}

bool PassesRangeRule(const FeatureEntry& entry, const FeatureCall& call) {
  tOrbisk& graph = call.TheSession.Graph;
  tSegment* segment = FindSegment(graph, call.Band, call.Segment);
  if (segment == nullptr) return false;
  tIndicator* feature = FindIndicator(*segment, call.Feature);
  if (feature == nullptr) return false;
  switch (entry.Range) {
    case RangeRule::None:
      return true;
    case RangeRule::InRange:
      return segment->ADR1 <= feature->A1 && feature->A1 <= segment->ADR2;
    case RangeRule::Clip:
      return Clip(*feature, *segment);
    case RangeRule::CopyTarget:
      return SegmentExists(graph, RoundToInt(feature->A1), RoundToInt(feature->A2));
  }
  return false;
}

void DispatchFeature(const FeatureTable& table, const FeatureCall& call) {
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  tIndicator* feature = segment != nullptr ? FindIndicator(*segment, call.Feature) : nullptr;
  if (feature == nullptr) return;
  const FeatureEntry* entry = table.Find(feature->IType);
  if (entry == nullptr || entry->Draw == nullptr) return;
  call.TheSession.Drawing = {call.Band, call.Segment, call.Feature, feature->Source};
  const float a1 = feature->A1, a2 = feature->A2;
  // The range rule may write into the feature but never moves it.
  const bool passed = PassesRangeRule(*entry, call);
  NoteRangeRule(*entry, call, a1, a2, passed);
  if (!passed) return;
  ApplyCanvasSettings(entry->Settings, *feature, call.TheCanvas);
  entry->Draw(call);
  call.TheSession.Drawing = {};
}

}  // namespace orbisk
