/*
 * Holds the table of feature types, one constant row per code in ascending code order, and looks
 * rows up by code or by script word. Each row names its stored colours, range rule, canvas
 * settings and field meanings. Fields a row leaves out keep the FeatureType defaults, so a row
 * without .Brush, for instance, is stored with the reader's brush colour. Lookup by code goes
 * through an index built once from the table, while lookup by word scans the rows.
 */
#include "model/FeatureTypes.h"

#include <vector>

namespace orbisk {
namespace {

// Presets of canvas settings shared by the rows below; each names which feature values the render
// pass copies onto the canvas.
constexpr CanvasSettings NoSettings{};
constexpr CanvasSettings PenOnly{.PenColor = true};
constexpr CanvasSettings PenAndWidth{.PenColor = true, .PenWidth = true};
constexpr CanvasSettings PenAndBrush{.PenColor = true, .BrushColor = true};
constexpr CanvasSettings MarkerBrush{.PenColor = true, .BrushColor = true, .ClearNoneBrush = true};
constexpr CanvasSettings BlockBrush{.PenColor = true, .BrushColor = true, .PenWidth = true};

constexpr StoredColour PenColour = StoredColour::Pen;
constexpr StoredColour Black = StoredColour::Black;

// The series and the connector store placeholders in their numbers.
constexpr StoredNumbers SeriesNumbers{1, 1, 2, 2};
// Shared by the barseries, xyseries, connector and labels rows, whose stored numbers are
// SeriesNumbers.
constexpr FieldMeaning SeriesFields{"1 (placeholder)", "1 (placeholder)", "2 (placeholder)",
                                    "2 (placeholder)", "the block's lines, each ending in \"|\""};

// One row per type. A new type adds its row here (codes in order) and its
// drawing routine in pass/FeatureRoutines.cpp.
constexpr FeatureType Rows[] = {
    {.Code = ITypeCopy, .Word = "", .Name = "copy request", .Brush = PenColour,
     .Range = RangeRule::CopyTarget, .Settings = NoSettings,
     .Fields = {"target band", "target segment", "current radius pair", "current radius pair",
                "\"copysegment\""}},
    {.Code = ITypeLine, .Word = "line", .Name = "line", .Brush = PenColour, .Settings = PenOnly,
     .Fields = {"-", "-", "current radius pair", "current radius pair",
                "the point list \"angle,radius;angle,radius;...\""}},
    {.Code = ITypeMarker, .Word = "marker", .Name = "marker", .Range = RangeRule::InRange,
     .Settings = MarkerBrush,
     .Fields = {"angle", "half size (pixels)", "radius", "fourth number, else 0 (not drawn)",
                "the symbol's number, \"1\" to \"5\""}},
    {.Code = ITypeSegment, .Word = "segment", .Name = "segment", .Range = RangeRule::Clip,
     .Settings = BlockBrush,
     .Fields = {"start angle", "end angle (A1 <= A2)", "inner radius", "outer radius (R1 <= R2)",
                "empty"}},
    {.Code = ITypeMarkerError, .Word = "marker/error", .Name = "marker/error",
     .Settings = NoSettings, .Fields = {"-", "-", "-", "-", "- (never stored)"}},
    {.Code = ITypeText, .Word = "text", .Name = "text", .Brush = Black, .Pen = Black,
     .Settings = NoSettings,
     .Fields = {"angle", "-", "radius", "-", "the font short form, \"|\", the text"}},
    {.Code = ITypeArc, .Word = "arc", .Name = "arc", .Brush = PenColour, .Range = RangeRule::Clip,
     .Settings = PenAndWidth,
     .Fields = {"start angle", "end angle (A1 <= A2)", "radius", "same as R1", "empty"}},
    {.Code = ITypeRadius, .Word = "radius", .Name = "radius", .Brush = PenColour,
     .Range = RangeRule::Clip, .Settings = PenAndWidth,
     .Fields = {"angle", "same as A1", "inner radius", "outer radius (R1 <= R2)", "empty"}},
    {.Code = ITypeHeatMap, .Word = "heatmap", .Name = "heatmap", .Block = true, .Brush = PenColour,
     .Settings = PenOnly,
     .Fields = {"-", "-", "-", "-", "the block's lines tagged by key (\"PAL=...|RD1=...|\")"},
     .LineForm = BlockLineForm::HeatMapKeys},
    {.Code = ITypeBarSeries, .Word = "barseries", .Name = "barseries", .Block = true,
     .Settings = PenAndBrush, .Fields = SeriesFields, .Numbers = SeriesNumbers},
    {.Code = ITypeXYSeries, .Word = "xyseries", .Name = "xyseries", .Block = true,
     .Settings = PenAndBrush, .Fields = SeriesFields, .Numbers = SeriesNumbers,
     .KeptInText = true},
    {.Code = ITypeConnector, .Word = "connector", .Name = "connector", .Block = true,
     .Settings = PenAndBrush, .Fields = SeriesFields, .Numbers = SeriesNumbers,
     .KeptInText = true},
    {.Code = ITypeTrack, .Word = "track", .Name = "track", .Block = true, .Settings = BlockBrush,
     .Fields = {"-", "-", "-", "-", "the block's lines, each ending in \"|\""},
     .WholeBand = true},
    {.Code = ITypeLegend, .Word = "legend", .Name = "legend", .Block = true, .Brush = Black,
     .Pen = Black, .Settings = NoSettings,
     .Fields = {"-", "-", "-", "-", "the block's lines, each ending in \"|\""}, .OnTop = true,
     .KeepsFont = true},
    // Labels gather during the pass and are drawn after every band; the
    // stored pen is their leader lines' pen unless the block names one.
    {.Code = ITypeLabels, .Word = "labels", .Name = "labels", .Block = true,
     .Settings = NoSettings, .Fields = SeriesFields, .Numbers = SeriesNumbers},
};

// The table's lowest code, -1; each code is offset by it to index the lookup vector.
constexpr std::int32_t FirstCode = Rows[0].Code;

// Row index by code - FirstCode; -1 for codes without a row.
std::vector<int> MakeIndex() {
  // One slot per code from the first row's code to the last row's, which relies on the rows being
  // in ascending order: codes -1 to 14 give 16 slots, and code 0, which has no row, keeps -1.
  std::vector<int> index(static_cast<std::size_t>(std::end(Rows)[-1].Code - FirstCode + 1), -1);
  for (std::size_t i = 0; i < std::size(Rows); ++i)
    index[static_cast<std::size_t>(Rows[i].Code - FirstCode)] = static_cast<int>(i);
  return index;
}

}  // namespace

// A view of the whole table, in code order.
std::span<const FeatureType> FeatureTypes() { return Rows; }

const FeatureType* FindFeatureType(std::int32_t code) {
  // Built on the first call and kept for the rest of the program.
  static const std::vector<int> index = MakeIndex();
  // Computed in 64 bits so that subtracting FirstCode cannot overflow for codes near the int32
  // limits; for example, code 5 gives slot 6, whose entry is row 5, the text row.
  const std::int64_t slot = static_cast<std::int64_t>(code) - FirstCode;
  if (slot < 0 || slot >= static_cast<std::int64_t>(index.size())) return nullptr;
  const int row = index[static_cast<std::size_t>(slot)];
  return row < 0 ? nullptr : &Rows[row];
}

const FeatureType* FindFeatureWord(std::string_view word) {
  // The copy request's Word is empty, so this lookup never returns that row.
  if (word.empty()) return nullptr;
  for (const FeatureType& t : Rows)
    if (t.Word == word) return &t;
  return nullptr;
}

bool IsBlockType(std::int32_t code) {
  const FeatureType* t = FindFeatureType(code);
  // An unknown code is not a block.
  return t != nullptr && t->Block;
}

}  // namespace orbisk
