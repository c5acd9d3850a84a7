#pragma once
// Sizes beyond which the program refuses to allocate. A script that asks for
// more gets the limit and a log line; see docs/architecture.md.
#include <cstdint>

namespace orbisk {

inline constexpr std::int32_t MaxPictureSide = 10000;      // pixels, width and height
inline constexpr std::int32_t MinPictureSide = 1;
inline constexpr std::int32_t MaxBands = 10000;
inline constexpr std::int32_t MaxSegmentsPerBand = 100000;
inline constexpr std::int64_t MaxSegmentsInAll = 1000000;  // over all bands
// Steps of one PlotSegment outline: one step per three pixels of a ring of
// radius 30000 px, far beyond any picture the limits above allow.
inline constexpr std::int32_t MaxSegmentSteps = 65536;
// Outline points one render pass may compute. Far beyond what the other limits
// allow for visible shapes (a million segments need 7 million); only scripts
// that give very many shapes huge radii or angle spans reach it, and their
// remaining shapes are then drawn with straight edges (one step each).
inline constexpr std::int64_t MaxOutlinePointsPerPass = 50000000;

}  // namespace orbisk
