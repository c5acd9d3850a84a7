#pragma once
// The feature types: one row per type code with everything the reader, the
// render pass and the writer need to know about a type apart from its own
// routines. The named views of the stored fields are in FeatureFields.h.
#include <cstdint>
#include <span>
#include <string_view>

namespace orbisk {

// Feature type codes. Codes only live in memory (the writer writes type
// words), so a new type takes the next free number.
enum IType : std::int32_t {
  ITypeCopy = -1,
  ITypeLine = 1,
  ITypeMarker = 2,
  ITypeSegment = 3,
  ITypeMarkerError = 4,
  ITypeText = 5,
  ITypeArc = 6,
  ITypeRadius = 7,
  ITypeHeatMap = 8,
  ITypeBarSeries = 9,
  ITypeXYSeries = 10,
  ITypeConnector = 11,
  ITypeTrack = 12,  // a genome track read from a data file
  ITypeLegend = 13,
  ITypeLabels = 14,
};

// Marker symbols; a marker keeps its symbol's number as decimal text in List.
enum class MarkerSymbol : std::int32_t {
  None = 0,  // a List that names no symbol: drawn as nothing
  Circle = 1,
  Square = 2,
  Triangle = 3,      // apex up
  DownTriangle = 4,  // apex down
  Diamond = 5,
};

// The range rule the render pass applies before drawing a feature.
enum class RangeRule {
  None,        // drawn whatever its values
  InRange,     // skipped unless ADR1 <= A1 <= ADR2; nothing is changed
  Clip,        // skipped when wholly outside ADR1..ADR2, else cut to it and the
               // cut values written back into the stored feature
  CopyTarget,  // skipped unless band Round(A1), segment Round(A2) exists now
};

// The canvas settings the render pass makes from the feature before drawing.
struct CanvasSettings {
  bool PenColor = false;        // pen colour = feature PColor
  bool BrushColor = false;      // brush colour = feature BColor (solid)
  bool ClearNoneBrush = false;  // then brush style clear if BColor is none
  bool PenWidth = false;        // pen width = feature PenWidth
};

// The colours a new feature is stored with: the reader's current pen or
// brush colour, or black.
enum class StoredColour { Pen, Brush, Black };

// How a block type keeps the lines after its feature line: as written
// (comment lines dropped), or tagged by key as a heat map keeps them.
enum class BlockLineForm { AsWritten, HeatMapKeys };

// What a type's stored fields hold, in words; "-" for a field without
// meaning. The glossary is checked against these texts.
struct FieldMeaning {
  std::string_view A1, A2, R1, R2, List;
};

// The numbers a block stores in A1, A2, R1, R2.
struct StoredNumbers {
  float A1 = 0, A2 = 0, R1 = 0, R2 = 0;
};

struct FeatureType {
  std::int32_t Code = 0;
  std::string_view Word;  // "feature=type:WORD"; empty: no script word
  std::string_view Name;  // what it is called in messages and documents
  bool Block = false;     // takes the lines up to "//" after its feature line
  StoredColour Brush = StoredColour::Brush;  // BColor when stored
  StoredColour Pen = StoredColour::Pen;      // PColor when stored
  RangeRule Range = RangeRule::None;
  CanvasSettings Settings;
  FieldMeaning Fields;
  // Blocks only: how the lines are kept, and the A1, A2, R1, R2 stored.
  BlockLineForm LineForm = BlockLineForm::AsWritten;
  StoredNumbers Numbers{};
  // Drawn after every band and segment, above everything else.
  bool OnTop = false;
  // Keeps the reader's font short form in Name; the writer writes it back
  // as a font line before the block.
  bool KeepsFont = false;
  // Blocks only: stored once per selected band, in its last segment, whatever
  // segment is selected, with the current font and the folder of the script
  // being read kept in Name ("FONT|FOLDER"), so that it draws over the whole
  // band and finds its data file beside the script.
  bool WholeBand = false;
  // Blocks only: its lines may stay where they lie in the script text
  // (LastingList) instead of being copied, as its readers take lines ending
  // in "\n" as well as "|": a million connectors are not copied line by line.
  bool KeptInText = false;
};

// Every type, in the order of their codes.
std::span<const FeatureType> FeatureTypes();

// The row of a code or of a type word (compared exactly), or null.
const FeatureType* FindFeatureType(std::int32_t code);
const FeatureType* FindFeatureWord(std::string_view word);

// Whether a code's type is a block (takes the lines up to "//").
bool IsBlockType(std::int32_t code);

}  // namespace orbisk
