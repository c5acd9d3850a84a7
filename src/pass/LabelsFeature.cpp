/*
 * Reads a labels feature's key list into a LabelsBlock. During the pass it adds that feature's
 * labels to a group of the call's LabelLayer, chosen by band and side, so labels from several
 * features and segments of one band are placed together. Each feature adds its look to the group,
 * and its items refer to that look by index. The group's anchor radius, gap and outward extent
 * widen to cover every feature added. PlotLabelLayer then draws each group.
 */
#include "pass/LabelsFeature.h"

#include <algorithm>

#include "model/Orbisk.h"
#include "model/ReaderState.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureDispatch.h"
#include "render/PolarGeometry.h"
#include "render/SegmentAccess.h"
#include "render/TextShortForm.h"
#include "script/FontLine.h"
#include "tracks/BlockText.h"

namespace orbisk {
namespace {

// Where the colour of a "label=" value starts: after the last comma, or at
// a last ",rgb(" or ",rgba(" when the value ends in ")"; npos when there is
// none.
std::size_t ColourComma(std::string_view rest) {
  const std::string lower = LowerAscii(rest);
  // Only a value ending in ")" is searched for an rgb form, so commas inside the brackets are not
  // taken as the colour comma. "Start,rgb(1,2,3)" gives 5, and "10,Gene,red" gives its last comma,
  // 7.
  if (!lower.empty() && lower.back() == ')') {
    const std::size_t rgb = lower.rfind(",rgb("), rgba = lower.rfind(",rgba(");
    if (rgb != std::string::npos || rgba != std::string::npos) {
      // When both forms occur, the one further right wins.
      return rgb == std::string::npos ? rgba : rgba == std::string::npos ? rgb : std::max(rgb, rgba);
    }
  }
  return rest.rfind(',');
}

LabelsBlock::Entry ReadLabel(std::string_view value) {
  LabelsBlock::Entry e;
  e.Position = ReadItemNumber(GetArgument(value, ","));
  std::string_view text = value;
  // If IsColourText rejects the part after that comma, the whole value stays the text and the
  // colour keeps its default.
  if (const std::size_t comma = ColourComma(value); comma != std::string_view::npos &&
                                                    IsColourText(value.substr(comma + 1))) {
    e.Color = ValueToColor(value.substr(comma + 1));
    // The text keeps everything before the colour comma, including the position part.
    text = value.substr(0, comma);
  }
  e.Text = TrimBlanks(text);
  return e;
}

// "none", or a colour and an optional width ("gray,2", "rgb(1,2,3),2").
void ReadLeader(std::string_view value, LabelLook& look) {
  value = TrimBlanks(value);
  std::string_view colour = value;
  std::string_view width;
  const std::string lower = LowerAscii(value);
  const bool bracketed = StartsWith(lower, "rgb(") || StartsWith(lower, "rgba(");
  // For the rgb forms the width comma is searched after the closing bracket; if there is no
  // bracket, the search starts at the beginning.
  const std::size_t close = bracketed ? value.find(')') : 0;
  if (const std::size_t comma = value.find(',', close == std::string_view::npos ? 0 : close);
      comma != std::string_view::npos) {
    colour = value.substr(0, comma);
    width = value.substr(comma + 1);
  }
  look.Leader = ValueToColor(colour);
  // A blank or missing width leaves the width that was set before.
  if (!TrimBlanks(width).empty()) look.LeaderWidth = ReadInt(width);
}

// A font line's items, lower-cased as the reader has them, over Arial 10 black.
CanvasFont ReadFont(std::string_view value) {
  tFontSpec font;
  ReadFontLine(font, LowerAscii(value));
  return ApplyShortForm(font.text, LabelLook{}.Font, 0).Font;
}

void ReadKey(std::string_view key, std::string_view value, LabelsBlock& b) {
  // side and orientation only look at the start of the lower-cased, trimmed word, so "in" and
  // "inside" both put labels inside and any other word puts them outside. Keys not listed here are
  // ignored.
  const std::string word = LowerAscii(TrimBlanks(value));
  if (key == "label") b.Labels.push_back(ReadLabel(value));
  else if (key == "side") b.Inside = StartsWith(word, "in");
  else if (key == "orientation") b.Look.Tangential = StartsWith(word, "t");
  else if (key == "font") b.Look.Font = ReadFont(value);
  else if (key == "gap") b.Gap = ReadNumber(value);
  else if (key == "leader") ReadLeader(value, b.Look);
}

LabelGroup& GroupOf(LabelLayer& layer, std::int32_t band, bool inside) {
  for (LabelGroup& g : layer.Groups)
    if (g.Band == band && g.Inside == inside) return g;
  LabelGroup& g = layer.Groups.emplace_back();
  g.Band = band;
  g.Inside = inside;
  g.Set.Rings.Inside = inside;
  // A new group's anchor starts beyond any ring, so the first feature's min or max sets it.
  g.Set.Rings.AnchorRadius = inside ? 1e300 : -1e300;
  return g;
}

}  // namespace

LabelsBlock ReadLabelsBlock(std::string_view list, Colour pen, std::int32_t penWidth) {
  LabelsBlock b;
  // The leader defaults to the feature's pen colour and width, which a "leader" key can replace.
  b.Look.Leader = pen;
  b.Look.LeaderWidth = penWidth;
  ForEachBlockKey(list, [&](std::string_view key, std::string_view value) {
    ReadKey(key, value, b);
    return true;
  });
  return b;
}

void DrawLabelsFeature(const FeatureCall& call) {
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  const tIndicator* f = segment != nullptr ? FindIndicator(*segment, call.Feature) : nullptr;
  // Without a layer to gather into, the feature draws nothing.
  if (f == nullptr || call.Labels == nullptr) return;
  const LabelsBlock block = ReadLabelsBlock(f->List, f->PColor, f->PenWidth);
  const RenderFrame& frame = call.TheSession.Frame;
  const double inner = frame.SR1, outer = static_cast<double>(frame.SR1) + frame.DY;
  LabelGroup& g = GroupOf(*call.Labels, call.Band, block.Inside);
  LabelSet& set = g.Set;
  set.X = static_cast<float>(call.TheSession.Graph.OriX);
  set.Y = static_cast<float>(call.TheSession.Graph.OriY);
  // Inside groups anchor at the smallest inner ring and outside groups at the largest outer ring.
  // Two outside features on rings 100..120 and 100..130 anchor at 130.
  set.Rings.AnchorRadius = block.Inside ? std::min(set.Rings.AnchorRadius, inner)
                                        : std::max(set.Rings.AnchorRadius, outer);
  // The first look sets the gap outright, and later looks can only widen it.
  set.Rings.Gap = set.Looks.empty() ? block.Gap : std::max(set.Rings.Gap, block.Gap);
  set.Outward = std::max(set.Outward, outer);
  set.Looks.push_back(block.Look);
  const AngleMap map = SegmentAngleMap(call.TheSession, call.Band, call.Segment);
  for (const LabelsBlock::Entry& e : block.Labels) {
    // Each item's position goes through the segment's angle map, and the item refers to the look
    // just pushed.
    set.Items.push_back({map.Map(e.Position), e.Text, e.Color, set.Looks.size() - 1});
  }
}

void PlotLabelLayer(Canvas& canvas, const LabelLayer& layer, LogSink* log) {
  // Groups are drawn in the order they were first created.
  for (const LabelGroup& g : layer.Groups) PlotLabels(canvas, g.Set, log);
}

}  // namespace orbisk
