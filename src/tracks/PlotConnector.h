#pragma once
// Connectors: a band (parabolic, trapezoid or bezier ribbon), a line or a
// curve from a stretch of one segment to a stretch of another, anywhere in
// the graph.
#include <string_view>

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

}  // namespace orbisk
