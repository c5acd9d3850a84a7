#pragma once
// Builds render-test models straight through the model API, without the
// script reader.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "model/Orbisk.h"
#include "model/Session.h"

namespace orbisk::test {

constexpr Colour White = 0xFFFFFF;

// A session with a 1000 x 1000 picture centred at (500, 500) and the
// graph's start values (DR 0..1000 over 45..315 degrees: AngleRes 0.27).
inline Session MakeSession() {
  Session s;
  s.Random.seed(1);
  s.Graph.OriX = 500;
  s.Graph.OriY = 500;
  return s;
}

struct SegmentPlace {
  float A1 = 0, A2 = 1000;  // graph angle data units
  float R1 = 0, R2 = 100;   // percent of the band's drawn thickness
  float ADR1 = 0, ADR2 = 100;
  float RDR1 = 0, RDR2 = 100;
  float RightBorder = 0;
};

// n bands, each split into `segments` equal segments of the graph's data
// range; band i covers (i-1)*100/n .. i*100/n of the band zone. Colours tell
// bands and segments apart: band i pen 0x100 + i, brush 0x200 + i; segment j
// of band i pen 0x1000 * i + j, brush 0x2000 * i + j.
inline void MakeBands(Session& s, std::int32_t n, std::int32_t segments = 1) {
  tOrbisk& g = s.Graph;
  g.ResetBands(n);
  for (std::int32_t i = 1; i <= n; ++i) {
    tBands& b = g.Bands[i];
    b.PColor = 0x100u + i;
    b.BColor = 0x200u + i;
    b.PenWidth = 1;
    b.A1 = g.DR1;
    b.A2 = g.DR2;
    b.R1 = (i - 1) * 100.0f / n;
    b.R2 = i * 100.0f / n;
    b.OutSpacer = g.BandSpacer;
    g.ResizeSegments(b, segments);
    const float width = (g.DR2 - g.DR1) / segments;
    for (std::int32_t j = 1; j <= segments; ++j) {
      tSegment& seg = b.Segments[j];
      seg.A1 = g.DR1 + (j - 1) * width;
      seg.A2 = seg.A1 + width;
      seg.R1 = 0;
      seg.R2 = 100;
      seg.RDR1 = 0;
      seg.RDR2 = 100;
      seg.ADR1 = 0;
      seg.ADR2 = 100;
      seg.PColor = 0x1000u * i + j;
      seg.BColor = 0x2000u * i + j;
      seg.PenWidth = 1;
      seg.AllocatedIndicators = 100;
    }
  }
}

inline tSegment& Seg(Session& s, std::int32_t i, std::int32_t j) {
  return s.Graph.Bands[i].Segments[j];
}

inline void Place(Session& s, std::int32_t i, std::int32_t j, const SegmentPlace& p) {
  tSegment& seg = Seg(s, i, j);
  seg.A1 = p.A1;
  seg.A2 = p.A2;
  seg.R1 = p.R1;
  seg.R2 = p.R2;
  seg.ADR1 = p.ADR1;
  seg.ADR2 = p.ADR2;
  seg.RDR1 = p.RDR1;
  seg.RDR2 = p.RDR2;
  seg.RightBorder = p.RightBorder;
}

struct Feature {
  std::int32_t IType = ITypeSegment;
  float A1 = 0, A2 = 0, R1 = 0, R2 = 0;
  Colour BColor = 0x00FF00;
  Colour PColor = 0x0000FF;
  float PenWidth = 1;
  std::string List{};
};

inline bool Add(Session& s, std::int32_t i, std::int32_t j, const Feature& f) {
  NewIndicator n;
  n.IType = f.IType;
  n.A1 = f.A1;
  n.A2 = f.A2;
  n.R1 = f.R1;
  n.R2 = f.R2;
  n.BColor = f.BColor;
  n.PColor = f.PColor;
  n.PenWidth = f.PenWidth;
  n.List = f.List;
  return AddIndicator(s.Graph, i, j, n, nullptr);
}

// P(a, r) of PlotSegment, computed independently of the code under test.
inline CanvasPoint Polar(double X, double Y, float adjusted, double r) {
  const double a = adjusted;
  return {static_cast<std::int32_t>(std::nearbyint(X + std::sin(a) * r)),
          static_cast<std::int32_t>(std::nearbyint(Y + std::cos(a) * r))};
}

inline std::vector<CanvasCall> CallsOf(const RecordingCanvas& c, CanvasCall::Kind kind) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.Calls)
    if (call.What == kind) out.push_back(call);
  return out;
}

}  // namespace orbisk::test
