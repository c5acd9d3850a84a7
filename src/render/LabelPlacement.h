#pragma once
// Places labels around the circle so that no two boxes overlap and none is
// dropped. Labels keep their order around the circle and move as little as
// the room allows (least squares of the moves); when one ring cannot hold
// them, they take turns over two or more rings. Pure geometry: the caller
// measures the boxes with the font that draws them. The same boxes always give the same places.
//
// Why leader lines never cross: every leader leaves its anchor radially, runs
// along the circle while it rises from the shared radius `Bend` to the shared
// radius `Knee` (its angle linear in the radius), and goes radially to its
// box. Anchors and label angles share one order, so at every radius the
// leaders keep that order. (Arcs at one radius per nested leader would need
// a radius for every label a crowd pushes past: hundreds of them for a
// thousand labels.)
//
// Why a box never overlaps another: a box of width w along the circle whose
// near edge lies at radius r stays within the wedge of half-angle
// atan(w / 2r) about its centre line (for boxes inside the band, r is the
// box's edge nearest the centre). Neighbours in one ring keep their wedges
// apart; a label in an outer ring keeps its leader line out of the wedges of
// the inner rings' labels, and so its box out of theirs.
#include <cstdint>
#include <span>
#include <vector>

namespace orbisk {

// One label to place.
struct LabelBox {
  double Anchor = 0;  // degrees, 0 at the top, clockwise; any turn
  double Across = 0;  // pixels along the circle (box width at its centre line)
  double Depth = 0;   // pixels along the radius
};

// Where the rings of labels go.
struct LabelRings {
  double AnchorRadius = 0;  // pixels: leader lines start here (the band's edge)
  double Gap = 10;          // pixels from the anchor radius to the first ring
  bool Inside = false;      // rings run towards the centre instead of outward
  double Spacing = 2;       // pixels kept free between boxes, rings and bends
};

struct PlacedLabel {
  double Angle = 0;       // the box's centre line, degrees in [0, 360)
  double Move = 0;        // Angle minus the anchor, signed degrees
  std::int32_t Ring = 0;  // 0 nearest the anchor
  double Near = 0;        // radius of the box edge facing the anchor
  double Far = 0;         // radius of the opposite edge
  double Bend = 0;        // radius where the leader leaves its anchor's line
  double Knee = 0;        // radius where it reaches the box's line
};

struct LabelPlacement {
  std::vector<PlacedLabel> Labels;  // in the order of the boxes given
  std::int32_t Rings = 0;           // rings used
  bool Fits = true;  // false: rings inside the band cannot hold the boxes
                     // (the centre is too near); Labels is then empty
};

// Places every box. Sizes that are negative or not numbers count as 0;
// anchors that are not finite count as 0 degrees.
LabelPlacement PlaceLabels(std::span<const LabelBox> boxes, const LabelRings& rings);

}  // namespace orbisk
