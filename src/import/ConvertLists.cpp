// Modes 1 to 3: the pasted table as plain data lists.
#include <array>

#include "import/ConvertModes.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

// Keys of the pasted columns in mode 2.
constexpr std::array<std::string_view, MaxTableColumns> ColumnKeys = {
    "xdata=", "Ydata=", "xerror=", "Yerror=", "naydata=",
    "naydata=", "naydata=", "naydata=", "naydata=", "naydata="};

// Key of pasted line `row` (from 1) in mode 3.
std::string_view RowKey(std::size_t row) {
  constexpr std::array<std::string_view, 4> Keys = {"xdata=", "ydata=", "yerror=", "xerror="};
  return row <= Keys.size() ? Keys[row - 1] : std::string_view("nnnnn=");
}

}  // namespace

std::string ConvertOneRow(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n' || c == '\t') c = ';';
  return out;
}

std::string ConvertColumnsToRows(std::string_view text) {
  ColumnLists columns;
  FillColumnLists(text, {&columns, 1}, false);
  std::string out;
  out.reserve(ListBytes(columns) + MaxTableColumns * 12);
  for (std::size_t n = 0; n < MaxTableColumns; ++n)
    if (!columns[n].empty()) AppendLine(out, {ColumnKeys[n], columns[n]});
  return out;
}

// Every line keeps all its fields, also from the tenth line on: nothing
// pasted is lost, and the user edits the keys of the extra lines.
std::string ConvertRowsToRows(std::string_view text) {
  return WrittenOnce([text](auto& out) {
    std::size_t row = 0;
    ForEachLine(text, [&](std::string_view line) {
      out += RowKey(++row);
      do {
        out += GetArgument(line, "\t");
        out += ';';
      } while (!line.empty());
      out += "\r\n";
    });
  });
}

}  // namespace orbisk
