#pragma once
// The settings of a connector block, read from its stored text on every
// render: shape, source and target stretches, anchors, anchor distances,
// waist and support position.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

class tOrbisk;

enum ConnectorMode : std::int32_t {
  ConnectorParabolic = 1,  // "polygon.parabolic"
  ConnectorTrapez = 2,     // "polygon.trapez"
  ConnectorLine = 3,       // "line"
  ConnectorBezier = 4,     // "bezier": one curve bowed towards the centre
  ConnectorPolygonBezier = 5,  // "polygon.bezier": a ribbon whose sides are such curves
};

// One end of a connector: a stretch of a segment. A position of exactly 0
// counts as not given (the segment's own range end is used instead).
struct ConnectorEnd {
  std::int32_t Band = 0;
  std::int32_t Segment = 0;
  float From = 0;
  float To = 0;
  bool Given = false;  // a valid "source" / "target" line was read
};

struct ConnectorSettings {
  std::int32_t Mode = ConnectorParabolic;
  ConnectorEnd Source;  // B1, S1, SP1, Sp2
  ConnectorEnd Target;  // B2, S2, TP1, TP2
  std::int32_t Anchor1 = 1, Anchor2 = 1;  // 1 inner edge, 2 outer edge
  std::int32_t Anchordistance1 = -5, Anchordistance2 = -5;  // pixels, outwards
  float Taille = 0.1f;
  float SupportPosition = 0.3f;
  float Pull = 1.0f;  // the bezier shapes: how far the curves bow towards the centre
};

// Reads the block's lines in order. Returns false, with the message for the
// Info/Log in `message`, when a line abandons the connector (an unknown
// shape, a band or segment that does not exist); later lines are then not
// read. A block without a source or target line still returns true: the
// caller decides from ConnectorEnd::Given.
bool ReadConnectorSettings(const tOrbisk& graph, std::string_view text, ConnectorSettings& out,
                           std::string& message);

// Which bands and segments exist, for reading connectors away from the graph.
class ConnectorEnds {
 public:
  virtual ~ConnectorEnds() = default;
  virtual bool HasBand(std::int32_t b) const = 0;
  virtual bool HasSegment(std::int32_t b, std::int32_t s) const = 0;
};

// The same, the bands and segments checked against `ends`.
bool ReadConnectorSettings(const ConnectorEnds& ends, std::string_view text,
                           ConnectorSettings& out, std::string& message);

}  // namespace orbisk
