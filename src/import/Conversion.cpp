/*
 * Keeps the conversion menu and each mode's dialog, and routes a pasted table to that mode's
 * converter. ConversionDialogFor supplies prompts and defaults. ConvertPastedTable strips CRs,
 * fills missing answers from those defaults through Complete, and switches on the mode.
 * WriteConvertedTable yields the same result in pieces: the heat map through WriteHeatmap,
 * line-by-line modes cut at line ends, and other modes in one call. HeatmapParameter and
 * HeatmapDialog share the "|"-terminated form in which heat-map answers are stored.
 */
#include "import/Conversion.h"

#include <array>

#include "import/ConvertModes.h"
#include "import/TableText.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

// Tags are the mode numbers the dispatch functions switch on; separators carry Tag 0. The array
// size must equal the entry count, since a larger size would add trailing entries with Tag 0 and
// empty captions.
constexpr std::array<ConvertMenuEntry, 15> MenuEntries = {{
    {1, "Anything to one row", "N1column1"},
    {2, "Multi column => Multi row data", "N2column1"},
    {3, "Multi row => Multi Row data", "MultinrowMultiRowdata1"},
    {0, "-", "N1"},
    {4, "X,Y1,Y2,...Yn => Multiple XY-series", "XY1Y2YnMultipleXYseries1"},
    {5, "S,X,Y1,...,Yn => Multiple XY-series into multiple Segments",
     "SXY1YnMultipleXYseriesntomultipleSegments1"},
    {0, "-", "N2"},
    {10, "Data in columns => Mean,Sdev => Bar series with Error", "DataincolumnsMeanSdevbars1"},
    {11, "Data in columns => Mean,SEM => Bar series with Error",
     "DataincolumnsMeanSEMBarserieswithError1"},
    {12, "Data in columns => Median,MAD => Bar series with Error", "DataincolumnsMeanSdevbars2"},
    {13, "Data in columns => Box,Whisker", "DataincolumnsBoxWhisker1"},
    {0, "-", "N4"},
    {201, "Multirow to heatmap", "Multirowtoheatmap1"},
    {0, "-", "N5"},
    {301, "BedPE to Line connector", "BedPEtoLineconnectore1"},
}};

constexpr std::array<std::string_view, 4> HintLines = {
    "Convert clipboard from", "- tab delimited", "- new line delimited", "to semi-colon delimited"};

constexpr std::string_view PasteSeriesCaption = "Orbisk - Paste series";

// Prompts and defaults pair up by index, in the same order in which the heat-map converter reads
// its answers by place.
constexpr std::array<std::string_view, 9> HeatmapPrompts = {
    "Target Band ID",
    "Target Segment ID",
    "Cellborder (yes,no)",
    "Border width (1...n)",
    "Border color (\"rgb(232,232,232)\"",
    "Heatmap colors ( \"green,black,rgb(255,0,0)\"",
    "Scale",
    "First row = Column names (yes,no)",
    "First column = Row names (yes,no)",
};

constexpr std::array<std::string_view, 9> HeatmapDefaults = {
    "1", "1", "no", "1", "rgb(232,232,232)", "green,black,rgb(255,0,0)", "", "no", "no"};

ConversionDialog HeatmapDialog(std::string_view parameter) {
  // Fields in order: kind, caption, prompts, values, and CancelStops set, so Cancel abandons the
  // heat map.
  ConversionDialog dialog{PromptKind::MultiLine, "Set heat-map options", {}, {}, true};
  dialog.Prompts.assign(HeatmapPrompts.begin(), HeatmapPrompts.end());
  // Stored answers replace all defaults; a missing one is empty.
  const bool stored = !parameter.empty();
  // GetArgument consumes the parameter from the front, one "|"-terminated piece per prompt.
  // "1|1|no|" thus fills the first three prompts and leaves the other six empty.
  for (const std::string_view fallback : HeatmapDefaults)
    dialog.Values.emplace_back(stored ? GetArgument(parameter, "|") : fallback);
  return dialog;
}

// The answers, completed by the dialog's values where they run out.
std::vector<std::string> Complete(const ConversionDialog& dialog, std::span<const std::string> answers) {
  // The result always has the dialog's length. Extra answers are dropped, and a mode without a
  // dialog ignores all answers. For example, mode 10 with {"yes"} gives {"yes", "no", default
  // colours}.
  std::vector<std::string> all(dialog.Values);
  for (std::size_t n = 0; n < all.size() && n < answers.size(); ++n) all[n] = answers[n];
  return all;
}

// Tables pasted on this system rarely hold CR; copy only when they do.
std::string_view WithoutCR(std::string_view pasted, std::string& copy) {
  // When a CR is present, the returned view points into `copy`, so the caller's string must
  // outlive it.
  if (pasted.find('\r') == std::string_view::npos) return pasted;
  copy = RemoveCR(pasted);
  return copy;
}

}  // namespace

std::span<const ConvertMenuEntry> ConvertMenuEntries() { return MenuEntries; }

std::span<const std::string_view> ConvertHintLines() { return HintLines; }

// Skipping Tag 0 keeps a separator from making mode 0 a valid mode.
bool IsConvertMode(int mode) {
  for (const ConvertMenuEntry& entry : MenuEntries)
    if (entry.Tag != 0 && entry.Tag == mode) return true;
  return false;
}

ConversionDialog ConversionDialogFor(int mode, std::string_view heatmapParameter) {
  // CancelStops is false here, so Cancel still converts, using the default colours.
  if (mode == 4 || mode == 5) {
    return {PromptKind::SingleLine, PasteSeriesCaption, {"Define series colors"},
            {std::string(DefaultSeriesColours)}, false};
  }
  if (mode >= 10 && mode <= 13) {
    return {PromptKind::MultiLine,
            PasteSeriesCaption,
            {"Use first line as data names (yes/no) ?", "Use first column as segment IDs (yes/no) ?",
             "Use colors"},
            {"no", "no", std::string(DefaultSeriesColours)},
            true};
  }
  if (mode == 201) return HeatmapDialog(heatmapParameter);
  // Every other mode asks nothing: Kind None and no values.
  return {};
}

std::string ConvertPastedTable(int mode, std::string_view pasted,
                               std::span<const std::string> answers) {
  std::string withoutCR;
  const std::string_view text = WithoutCR(pasted, withoutCR);
  // The empty parameter means answers are completed from the built-in defaults, never from stored
  // heat-map answers.
  const std::vector<std::string> a = Complete(ConversionDialogFor(mode, {}), answers);
  switch (mode) {
    case 1: return ConvertOneRow(text);
    case 2: return ConvertColumnsToRows(text);
    case 3: return ConvertRowsToRows(text);
    // Indexing is in range because Complete sized `a` to this mode's dialog: one value for modes 4
    // and 5, three for 10 to 13, nine for 201.
    case 4: return ConvertXYSeries(text, a[0]);
    case 5: return ConvertSegmentXYSeries(text, a[0]);
    case 10: case 11: case 12: case 13:
      // The three answers map in order to Names, SegmentIDs and Colours; the colour view borrows
      // a[2], which lives through the call.
      return ConvertBarStatistics(mode, text, {ContainsYes(a[0]), ContainsYes(a[1]), a[2]});
    case 201: return ConvertHeatmap(text, a);
    case 301: return ConvertBedpe(text);
    default: return {};
  }
}

void WriteConvertedTable(int mode, std::string_view pasted, std::span<const std::string> answers,
                         const std::function<void(std::string_view)>& write) {
  // The heat map needs a first pass over every row for its scale and dimension, so it cannot be
  // cut into independently converted pieces.
  if (mode == 201) {
    std::string withoutCR;
    WriteHeatmap(WithoutCR(pasted, withoutCR), Complete(ConversionDialogFor(mode, {}), answers), write);
    return;
  }
  // The do-while writes once even for empty input. In line-by-line modes, a table longer than
  // Piece is cut just after the first '\n' at or beyond offset Piece; with no such '\n', the
  // remainder goes as one piece.
  do {
    std::size_t end = pasted.size();
    if (ConvertsLineByLine(mode) && end > PiecewiseOut::Piece) {
      end = pasted.find('\n', PiecewiseOut::Piece);
      end = end == std::string_view::npos ? pasted.size() : end + 1;
    }
    // Each piece is converted separately. Because cuts fall after a '\n', no line, and no CR
    // before its '\n', is split between pieces.
    write(ConvertPastedTable(mode, pasted.substr(0, end), answers));
    pasted.remove_prefix(end);
  } while (!pasted.empty());
}

// This must stay in step with the converters: modes 1 and 301 turn each line into output without
// looking at other lines.
bool ConvertsLineByLine(int mode) { return mode == 1 || mode == 301; }

bool SelectsResult(int mode) { return mode != 201 && mode != 301; }

// {"1","1","no"} gives "1|1|no|", which HeatmapDialog splits back in prompt order.
std::string HeatmapParameter(std::span<const std::string> answers) {
  std::string parameter;
  for (const std::string& answer : answers) {
    parameter += answer;
    parameter += '|';
  }
  return parameter;
}

}  // namespace orbisk
