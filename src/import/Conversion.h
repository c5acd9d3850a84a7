#pragma once
// Pasted-table conversion: the menu of modes, the questions each mode asks,
// and the conversion from the pasted text and the answers to script text
// (CR LF line ends). Shared by the editor's conversion button and
// `orbisk-render --convert`.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// One entry of the conversion menu; Tag 0 is a separator line ("-").
struct ConvertMenuEntry {
  int Tag;
  std::string_view Caption;
  std::string_view Name;
};

// The entries in menu order.
std::span<const ConvertMenuEntry> ConvertMenuEntries();

// The lines of the conversion button's hint.
std::span<const std::string_view> ConvertHintLines();

bool IsConvertMode(int mode);

enum class PromptKind { None, SingleLine, MultiLine };

// What a mode asks before it converts.
struct ConversionDialog {
  PromptKind Kind = PromptKind::None;
  std::string_view Caption;
  std::vector<std::string_view> Prompts;
  std::vector<std::string> Values;  // pre-filled answers, one per prompt
  bool CancelStops = false;         // otherwise Cancel converts with Values
};

// The dialog of `mode`; the heat map fills it from `heatmapParameter`, its
// last accepted answers (empty: the defaults).
ConversionDialog ConversionDialogFor(int mode, std::string_view heatmapParameter);

// Converts the pasted text. `answers` stand for the dialog's fields in order;
// missing ones take the dialog's values (defaults). Unknown modes give "".
std::string ConvertPastedTable(int mode, std::string_view pasted,
                               std::span<const std::string> answers);

// The same text handed to `write` in pieces, for tables of a GB: modes
// whose lines convert on their own are converted piece by piece, the heat
// map is written row by row after a first pass; the others at once.
void WriteConvertedTable(int mode, std::string_view pasted, std::span<const std::string> answers,
                         const std::function<void(std::string_view)>& write);

// Whether each line converts on its own (modes 1 and 301), so that a table
// split at line ends converts piece by piece to the same text.
bool ConvertsLineByLine(int mode);

// Whether the editor selects the inserted text afterwards.
bool SelectsResult(int mode);

// The heat-map answers as they are kept: each followed by "|".
std::string HeatmapParameter(std::span<const std::string> answers);

}  // namespace orbisk
