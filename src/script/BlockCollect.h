#pragma once
// The data lines of a block feature (heat map, bar series, XY series,
// connector), taken from the text that follows its feature line.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

struct Reading;

// Takes the lines after the current one, up to and including the first
// closing line (beginning "//"), or the rest of the text when there is none,
// and returns them as the block's list text. The lines are trimmed, keep
// their case and go through variable substitution; "#" lines are skipped.
// A heat map tags its lines by key ("PAL=", "RD3=", ...).
std::string CollectBlock(Reading& r, bool heatMap);

// The same block kept where it lies, when its lines need no change: they
// lie in the session's lasting text, are trimmed, and none is a "#" line or
// holds a "$" to substitute. The lines are taken as CollectBlock takes them
// and returned with their "\n" ends. Otherwise nothing is taken and the
// result has no data (nullptr).
std::string_view LastingBlock(Reading& r);

// Whether `part` lies wholly in `whole` (a text that lasts), so that views
// into it stay valid as long as it does.
bool LiesWithin(std::string_view part, std::string_view whole);

// CollectBlock of a block whose lines are kept as written, away from any
// reading: takes its lines off `rest` into `list` and counts them in
// `lines`. False (and `list` of no use) when a line holds "$" (variables
// would be pasted) or no line closes the block.
bool CollectPlainBlock(std::string_view& rest, std::string& list, std::int32_t& lines);

// One trimmed line added to a block's list text; returns whether it closes
// the block.
bool AddSeriesLine(std::string& list, std::string_view line);
bool AddHeatMapLine(std::string& list, std::string_view line);

}  // namespace orbisk
