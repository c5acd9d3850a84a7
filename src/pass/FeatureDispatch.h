#pragma once
// The dispatch of stored features by type code: for each
// code its range rule, the canvas settings made before drawing, and the
// routine that draws it. The render pass only walks the features and asks
// this table; routines of later work plug in here (FeatureRoutines.cpp)
// without touching the pass.
#include <array>
#include <cstdint>

namespace orbisk {

class Canvas;
struct Session;

// What a feature routine is handed: indexes, never references into the
// model, because a copy request may replace a segment's feature storage
// during the pass.
struct FeatureCall {
  Session& TheSession;
  Canvas& TheCanvas;
  std::int32_t Band = 0;
  std::int32_t Segment = 0;
  std::int32_t Feature = 0;
};

using FeatureRoutine = void (*)(const FeatureCall& call);

enum class RangeRule {
  None,        // drawn whatever its values
  InRange,     // skipped unless ADR1 <= A1 <= ADR2; nothing is changed
  Clip,        // skipped when wholly outside ADR1..ADR2, else cut to it and the
               // cut values written back into the stored feature
  CopyTarget,  // skipped unless band Round(A1), segment Round(A2) exists now
};

struct CanvasSettings {
  bool PenColor = false;        // pen colour = feature PColor
  bool BrushColor = false;      // brush colour = feature BColor (solid)
  bool ClearNoneBrush = false;  // then brush style clear if BColor is none
  bool PenWidth = false;        // pen width = feature PenWidth
};

struct FeatureEntry {
  std::int32_t IType = 0;
  const char* Name = "";
  RangeRule Range = RangeRule::None;
  CanvasSettings Settings;
  FeatureRoutine Draw = nullptr;  // null: the type draws nothing
};

// One entry per type code -1, 1..11. Tests may copy the standard table and
// replace routines to watch the dispatch.
struct FeatureTable {
  std::array<FeatureEntry, 13> Entries{};

  // The entry of a type code, or null for a code without one.
  const FeatureEntry* Find(std::int32_t itype) const;
  FeatureEntry* Find(std::int32_t itype);
};

const FeatureTable& StandardFeatureTable();

// The range rule of the entry for the feature the call names; false means
// the feature is skipped. The clip rule writes the cut angles back.
bool PassesRangeRule(const FeatureEntry& entry, const FeatureCall& call);

// Step 15 for one feature: range rule, canvas settings, routine. Codes
// without an entry and entries without a routine draw nothing.
void DispatchFeature(const FeatureTable& table, const FeatureCall& call);

}  // namespace orbisk
