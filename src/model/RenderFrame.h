#pragma once
// Per-segment mapping values written by the render pass and read by the
// polar helpers and the data tracks. After a pass they describe the last
// segment drawn.

namespace orbisk {

struct RenderFrame {
  float AngleRes = 0;         // degrees per angle data unit of the graph
  float SR1 = 0;              // inner radius of the current segment, pixels
  float DY = 0;               // radial thickness of the current segment, pixels
  float SDR = 0;              // RDR2 - RDR1 of the current segment
  float SegmentAngleRes = 0;  // degrees per angle data unit of the segment
  // The band and segment the frame was set for (0 before any), and the
  // feature being drawn (0 while drawing the band or segment itself), so
  // that an arithmetic fault can name them.
  int Band = 0;
  int Segment = 0;
  int Feature = 0;
  // Outline points PlotSegment may still compute in this pass (see
  // MaxOutlinePointsPerPass); below zero, shapes get straight edges.
  long long OutlinePointsLeft = 0;
  // The outer radius of the outermost band drawn so far, pixels: what a
  // legend keeps clear of.
  float RingsOuter = 0;
};

}  // namespace orbisk
