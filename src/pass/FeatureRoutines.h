#pragma once
// The drawing routine of each feature type, as the dispatch table calls it.
// Each fetches its feature by index; the dispatch has
// already applied the range rule and the canvas settings.
//
// Types 3 (filled block), 6 (arc), 7 (radius) and -1 (copy request) are
// complete. The others are hooks whose drawing routine comes with later
// work; each hook says what to call, with the arguments already computed
// where the render pass computes them.
#include <cstdint>
#include <string>
#include <string_view>

#include "pass/LinePoints.h"  // ConvertLinePoints

namespace orbisk {

struct FeatureCall;
struct Session;

void DrawCopyRequest(const FeatureCall& call);       // -1: CopySegment
void DrawLineFeature(const FeatureCall& call);       // 1: PlotLinePoints
void DrawMarkerFeature(const FeatureCall& call);     // 2: hook for PlotMarker
void DrawFilledBlock(const FeatureCall& call);       // 3: PlotSegment
void DrawTextFeature(const FeatureCall& call);       // 5: hook for PlotText
void DrawArcFeature(const FeatureCall& call);        // 6: PlotSegment, R1 == R2
void DrawRadiusFeature(const FeatureCall& call);     // 7: PlotSegment, SA == EA
void DrawHeatMapFeature(const FeatureCall& call);    // 8: hook for PlotHeatMap
void DrawBarSeriesFeature(const FeatureCall& call);  // 9: hook for PlotBarSeries
void DrawXYSeriesFeature(const FeatureCall& call);   // 10: hook for PlotLineSeries
void DrawConnectorFeature(const FeatureCall& call);  // 11: hook for PlotConnector
void DrawTrackFeature(const FeatureCall& call);      // 12: PlotTrack
void DrawLegendFeature(const FeatureCall& call);     // 13: PlotLegend, above everything

}  // namespace orbisk
