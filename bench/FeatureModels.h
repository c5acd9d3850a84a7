#pragma once
// Models of many markers, texts or line points in one segment, shared by the
// benchmarks on the counting canvas and on the real picture.
#include <cstdint>
#include <string>

#include "model/Orbisk.h"
#include "model/Session.h"
#include "script/ParseGraph.h"

namespace orbisk::bench {

// One band of one segment whose data range is 0..1000 in angle and radius.
inline Session OneSegment() {
  Session session;
  ParseGraph(session, "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\n");
  tSegment& segment = session.Graph.Bands[1].Segments[1];
  segment.ADR1 = 0, segment.ADR2 = 1000, segment.RDR1 = 0, segment.RDR2 = 1000;
  return session;
}

inline void Add(Session& session, const NewIndicator& feature) {
  AddIndicator(session.Graph, 1, 1, feature, nullptr);
}

// Markers of all five symbols, half size 3, spread over the segment.
inline Session Markers(std::int64_t n) {
  Session session = OneSegment();
  for (std::int64_t k = 0; k < n; ++k) {
    Add(session, {.IType = ITypeMarker, .BColor = 0x00AA00, .PColor = 0x000000,
                  .A1 = static_cast<float>(k % 997), .A2 = 3,
                  .R1 = static_cast<float>(k * 7 % 1000), .PenWidth = 1,
                  .List = std::to_string(1 + k % 5)});
  }
  return session;
}

// Radial texts all round the circle: every one rotated.
inline Session RadialTexts(std::int64_t n) {
  Session session = OneSegment();
  for (std::int64_t k = 0; k < n; ++k) {
    Add(session, {.IType = ITypeText, .A1 = static_cast<float>(k % 997) + 0.5f,
                  .R1 = static_cast<float>(k * 7 % 1000),
                  .List = "F:arial;S:10;C:navy;O:R;|label " + std::to_string(k)});
  }
  return session;
}

// One line feature of n points winding round the rings.
inline Session LongLine(std::int64_t n) {
  Session session = OneSegment();
  std::string list;
  list.reserve(static_cast<std::size_t>(n) * 12);
  for (std::int64_t k = 0; k < n; ++k) {
    list += std::to_string(k % 1000);
    list += ',';
    list += std::to_string(k * 1000 / n);
    list += ';';
  }
  Add(session, {.IType = ITypeLine, .PColor = 0x0000FF, .PenWidth = 1, .List = list});
  return session;
}

}  // namespace orbisk::bench
