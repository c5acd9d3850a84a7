#pragma once
// The dispatch of stored features by type code: for each
// code its range rule and the canvas settings made before drawing (both from
// the type's row, model/FeatureTypes.cpp), and the routine that draws it
// (FeatureRoutines.cpp). The render pass only walks the features and asks
// this table.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/FeatureTypes.h"

namespace orbisk {

class Canvas;
class ConnectorRun;
struct LabelLayer;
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
  // Where the labels features of the pass gather their labels, which the
  // pass draws after every band; null: labels are not drawn.
  LabelLayer* Labels = nullptr;
  // Where the pass's connectors are computed ahead in runs; null: one by one.
  ConnectorRun* Connectors = nullptr;
};

using FeatureRoutine = void (*)(const FeatureCall& call);

struct FeatureEntry {
  std::int32_t IType = 0;
  std::string_view Name;
  RangeRule Range = RangeRule::None;
  CanvasSettings Settings;
  FeatureRoutine Draw = nullptr;  // null: the type draws nothing
  bool OnTop = false;             // drawn after every band and segment
};

// One entry per type row. Tests may copy the standard table and replace
// routines to watch the dispatch.
struct FeatureTable {
  std::vector<FeatureEntry> Entries;
  std::vector<int> Slots;  // entry index by code - FirstCode; -1 for none
  std::int32_t FirstCode = 0;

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
