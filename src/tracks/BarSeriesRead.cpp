#include <array>
#include <utility>

#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "tracks/BarSeries.h"
#include "tracks/BlockText.h"
#include "tracks/SimulateData.h"

namespace orbisk {
namespace {

using List = BarSeriesKeys::List;

// The "type" values, compared exactly; "r" means the same as "y".
bool ReadLayout(std::string_view value, BarLayout& layout) {
  static constexpr std::array<std::pair<std::string_view, BarLayout>, 8> Layouts{{
      {"y", BarLayout::Y},
      {"r", BarLayout::Y},
      {"y,error", BarLayout::YError},
      {"r,error", BarLayout::YError},
      {"y,color", BarLayout::YColor},
      {"r,color", BarLayout::YColor},
      {"y,error,color", BarLayout::YErrorColor},
      {"r,error,color", BarLayout::YErrorColor},
  }};
  for (const auto& [word, which] : Layouts) {
    if (value == word) {
      layout = which;
      return true;
    }
  }
  return false;
}

void ReadPair(std::string_view value, float& min, float& max) {
  min = ReadItemNumber(GetArgument(value, ","));
  max = ReadItemNumber(value);
}

// A later line of the same key replaces the list; an empty value leaves it
// absent.
void SetList(List& list, std::string_view value) {
  list.Present = !value.empty();
  list.Text.assign(value);
}

void SetDataList(Session& session, List& list, std::string_view value) {
  if (!IsSimulation(value)) return SetList(list, value);
  list.Present = true;
  list.Text = SimulateData(session, value);
}

void AddDataLine(BarSeriesKeys& keys, std::string_view key) {
  if (!keys.DataLines.empty()) keys.DataLines += ';';
  keys.DataLines.append(key);
}

// Keys whose value is a list: the key, the slot, whether it may be
// simulated, whether it switches box whiskers on.
struct ListKey {
  std::string_view Name;
  List BarSeriesKeys::*Slot;
  bool Simulated;
  bool Whisker;
};

constexpr std::array<ListKey, 10> ListKeys{{
    {"ydata", &BarSeriesKeys::YData, true, false},
    {"ydata2", &BarSeriesKeys::YData2, true, false},
    {"yerror", &BarSeriesKeys::YError, true, false},
    {"yerror2", &BarSeriesKeys::YError2, true, false},
    {"whisker1", &BarSeriesKeys::YError, true, true},
    {"whisker2", &BarSeriesKeys::YError2, true, true},
    {"colors", &BarSeriesKeys::Colors, false, false},
    {"brushcolors", &BarSeriesKeys::BrushColors, false, false},
    {"pencolors", &BarSeriesKeys::PenColors, false, false},
    {"names", &BarSeriesKeys::Names, false, false},
}};

bool ReadListKey(Session& session, BarSeriesKeys& keys, std::string_view key,
                 std::string_view value) {
  for (const ListKey& entry : ListKeys) {
    if (key != entry.Name) continue;
    List& list = keys.*entry.Slot;
    if (entry.Simulated) SetDataList(session, list, value); else SetList(list, value);
    if (entry.Whisker) keys.BoxWhisker = true;
    return true;
  }
  return false;
}

// The single-value keys; false for a key that is none of them.
bool ReadSettingKey(BarSeriesKeys& keys, std::string_view key, std::string_view value,
                    tSegment* segment) {
  if (key == "barspacer") {
    keys.BarSpacer = ReadItemNumber(value);
  } else if (key == "yscale") {
    ReadPair(value, keys.Min, keys.Max);
  } else if (key == "type") {
    return ReadLayout(value, keys.Layout);
  } else if (key == "rscale") {
    float min = 0, max = 0;
    ReadPair(value, min, max);
    if (segment != nullptr) {
      segment->RDR1 = min;
      segment->RDR2 = max;
    }
  } else if (key == "error.color") {
    keys.Ecolor = ValueToColor(value);
  } else if (key == "error.width") {
    keys.ewidth = ReadInt(value);
  } else {
    return false;
  }
  return true;
}

}  // namespace

BarSeriesKeys ReadBarSeriesKeys(Session& session, std::string_view text, tSegment* segment) {
  BarSeriesKeys keys;
  BlockLines lines(text);
  std::string_view line;
  std::string buffer;
  while (lines.Next(line)) {
    const KeyValue kv = SplitKeyValue(line);
    const std::string_view key = LowerKey(kv.Key, buffer);
    if (ReadSettingKey(keys, key, kv.Value, segment)) continue;
    if (ReadListKey(session, keys, key, kv.Value)) continue;
    if (StartsWith(key, "//") || key == "legend") continue;  // the legend reads its own line
    AddDataLine(keys, key);  // an unrecognised "type" value adds the word "type"
  }
  return keys;
}

}  // namespace orbisk
