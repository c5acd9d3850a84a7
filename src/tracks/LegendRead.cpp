// Reading a legend block, and the entries series bring with "legend=".
#include <tuple>
#include <utility>

#include "model/FeatureTypes.h"
#include "model/NumberText.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "tracks/BlockText.h"
#include "tracks/HeatMap.h"
#include "tracks/Legend.h"
#include "tracks/TrackSettings.h"

namespace orbisk {
namespace {

// "COLOUR,TEXT"; a colour in "rgb(...)" keeps its commas.
LegendItem EntryOf(std::string_view value) {
  LegendItem item;
  item.Colours.push_back(ValueToColor(TrimBlanks(GetListItem(value, ','))));
  item.Text = TrimBlanks(value);
  return item;
}

// "C1,C2,...;MIN;MAX", optionally ";TEXT".
LegendItem ColourBarOf(std::string_view value) {
  LegendItem item;
  item.What = LegendItem::ColourBar;
  item.Colours = ReadColourList(GetArgument(value, ";"));
  item.Low = TrimBlanks(GetArgument(value, ";"));
  item.High = TrimBlanks(GetArgument(value, ";"));
  item.Text = TrimBlanks(value);
  return item;
}

LegendPlace PlaceOf(std::string_view value) {
  static constexpr std::pair<std::string_view, LegendCorner> Corners[] = {
      {"topleft", LegendCorner::TopLeft},
      {"topright", LegendCorner::TopRight},
      {"bottomleft", LegendCorner::BottomLeft},
      {"bottomright", LegendCorner::BottomRight}};
  LegendPlace place;
  const std::string word = LowerAscii(TrimBlanks(value));
  for (const auto& [name, corner] : Corners)
    if (word == name) place.Corner = corner;
  if (word.find(',') != std::string::npos) {
    std::string_view xy = word;
    place.Corner = LegendCorner::At;
    place.X = ReadInt(GetArgument(xy, ","));
    place.Y = ReadInt(xy);
  }
  return place;
}

// A heat map: its palette (low, middle, high) from the low to the high end
// of its scale, as the cells are coloured.
bool HeatMapItem(const tIndicator& feature, LegendItem& item) {
  HeatMapColours scale;
  Colour low = MakeColour(0, 255, 0), middle = 0, high = MakeColour(255, 0, 0);
  bool hasLegend = false;
  BlockLines lines(feature.List);
  std::string_view line;
  while (lines.Next(line)) {
    const KeyValue kv = SplitKeyValue(line);
    std::string_view value = kv.Value;
    if (kv.Key == "LEGEND") {
      item.Text = TrimBlanks(value);
      hasLegend = true;
    } else if (kv.Key == "PAL") {
      low = ValueToColor(GetListItem(value, ','));
      middle = ValueToColor(GetListItem(value, ','));
      high = ValueToColor(GetListItem(value, ','));
    } else if (kv.Key == "SCA") {
      const float min = ReadItemNumber(GetArgument(value, ","));
      scale.SetScale(min, ReadItemNumber(value));
    }
  }
  item.What = LegendItem::ColourBar;
  item.Colours = {low, middle, high};
  item.Low = NumberText(scale.Min);
  item.High = NumberText(scale.Max);
  return hasLegend;
}

// The "legend=" text of a series block, if it has one (the last one counts).
bool LegendText(const tIndicator& feature, std::string& text) {
  bool found = false;
  ForEachBlockKey(ListOf(feature), [&](std::string_view key, std::string_view value) {
    if (key == "legend") {
      text = TrimBlanks(value);
      found = true;
    }
    return true;
  });
  return found;
}

// Bars: filled with the brush and framed with the pen they are drawn with.
bool BarSeriesItem(const tIndicator& feature, LegendItem& item) {
  item.Colours = {feature.BColor};
  item.Outline = feature.PColor;
  return LegendText(feature, item.Text);
}

// Lines: the pen colour they are drawn in.
bool XYSeriesItem(const tIndicator& feature, LegendItem& item) {
  item.Colours = {feature.PColor};
  item.Outline = feature.PColor;
  return LegendText(feature, item.Text);
}

// A genome plot repeats a series once per chromosome: the same entry is
// shown once.
bool SameItem(const LegendItem& a, const LegendItem& b) {
  return std::tie(a.What, a.Colours, a.Outline, a.Low, a.High, a.Text) ==
         std::tie(b.What, b.Colours, b.Outline, b.Low, b.High, b.Text);
}

void AddOnce(std::vector<LegendItem>& items, LegendItem item) {
  for (const LegendItem& known : items)
    if (SameItem(known, item)) return;
  items.push_back(std::move(item));
}

// A genome track: a heat map its palette as a colour bar (its end values
// only when "scale=" gives them: the automatic scale needs the data file),
// a line its pen colour, the others their brush colour.
bool TrackItem(const tIndicator& feature, LegendItem& item) {
  const TrackSettings settings = ReadTrackSettings(feature.List);
  if (settings.Style == TrackStyle::Heatmap) {
    item.What = LegendItem::ColourBar;
    item.Colours = settings.Palette.Colours;
    if (settings.Scale) {
      item.Low = NumberText(settings.Scale->first);
      item.High = NumberText(settings.Scale->second);
    }
  } else {
    const bool line = settings.Style == TrackStyle::Line;
    item.Colours = {line ? feature.PColor : feature.BColor};
    item.Outline = feature.PColor;
  }
  return LegendText(feature, item.Text);
}

// The types whose blocks take a "legend=" line.
struct LegendSource {
  std::int32_t Code;
  bool (*Read)(const tIndicator&, LegendItem&);
};

constexpr LegendSource Sources[] = {
    {ITypeHeatMap, HeatMapItem},
    {ITypeBarSeries, BarSeriesItem},
    {ITypeXYSeries, XYSeriesItem},
    {ITypeTrack, TrackItem},
};

}  // namespace

LegendBlock ReadLegend(std::string_view list) {
  LegendBlock legend;
  ForEachBlockKey(list, [&](std::string_view key, std::string_view value) {
    if (key == "title") legend.Title = TrimBlanks(value);
    else if (key == "entry") legend.Items.push_back(EntryOf(value));
    else if (key == "colorbar") legend.Items.push_back(ColourBarOf(value));
    else if (key == "place") legend.Place = PlaceOf(value);
    return true;
  });
  return legend;
}

bool SeriesLegendItem(const tIndicator& feature, LegendItem& item) {
  for (const LegendSource& source : Sources)
    if (source.Code == feature.IType) return source.Read(feature, item);
  return false;
}

std::vector<LegendItem> SeriesLegendItems(const Session& session) {
  std::vector<LegendItem> items;
  const tOrbisk& graph = session.Graph;
  for (std::int32_t i = 1; i <= graph.BandNum; ++i) {
    for (std::int32_t j = 1; graph.HasSegment(i, j); ++j) {
      const tSegment& segment = graph.Bands[i].Segments[j];
      for (std::int32_t k = 1; k <= segment.IndicatorNum; ++k) {
        LegendItem item;
        if (SeriesLegendItem(segment.Indicators[k], item)) AddOnce(items, std::move(item));
      }
    }
  }
  return items;
}

}  // namespace orbisk
