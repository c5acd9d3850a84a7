/*
 * Turns a track block's key lines into TrackSettings, starting from defaults. Each recognised key
 * overwrites its field, and rule keys are collected in order. The file also maps a 0..1 share to a
 * palette colour, resolves style words and reads comma-separated colour lists.
 */
#include "tracks/TrackSettings.h"

#include <algorithm>
#include <cmath>

#include "model/FeatureFields.h"
#include "model/ScriptText.h"
#include "tracks/BlockText.h"

namespace orbisk {
namespace {

std::pair<double, double> ReadRange(std::string_view value) {
  const double a = ReadNumber(GetArgument(value, ","));
  // The second number is whatever follows the first comma.
  return {a, ReadNumber(value)};
}

TrackRule ReadRule(std::string_view value) {
  TrackRule rule;
  rule.Min = ReadNumber(GetArgument(value, ","));
  rule.Max = ReadNumber(GetArgument(value, ","));
  // Reversed bounds are swapped, so "5,1,hide" covers 1..5.
  if (rule.Min > rule.Max) std::swap(rule.Min, rule.Max);
  const std::string_view action = TrimBlanks(value);
  // The action is matched without regard to case; anything other than hide is read as row options.
  if (LowerAscii(action) == "hide") rule.Hide = true;
  else ReadRowOptions(action, rule.Set);
  return rule;
}

void ReadKey(TrackSettings& t, std::string_view key, std::string_view value) {
  // Lowercased once for the word-valued keys; file, column and the numeric keys read the raw
  // value.
  const std::string word = LowerAscii(TrimBlanks(value));
  if (key == "file") t.File = TrimBlanks(value);
  else if (key == "style") t.Style = TrackStyleOf(word).value_or(t.Style);
  else if (key == "column") t.Column = ReadInt(value);
  else if (key == "palette") t.Palette.Colours = ReadColourList(value);
  else if (key == "palette.steps") t.Palette.Steps = std::max(0, ReadInt(value));
  else if (key == "scale") t.Scale = ReadRange(value);
  else if (key == "radius") t.Radius = ReadRange(value);
  else if (key == "bin") t.Bin = word == "sum" ? TrackBin::Sum : word == "mean" ? TrackBin::Mean : TrackBin::Max;
  else if (key == "rows") t.Karyotype = word == "chromosomes" ? KaryotypeRows::Chromosomes : KaryotypeRows::Bands;
  else if (key == "rule") t.Rules.push_back(ReadRule(value));
  else if (key == "size") t.Size = ReadNumber(value);
  else if (key == "symbol") t.Symbol = SymbolOfWord(word, t.Symbol);
  else if (key == "pull") t.Pull = ReadItemNumber(value);
  else if (key == "shape") t.Ribbons = word != "line";
  else if (key == "unmatched") t.QuietUnmatched = word == "quiet";
}

}  // namespace

Colour TrackPalette::At(double share) const {
  if (Colours.empty()) return 0;
  const std::size_t n = Colours.size();
  // Written as !(share > 0) so that NaN also becomes 0.
  if (!(share > 0)) share = 0;
  if (share > 1) share = 1;
  // Steps quantize first. With 4 steps, share 0.6 gives floor(2.4) = 2, then 2/3. Share 1 is held
  // to step 3, giving 1. A single step always gives the first colour.
  if (Steps > 0) share = std::min(std::floor(share * Steps), Steps - 1.0) / std::max(Steps - 1, 1);
  if (n == 1) return Colours[0];
  const double at = share * static_cast<double>(n - 1);
  // At share 1 the index is held to n - 2 with f = 1, so the last colour comes out exactly. With 3
  // colours, share 0.75 gives at = 1.5, halfway between colours 1 and 2.
  const std::size_t i = std::min(static_cast<std::size_t>(at), n - 2);
  const double f = at - static_cast<double>(i);
  const RGBBytes a = TColor2RGB(Colours[i]), b = TColor2RGB(Colours[i + 1]);
  const auto mix = [f](int x, int y) { return RoundToInt(x + (y - x) * f); };
  return MakeColour(mix(a.Red, b.Red), mix(a.Green, b.Green), mix(a.Blue, b.Blue));
}

std::optional<TrackStyle> TrackStyleOf(std::string_view word) {
  static constexpr std::pair<std::string_view, TrackStyle> Styles[] = {
      {"histogram", TrackStyle::Histogram}, {"heatmap", TrackStyle::Heatmap},
      {"scatter", TrackStyle::Scatter},     {"line", TrackStyle::Line},
      {"tiles", TrackStyle::Tiles},         {"text", TrackStyle::Text},
      {"links", TrackStyle::Links},
  };
  for (const auto& [name, style] : Styles)
    if (name == word) return style;
  return std::nullopt;
}

TrackSettings ReadTrackSettings(std::string_view text) {
  TrackSettings t;
  // The default palette, replaced whole by a palette key.
  t.Palette.Colours = {MakeColour(255, 255, 178), MakeColour(253, 141, 60), MakeColour(189, 0, 38)};
  ForEachBlockKey(text, [&t](std::string_view key, std::string_view value) {
    ReadKey(t, key, value);
    return true;
  });
  return t;
}

std::vector<Colour> ReadColourList(std::string_view value) {
  std::vector<Colour> out;
  while (!value.empty()) {
    const std::string_view item = TrimBlanks(GetListItem(value, ','));
    if (!item.empty()) out.push_back(ValueToColor(item));
  }
  return out;
}

}  // namespace orbisk
