#pragma once
// The legend block: a title, swatches with their texts and colour bars with
// their end values, in a box placed in a corner or at a pixel position,
// drawn after everything else and kept clear of the rings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

class Canvas;
struct Session;
struct tIndicator;

// One row of a legend: a swatch (one colour) or a colour bar (two or more
// colours from its low to its high end).
struct LegendItem {
  enum Kind : std::uint8_t { Swatch, ColourBar } What = Swatch;
  std::vector<Colour> Colours;
  Colour Outline = 0;        // the swatch's frame; ColourNone for none
  std::string Low, High;     // a colour bar's end values, as shown
  std::string Text;          // shown beside a swatch, above a colour bar
};

enum class LegendCorner : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight, At };

struct LegendPlace {
  LegendCorner Corner = LegendCorner::TopRight;
  std::int32_t X = 0, Y = 0;  // the box's top-left corner when At
};

struct LegendBlock {
  std::string Title;
  std::vector<LegendItem> Items;
  LegendPlace Place;
};

// Reads the lines of a stored legend ("title=", "entry=", "colorbar=",
// "place="); texts keep their case. Unknown lines are skipped.
LegendBlock ReadLegend(std::string_view list);

// The entries the series of the graph bring with their "legend=" lines, in
// the order they are drawn: a heat map's palette as a colour bar, a bar or
// XY series' colours as a swatch.
std::vector<LegendItem> SeriesLegendItems(const Session& session);

// The entry a stored feature brings, if its type takes a "legend=" line
// and it has one.
bool SeriesLegendItem(const tIndicator& feature, LegendItem& item);

// A box of the given size placed in a picture so that it keeps clear of
// the ring disc (radius `rings` about (cx, cy)), see PlaceLegendBox.
struct LegendBox {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool ClearOfRings = true;
};

// The box starts at its place (corners `margin` pixels in from the picture's
// edges). While it overlaps the ring disc it moves straight away from the
// centre, one pixel at a time and never past the picture's edges, so a
// corner box slides into the corner itself; a box that can move no further
// stays where it is, with ClearOfRings false.
LegendBox PlaceLegendBox(const LegendPlace& place, std::int32_t width, std::int32_t height,
                         std::int32_t pictureWidth, std::int32_t pictureHeight, double cx,
                         double cy, double rings, std::int32_t margin);

// Draws the legend in the font the short form makes of the canvas font,
// above whatever is drawn, kept clear of the rings (session.Frame.RingsOuter
// about the graph centre). A legend with neither title nor items draws
// nothing.
void PlotLegend(const Session& session, Canvas& canvas, std::string_view fontShortForm,
                const LegendBlock& legend);

// The colour at t (0..1) along a colour bar's colours.
Colour ColourBarAt(const std::vector<Colour>& colours, double t);

}  // namespace orbisk
