#pragma once
// Sizes beyond which the program refuses to allocate. A script that asks for
// more gets the limit and a log line; see docs/architecture.md.
#include <cstddef>
#include <cstdint>

namespace orbisk {

inline constexpr std::int32_t MaxPictureSide = 10000;      // pixels, width and height
inline constexpr std::int32_t MinPictureSide = 1;
inline constexpr std::int32_t MaxBands = 10000;
inline constexpr std::int32_t MaxSegmentsPerBand = 100000;
inline constexpr std::int64_t MaxSegmentsInAll = 1000000;  // over all bands
// Bands and segments that "graph.bandnum", "band.segmentnumber" and
// "band.copysegments" lines may make in one reading, include files counted:
// ten times all a graph may hold, so only scripts that make and discard them
// again and again (include cycles) reach it. Later such lines are skipped.
inline constexpr std::int64_t MaxSegmentsMadePerReading = 10000000;
// Segments that lines for all segments of a band ("segment=segment:all",
// then "segment.KEY" lines, "segment.colorgradient") may set in one reading,
// include files counted: two keys for every segment a graph may hold, twenty
// for a band of the most segments. Each such line costs as many steps as the
// band has segments, so a few hundred of them on a band of 10^5 (or an
// include cycle of them) ran for minutes. Later such lines are skipped.
inline constexpr std::int64_t MaxSegmentsSetPerReading = 2000000;
// Bands that lines for all bands ("band=band:all", then "band.KEY" lines)
// may set in one reading, include files counted: two hundred such lines on
// a graph of the most bands. The first such line after "graph.bandnum"
// makes every band with its first segments, so an include cycle of them
// ran for minutes. Later such lines are skipped.
inline constexpr std::int64_t MaxBandsSetPerReading = 2000000;
// Steps of one PlotSegment outline: one step per three pixels of a ring of
// radius 30000 px, far beyond any picture the limits above allow.
inline constexpr std::int32_t MaxSegmentSteps = 65536;
// Outline points one render pass may compute. Far beyond what the other limits
// allow for visible shapes (a million segments need 7 million); only scripts
// that give very many shapes huge radii or angle spans reach it, and their
// remaining shapes are then drawn with straight edges (one step each).
inline constexpr std::int64_t MaxOutlinePointsPerPass = 50000000;
// Bytes of one drawn text. Even at the smallest font more text reaches beyond
// the largest picture, while text engines spend time and memory per glyph.
inline constexpr std::size_t MaxTextBytes = 10000;

// Grid arcs of one segment ("segment.grid") and tick marks of one segment
// in one render; more ticks than that are not drawn and one "Limit:" line
// is logged per render.
inline constexpr std::int32_t MaxGridSteps = 1000;
inline constexpr std::int64_t MaxTicksPerSegment = 100000;

// Values one "simulate" list may ask for; a million values are about 10 MB
// of text, and more bars than pixels show nothing new.
inline constexpr std::int32_t MaxSimulatedValues = 1000000;
// Cells of one heat map: as many as a 1000 x 1000 picture has pixels.
inline constexpr std::int64_t MaxHeatMapCells = 1000000;
// Points of one XY series: a million points are a few MB of script text and
// far more markers than a picture has room for.
inline constexpr std::int64_t MaxSeriesPoints = 1000000;
// Rows one track keeps as they are (tiles, texts, links, and value rows of
// segments not yet binned): far more than a picture shows apart.
inline constexpr std::int64_t MaxTrackRows = 1000000;
// Bytes of a script file the window loads into its editor. An editor with
// more text than this no longer answers to typing; such graphs are for
// orbisk-render.
inline constexpr std::int64_t MaxEditorScriptBytes = 256LL << 20;
// Bytes orbisk-render reads from one script file or from standard input (as
// many as the editor takes), and from one table to convert (a table of 1 GB
// converts in about twice its size). Reading stops there, so an endless
// stream ends with a message rather than taking all memory.
inline constexpr std::size_t MaxScriptFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t MaxTableFileBytes = std::size_t{1} << 31;

// Bytes of converted table text the script editor takes at once (inserting
// 8 MB of short lines takes the editor a few seconds, 100 MB most of a
// minute); larger results are refused with a message. The batch conversion
// has no such limit.
inline constexpr std::int64_t MaxConvertedTextInEditor = std::int64_t{8} << 20;

// Include files: nesting depth (a file that includes itself stops there),
// files and bytes read through "inc" lines in one reading, nested ones counted.
inline constexpr std::int32_t MaxIncludeDepth = 16;
inline constexpr std::int64_t MaxIncludesPerReading = 10000;
inline constexpr std::int64_t MaxIncludedBytes = std::int64_t{1} << 30;
// Bytes of include files read inside an include cycle (a file whose text is
// that of a file being read, and everything read within it) in one reading:
// a few thousand cheap cycle lines still run to the other limits, while a
// small file of features that includes itself costs what a 2 MiB script does
// instead of being multiplied ten thousand times.
inline constexpr std::int64_t MaxIncludeCycleBytes = std::int64_t{1} << 21;
// Variables: the length of a line after pasting, and the bytes that pasting,
// the variable stack and dumps may copy in one reading (a variable that pastes
// itself doubles a line with every use).
inline constexpr std::int64_t MaxSubstitutedLine = std::int64_t{1} << 24;
inline constexpr std::int64_t MaxVariableWork = std::int64_t{1} << 28;
// Bytes held by the hundred entries of the variable stack.
inline constexpr std::int64_t MaxVariableStackBytes = std::int64_t{1} << 28;

// A picture exported at a scale: each side within the raster painter's
// coordinate range, and at most 2^28 pixels (1 GiB); larger scales are lowered.
inline constexpr std::int64_t MaxScaledPictureSide = 32767;
inline constexpr std::int64_t MaxScaledPicturePixels = std::int64_t{1} << 28;

}  // namespace orbisk
