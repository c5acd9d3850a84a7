#pragma once
// What lies under the mouse pointer: picture pixel, distance and angle from
// the picture's middle, and the band and segment there. Pure arithmetic.
#include <cstdint>
#include <string>

namespace orbisk {

class tOrbisk;

struct Readout {
  std::int32_t X = 0, Y = 0;  // the picture pixel
  double R = 0;               // distance from the middle of the picture
  double A = 0;               // degrees, 0 at the top, clockwise
  std::int32_t Band = 0;      // 0: none
  std::int32_t Segment = 0;   // 0: none
};

// Reads picture pixel (x, y) of a width x height picture. The band zone is
// measured from the picture's middle with half its width as the radius;
// gaps between bands and segments count as part of them.
Readout ReadPoint(const tOrbisk& graph, std::int32_t width, std::int32_t height, std::int32_t x,
                  std::int32_t y);

// "X,Y:500,100; R=400; A=0.0; Band=1; S=2"
std::string ReadoutText(const Readout& readout);

}  // namespace orbisk
