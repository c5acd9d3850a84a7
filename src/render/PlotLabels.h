#pragma once
// Labels around the circle that never collide: measured with the font that
// draws them, placed by PlaceLabels, drawn on top with leader lines. The
// labels feature draws through it, and so can any data track that names
// points around the circle:
//
//   LabelSet set{.X = cx, .Y = cy, .Rings = {.AnchorRadius = outer, .Gap = 8}};
//   set.Looks.push_back({.Font = {"arial", 9, 0}});
//   set.Items.push_back({.Angle = 42.5f, .Text = "BRCA1"});
//   PlotLabels(canvas, set);
#include <cstdint>
#include <string>
#include <vector>

#include "model/Colour.h"
#include "canvas/Canvas.h"
#include "render/LabelPlacement.h"

namespace orbisk {

class LogSink;

// How a label looks: its font (Size in points; measured and drawn at that
// size), its direction, and its leader line.
struct LabelLook {
  CanvasFont Font{"arial", 10, 0};
  bool Tangential = false;           // along the circle; else along the radius
  Colour Leader = 0x808080;          // leader-line colour; ColourNone: none drawn
  std::int32_t LeaderWidth = 1;
};

struct LabelItem {
  float Angle = 0;             // absolute degrees, 0 at the top, clockwise
  std::string Text;
  Colour Color = ColourNone;   // ColourNone: the look's font colour
  std::size_t Look = 0;        // index into LabelSet::Looks
};

// Labels placed together: none of them overlaps another.
struct LabelSet {
  float X = 0, Y = 0;          // centre of the circle
  LabelRings Rings;            // anchor radius, gap, side
  double Outward = 0;          // anchor radius used when rings inside the band
                               // cannot hold the labels (the band's outer edge)
  std::vector<LabelLook> Looks;
  std::vector<LabelItem> Items;
};

// Measures, places and draws every item: leader lines first, then the
// texts. Radial labels read outward on the right half and inward on the
// left; tangential ones clockwise above and anticlockwise below, so none is
// upside down. Texts longer than MaxTextBytes are cut (a "Limit:" line to
// `log` when one is given). Leaves the canvas font, pen and brush changed.
void PlotLabels(Canvas& canvas, const LabelSet& set, LogSink* log = nullptr);

}  // namespace orbisk
