#pragma once
// XY series: points mapped across a segment's angle and radius data ranges,
// joined by lines or steps, with markers, error bars and labels.
#include <string_view>

namespace orbisk {

struct TrackCall;

// Reads the block text and draws the series. A series with points writes
// its angular range (when one is in force) and its radial scale into the
// segment, and SegmentAngleRes and SDR into the render frame, for the rest
// of the segment. Throws ArithmeticFault for an angular range of zero width
// and, at the first radius mapping, for a radial scale of zero width.
void PlotLineSeries(const TrackCall& call, std::string_view Text);

}  // namespace orbisk
