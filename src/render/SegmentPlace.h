#pragma once
// Where any segment lies, for drawings that span many segments of a band
// (genome tracks, connectors): its radii by the render pass's layout rule
// and its angle mapping, without the render frame, which holds only the
// segment being drawn.
#include <cstdint>

namespace orbisk {

struct Session;

struct SegmentPlace {
  float SR1 = 0, DY = 0;  // inner radius and radial thickness, pixels
  float RDR1 = 0, SDR = 0;  // radius data range start and width
  double Start = 0;   // absolute angle of ADR1, degrees (rotation included)
  double Origin = 0;  // ADR1
  double Res = 0;     // degrees per angle data unit (negative: reversed)
  double ADR2 = 0;

  double Angle(double position) const { return Start + (position - Origin) * Res; }
  // Pixels of a radius value; callers check SDR first.
  double Radius(double value) const { return SR1 + DY * ((value - RDR1) / SDR); }
};

// SR1, DY and SDR of segment S of band B as the pass lays them out about a
// centre (oriX, oriY), each intermediate kept as a 32-bit float, and the
// angle mapping of the pass (ADR1..ADR2 plus the right spacer over the
// segment's arc). The segment must exist; Res is 0 when its angle data
// range plus spacer has zero width.
SegmentPlace PlaceOfSegment(const Session& session, std::int32_t B, std::int32_t S,
                            std::int32_t oriX, std::int32_t oriY);

}  // namespace orbisk
