/*
 * Turns the keys read from a bar series block into its entries. BuildBarEntries first makes one
 * entry per non-empty data line, parsed by layout. "ydata" then rebuilds the values while keeping
 * the names. The second values, errors, colour lists and names then overwrite fields of the
 * existing entries in that order, so a later step wins. Only the data lines and "ydata" set how
 * many entries there are; a shorter list leaves the remaining entries as they were.
 */
#include <algorithm>

#include "model/ScriptText.h"
#include "tracks/BarSeries.h"
#include "tracks/BlockText.h"

namespace orbisk {
namespace {

struct StartLook {
  Colour Pen, Brush;
  std::int32_t Width;
};

bool HasError(BarLayout layout) {
  return layout == BarLayout::YError || layout == BarLayout::YErrorColor;
}

bool HasColour(BarLayout layout) {
  return layout == BarLayout::YColor || layout == BarLayout::YErrorColor;
}

// One data-line entry: "value[,error][,fill,outline],name..." by layout.
tBarEntry EntryOf(std::string_view text, BarLayout layout, const StartLook& look) {
  tBarEntry e;
  ListItems fields(text, ",");
  std::string_view field;
  // A missing field reads as 0.
  e.y = fields.Next(field) ? ReadItemNumber(field) : 0.0f;
  if (HasError(layout)) e.error = fields.Next(field) ? ReadItemNumber(field) : 0.0f;
  e.pColor = look.Pen;
  e.bColor = look.Brush;
  if (HasColour(layout)) {
    e.bColor = ValueToColor(fields.Next(field) ? field : std::string_view());
    const bool outline = fields.Next(field) && !field.empty();
    // An empty or missing outline field takes the fill. With YColor, "5,red,,bar" gives fill red,
    // outline red and the name "bar".
    e.pColor = outline ? ValueToColor(field) : e.bColor;
  }
  e.pWidth = look.Width;
  // The name is everything not yet taken, commas included: "5,a,b" under layout Y gives the name
  // "a,b".
  e.Name = fields.Rest();
  return e;
}

void AddDataEntries(const BarSeriesKeys& keys, const StartLook& look,
                    std::vector<tBarEntry>& entries) {
  ListItems items(keys.DataLines);
  std::string_view text;
  while (items.Next(text)) {
    if (!text.empty()) entries.push_back(EntryOf(text, keys.Layout, look));
  }
}

// "ydata" makes the entries anew; names of the data lines are kept. The
// loop takes at least one item, so a list that yields none (a simulation
// of no values) still gives one entry of value 0.
void ApplyYData(std::string_view list, const StartLook& look, std::vector<tBarEntry>& entries) {
  // One item per ";" plus one, which is an upper bound when a trailing divider yields no item.
  entries.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), ';')) + 1);
  std::size_t count = 0;
  do {
    const float y = ReadItemNumber(GetArgument(list, ";"));
    if (count == entries.size()) entries.emplace_back();
    tBarEntry& e = entries[count++];
    // The second value and both errors are reset to 0. An entry added beyond the data lines has an
    // empty name.
    e = tBarEntry{y, 0, 0, 0, look.Pen, look.Brush, look.Width, e.Name};
  } while (!list.empty());
  // Data-line entries beyond the "ydata" items are dropped. Three data lines with "ydata" of "4;5"
  // leave two entries, which keep the first two names.
  entries.resize(count);
}

void ApplyValues(const BarSeriesKeys::List& list, float tBarEntry::*field,
                 std::vector<tBarEntry>& entries) {
  if (!list.Present) return;
  ListItems items(list.Text);
  std::string_view item;
  for (tBarEntry& e : entries) {
    // Entries past the list's last item keep their current value.
    if (!items.Next(item)) break;
    e.*field = ReadItemNumber(item);
  }
}

// Entry i gets item ((i - 1) mod n) + 1 of the n items.
void ApplyColours(const BarSeriesKeys::List& list, bool fill, bool outline,
                  std::vector<tBarEntry>& entries) {
  if (!list.Present || entries.empty()) return;
  std::vector<Colour> colours;
  ListItems items(list.Text);
  std::string_view item;
  while (colours.size() < entries.size() && items.Next(item)) colours.push_back(ValueToColor(item));
  if (colours.empty()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // With 2 colours and 5 entries, the entries get colours 0, 1, 0, 1, 0.
    const Colour c = colours[i % colours.size()];
    if (fill) entries[i].bColor = c;
    if (outline) entries[i].pColor = c;
  }
}

void ApplyNames(const BarSeriesKeys::List& list, std::vector<tBarEntry>& entries) {
  if (!list.Present) return;
  ListItems items(list.Text);
  std::string_view item;
  for (tBarEntry& e : entries) {
    if (!items.Next(item)) break;
    // The name views list.Text, which is why `keys` must outlive the entries.
    e.Name = item;
  }
}

}  // namespace

std::vector<tBarEntry> BuildBarEntries(const BarSeriesKeys& keys, Colour pen, Colour brush,
                                       std::int32_t width) {
  const StartLook look{pen, brush, width};
  std::vector<tBarEntry> entries;
  AddDataEntries(keys, look, entries);
  if (keys.YData.Present) ApplyYData(keys.YData.Text, look, entries);
  ApplyValues(keys.YData2, &tBarEntry::y2, entries);
  ApplyValues(keys.YError, &tBarEntry::error, entries);
  ApplyValues(keys.YError2, &tBarEntry::error2, entries);
  // The lists are applied in this order, so "brushcolors" and "pencolors" override "colors" for
  // fill and outline respectively.
  ApplyColours(keys.Colors, true, true, entries);
  ApplyColours(keys.BrushColors, true, false, entries);
  ApplyColours(keys.PenColors, false, true, entries);
  ApplyNames(keys.Names, entries);
  return entries;
}

}  // namespace orbisk
