#pragma once
// Bounds-checked access to bands and segments by their 1-based numbers. The
// render pass and the polar helpers fetch by index every time, because a
// copy request may replace a segment's feature storage in the middle of a
// pass.
#include <cstddef>
#include <cstdint>

#include "model/Orbisk.h"

namespace orbisk {

inline bool SegmentExists(const tOrbisk& graph, std::int32_t i, std::int32_t j) {
  if (i < 1 || i > graph.BandNum || static_cast<std::size_t>(i) >= graph.Bands.size()) return false;
  const tBands& band = graph.Bands[static_cast<std::size_t>(i)];
  return j >= 1 && j <= band.SegmentNumber && static_cast<std::size_t>(j) < band.Segments.size();
}

inline tSegment* FindSegment(tOrbisk& graph, std::int32_t i, std::int32_t j) {
  if (!SegmentExists(graph, i, j)) return nullptr;
  return &graph.Bands[static_cast<std::size_t>(i)].Segments[static_cast<std::size_t>(j)];
}

inline const tSegment* FindSegment(const tOrbisk& graph, std::int32_t i, std::int32_t j) {
  if (!SegmentExists(graph, i, j)) return nullptr;
  return &graph.Bands[static_cast<std::size_t>(i)].Segments[static_cast<std::size_t>(j)];
}

// Feature k of a segment, or null when it is not stored.
inline tIndicator* FindIndicator(tSegment& segment, std::int32_t k) {
  if (k < 1 || k > segment.IndicatorNum || static_cast<std::size_t>(k) >= segment.Indicators.size())
    return nullptr;
  return &segment.Indicators[static_cast<std::size_t>(k)];
}

}  // namespace orbisk
