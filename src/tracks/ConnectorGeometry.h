#pragma once
// A connector's outline from its settings and the places of its two
// segments, touching neither the session nor the canvas: many connectors can
// be computed at once and drawn afterwards in their order.
#include <cstdint>
#include <vector>

#include "canvas/Canvas.h"
#include "render/PolarGeometry.h"
#include "tracks/ConnectorCurve.h"

namespace orbisk {

struct Session;
struct ConnectorSettings;

// Where a connector end's segment lies, by the render pass's layout rule:
// looked up once per segment and shared by every connector that ends there.
struct ConnectorSite {
  bool FlatAngles = false;  // ADR2 == ADR1: no angle mapping
  bool FlatRadii = false;   // RDR2 == RDR1: no radius mapping
  AngleMap Map;             // valid unless FlatAngles
  float ADR1 = 0, ADR2 = 0;
  float InnerEdge = 0, OuterEdge = 0;  // pixels of RDR1 and RDR2; valid unless FlatRadii
};

// Segment S of band B (which must exist) about the centre (oriX, oriY).
ConnectorSite SiteOfSegment(const Session& session, std::int32_t B, std::int32_t S,
                            std::int32_t oriX, std::int32_t oriY);

// What stays the same for every connector of a render pass, and the feature
// a fault names.
struct ConnectorPlace {
  std::int32_t OriX = 0, OriY = 0;
  CurveColumns Columns;  // VisibleCurveColumns of the canvas
  std::int32_t Band = 0, Segment = 0, Feature = 0;
};

enum class ConnectorDrawn : std::uint8_t {
  Line,      // from the first point to the second
  Polyline,  // through the points in order
  Polygon,   // a closed outline, filled
};

// Appends the connector's points to `out` and says how they are drawn;
// `curves` false draws the sides straight (the pass's outline budget is
// spent). Throws ArithmeticFault as PlotConnector does.
ConnectorDrawn ConnectorOutline(const ConnectorPlace& place, const ConnectorSettings& cs,
                                const ConnectorSite& source, const ConnectorSite& target,
                                bool curves, std::vector<CanvasPoint>& out);

}  // namespace orbisk
