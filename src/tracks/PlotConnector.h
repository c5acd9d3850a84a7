#pragma once
// Connectors: a band (parabolic, trapezoid or bezier ribbon), a line or a
// curve from a stretch of one segment to a stretch of another, anywhere in
// the graph.
#include <span>
#include <string_view>

#include "canvas/Canvas.h"
#include "tracks/ConnectorGeometry.h"

namespace orbisk {

struct TrackCall;
struct ConnectorSettings;

// Reads the block text and draws the connector with the canvas pen and brush
// the pass set from the feature. Invalid bands, segments and shapes, and a
// block without a source or target line, write one Info/Log line and draw
// nothing. Throws ArithmeticFault (naming the feature) for a zero-width
// angle or radius data range at either end and for a curve point on pixel
// column 0. The render frame is as before when it returns.
void PlotConnector(const TrackCall& call, std::string_view Text);

// The shape of settings whose source and target were read and checked (both
// given, their bands and segments existing), in the canvas pen and brush.
void PlotConnectorShape(const TrackCall& call, const ConnectorSettings& cs);

// The pass's constants for ConnectorOutline, and the feature a fault names.
ConnectorPlace PlaceOfConnector(const TrackCall& call);

// Draws what ConnectorOutline made, counting a curve's or an outline's
// points against the pass's outline budget. An outline may come with its
// straight runs merged for the canvas (Canvas::PolygonMerged).
void DrawConnectorPoints(const TrackCall& call, ConnectorDrawn drawn,
                         std::span<const CanvasPoint> points,
                         const Canvas::MergedPolygon* merged = nullptr);

}  // namespace orbisk
