#pragma once
// Genome tracks ("feature=type:track"): the rows of a data file drawn in the
// segments of the track's band whose names match their chromosomes, as
// histogram bars, heat-map cells, scatter markers, a line, stacked tiles,
// names or ribbon links.
#include <string_view>

namespace orbisk {

struct TrackCall;

// The feature's Name holds what the reader knew when it stored the block:
// the font short form, "|", and the folder the file name is relative to.
std::string_view TrackFont(std::string_view context);
std::string_view TrackFolder(std::string_view context);

// Reads the file anew and draws it; one Info/Log line sums it up ("track
// FILE: N rows, M skipped (reason)"). A file that cannot be read writes one
// line and draws nothing. Throws ArithmeticFault for a segment with a radius
// data range of zero width that a row lands in.
void PlotTrack(const TrackCall& call, std::string_view text, std::string_view context);

}  // namespace orbisk
