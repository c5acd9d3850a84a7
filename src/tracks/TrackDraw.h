#pragma once
// Drawing the interval styles of a track (histogram, heat map, scatter,
// line, tiles, text) from the rows read for one render.
#include <cstdint>
#include <string_view>

#include "tracks/TrackData.h"

namespace orbisk {

struct TrackCall;

struct TrackDraw {
  const TrackCall& Call;
  const TrackSettings& Settings;
  TrackData& Data;
  std::string_view Font;  // short form the texts are drawn in

  // The track's radius range of a segment in its radius data units, and
  // pixels of values in it; throw ArithmeticFault for a range of zero width.
  double BasePixels(std::int32_t segment) const;
  double TopPixels(std::int32_t segment) const;
  // A value through the scale onto the radius range, in pixels.
  double ValuePixels(std::int32_t segment, double value) const;
  double Angle(std::int32_t segment, double position) const;
};

void DrawIntervals(TrackDraw& d);

}  // namespace orbisk
