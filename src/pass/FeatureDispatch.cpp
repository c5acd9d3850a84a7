/*
 * Builds a table from type code to entry (range rule, canvas settings, drawing routine) once, and
 * runs one stored feature through it. DispatchFeature finds the feature by its indexes and names
 * it in the session's Drawing, so shapes drawn for it can be traced back. It then applies the
 * entry's range rule, the canvas settings and the routine, in that order. Slots gives a lookup by
 * code offset into Entries, which holds the rows in type order.
 */
#include "pass/FeatureDispatch.h"

#include "canvas/Canvas.h"
#include "model/Colour.h"
#include "model/FeatureFields.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureRoutines.h"
#include "pass/LabelsFeature.h"
#include "pass/PassProblems.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

// The drawing routine of each type; a type without one draws nothing.
struct TypeRoutine {
  std::int32_t Code;
  FeatureRoutine Draw;
};

// A type missing from this list gets a null routine from RoutineOf and so draws nothing.
constexpr TypeRoutine Routines[] = {
    {ITypeCopy, DrawCopyRequest},          {ITypeLine, DrawLineFeature},
    {ITypeMarker, DrawMarkerFeature},      {ITypeSegment, DrawFilledBlock},
    {ITypeText, DrawTextFeature},          {ITypeArc, DrawArcFeature},
    {ITypeRadius, DrawRadiusFeature},      {ITypeHeatMap, DrawHeatMapFeature},
    {ITypeBarSeries, DrawBarSeriesFeature}, {ITypeXYSeries, DrawXYSeriesFeature},
    {ITypeConnector, DrawConnectorFeature}, {ITypeTrack, DrawTrackFeature},
    {ITypeLegend, DrawLegendFeature},       {ITypeLabels, DrawLabelsFeature},
};

FeatureRoutine RoutineOf(std::int32_t code) {
  for (const TypeRoutine& r : Routines)
    if (r.Code == code) return r.Draw;
  return nullptr;
}

// The table: range rule and canvas settings from each type's row, and its
// routine.
FeatureTable MakeStandardTable() {
  FeatureTable t;
  const auto types = FeatureTypes();
  // Slots covers every code from the first row's code to the last row's, and codes between them
  // without a row keep -1. With rows at -1 and 13, FirstCode is -1, Slots has 15 entries and code
  // 5 sits at slot 6.
  t.FirstCode = types.front().Code;
  t.Slots.assign(static_cast<std::size_t>(types.back().Code - t.FirstCode + 1), -1);
  for (const FeatureType& type : types) {
    // The slot records the index the entry is about to receive.
    t.Slots[static_cast<std::size_t>(type.Code - t.FirstCode)] = static_cast<int>(t.Entries.size());
    t.Entries.push_back(
        {type.Code, type.Name, type.Range, type.Settings, RoutineOf(type.Code), type.OnTop});
  }
  return t;
}

int SlotOf(const FeatureTable& t, std::int32_t itype) {
  // The subtraction is done in 64 bits so a code near either end of the 32-bit range cannot
  // overflow, and anything outside the table gives -1.
  const std::int64_t slot = static_cast<std::int64_t>(itype) - t.FirstCode;
  if (slot < 0 || slot >= static_cast<std::int64_t>(t.Slots.size())) return -1;
  return t.Slots[static_cast<std::size_t>(slot)];
}

bool Clip(tIndicator& feature, const tSegment& segment) {
  // A feature lying wholly outside the segment's range is rejected, but touching ends still count.
  // With the segment at 10..50, a feature at 5..20 is cut to 10..20 and one at 60..70 is skipped.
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
    // The brush colour is set first and then replaced by a clear brush, so a ColourNone brush
    // fills nothing when the type asks for that.
    if (settings.ClearNoneBrush && feature.BColor == ColourNone) canvas.SetBrushClear();
  }
  if (settings.PenWidth) canvas.SetPenWidth(feature.PenWidth);
}

}  // namespace

const FeatureEntry* FeatureTable::Find(std::int32_t itype) const {
  const int slot = SlotOf(*this, itype);
  return slot < 0 ? nullptr : &Entries[static_cast<std::size_t>(slot)];
}

FeatureEntry* FeatureTable::Find(std::int32_t itype) {
  const int slot = SlotOf(*this, itype);
  return slot < 0 ? nullptr : &Entries[static_cast<std::size_t>(slot)];
}

const FeatureTable& StandardFeatureTable() {
  // Built on the first call; the language makes this initialisation happen once, even with several
  // threads.
  static const FeatureTable table = MakeStandardTable();
  return table;
}

bool PassesRangeRule(const FeatureEntry& entry, const FeatureCall& call) {
  // Segment and feature are looked up again from the indexes, so a call naming ones that do not
  // exist is skipped.
  tOrbisk& graph = call.TheSession.Graph;
  tSegment* segment = FindSegment(graph, call.Band, call.Segment);
  if (segment == nullptr) return false;
  tIndicator* feature = FindIndicator(*segment, call.Feature);
  if (feature == nullptr) return false;
  switch (entry.Range) {
    case RangeRule::None:
      return true;
    case RangeRule::InRange:
      // Only the start A1 is tested, so A2 may run past the segment.
      return segment->ADR1 <= feature->A1 && feature->A1 <= segment->ADR2;
    case RangeRule::Clip:
      return Clip(*feature, *segment);
    case RangeRule::CopyTarget: {
      const CopyFields copy = CopyRequestOf(*feature);
      return SegmentExists(graph, copy.TargetBand, copy.TargetSegment);
    }
  }
  return false;
}

void DispatchFeature(const FeatureTable& table, const FeatureCall& call) {
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  tIndicator* feature = segment != nullptr ? FindIndicator(*segment, call.Feature) : nullptr;
  if (feature == nullptr) return;
  const FeatureEntry* entry = table.Find(feature->IType);
  if (entry == nullptr || entry->Draw == nullptr) return;
  // While Drawing names this feature, a HitCanvas notes every shape drawn for it.
  call.TheSession.Drawing = {call.Band, call.Segment, call.Feature, feature->Source};
  // Kept before the rule runs because the clip rule may overwrite A1 and A2, and NoteRangeRule is
  // given the uncut values.
  const float a1 = feature->A1, a2 = feature->A2;
  // The range rule may write into the feature but never moves it.
  const bool passed = PassesRangeRule(*entry, call);
  NoteRangeRule(*entry, call, a1, a2, passed);
  if (!passed) return;
  // Settings come after the rule, so a skipped feature leaves the canvas pen and brush as they
  // were.
  ApplyCanvasSettings(entry->Settings, *feature, call.TheCanvas);
  entry->Draw(call);
  // Cleared so shapes drawn after this feature are not credited to it.
  call.TheSession.Drawing = {};
}

}  // namespace orbisk
