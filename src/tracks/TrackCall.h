#pragma once
// What a data-track routine is handed by the render pass, and the mapping
// helpers every track draws with. The canvas cannot be asked for its pen and
// brush, so the call carries what the pass set on it from the feature.
#include <cstdint>
#include <string_view>

#include "model/Colour.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/PlotText.h"
#include "render/PolarGeometry.h"

namespace orbisk {

class Canvas;

struct TrackCall {
  Session& TheSession;
  Canvas& TheCanvas;
  std::int32_t OriX = 0, OriY = 0;  // the graph centre, pixels
  std::int32_t Band = 0, Segment = 0, Feature = 0;
  // The canvas pen and brush at the start of the routine.
  Colour PenColor = 0;
  Colour BrushColor = 0;
  std::int32_t PenWidth = 1;
};

// A value in the segment's angle data units to an absolute angle.
inline float TrackAngle(const TrackCall& call, double value) {
  return CompAngle(call.TheSession, call.Band, call.Segment, ToFloat(value));
}

// A value in the segment's radius data units to pixels; throws
// ArithmeticFault when the radius data range has zero width.
inline float TrackRadius(const TrackCall& call, double value) {
  return CompRadius(call.TheSession, call.Band, call.Segment, ToFloat(value));
}

// PlotSegment about the graph centre, counted against the pass's outline
// budget.
inline void TrackSegment(const TrackCall& call, float R1, float R2, float SA, float EA) {
  PlotSegment(call.TheCanvas, static_cast<float>(call.OriX), static_cast<float>(call.OriY), R1,
              R2, SA, EA, 0, &call.TheSession.Frame.OutlinePointsLeft);
}

// A text (no font short form) at absolute angle A and radius R in pixels,
// in the canvas's current font; `mode` is one of PlotText's modes.
inline void TrackText(const TrackCall& call, std::int32_t mode, float A, float R,
                      std::string_view text) {
  PlotText(call.TheCanvas, mode, static_cast<float>(call.OriX), static_cast<float>(call.OriY), A,
           R, text, call.TheSession.Log);
}

}  // namespace orbisk
