#pragma once
// Tick marks, tick labels and grid arcs of segments ("segment.ticks",
// "segment.relativeticks", "segment.ticklabels", "segment.grid").
#include <cstdint>
#include <span>
#include <string>

#include "render/PolarGeometry.h"

namespace orbisk {

class Canvas;
struct FeatureTable;
struct Session;

// Where the pass drew a segment.
struct SegmentPlace {
  std::int32_t Band = 0, Segment = 0;
  float SR1 = 0, SR2 = 0;  // inner and outer radius, pixels
  float SA = 0, EA = 0;    // the drawn sector, absolute degrees
  AngleMap Angles;         // angle data values to absolute degrees
};

// Before the segment's features: the grid arcs and their values, in the
// radius scale the segment has once its data tracks have set theirs.
void PlotSegmentGrid(Session& session, Canvas& canvas, const FeatureTable& features,
                     const SegmentPlace& place);

// After every band: the ticks and tick labels of these segments, so that no
// ring drawn later hides them. A label that would overlap the label drawn
// before it (or the band's first, around the circle) is left out.
void PlotSegmentTicks(Session& session, Canvas& canvas, std::span<const SegmentPlace> places);

// A label's number: at most six significant digits, "." as the point.
std::string AxisNumberText(double value);

}  // namespace orbisk
