#pragma once
// The track block that File > "Add data file..." inserts for a data file,
// with its style guessed from the columns of the file's first data row.
#include <string>
#include <string_view>

namespace orbisk {

class IncludeSource;

// "tiles" for a karyotype or a BED file of three columns, "links" for
// BEDPE and link rows (CHROM S E CHROM S E), "histogram" when the fourth
// column is a number, "text" when it is a name; "histogram" for a file with
// no data row.
std::string_view GuessTrackStyle(std::string_view firstRow);

// The first data row of the file at `path` (empty when there is none or the
// file cannot be read); gzipped files are read as they are.
std::string FirstDataRow(const std::string& path, IncludeSource* host = nullptr);

// "feature=type:track", "file=NAME", "style=STYLE", "//", each line ending
// in "\n".
std::string TrackBlockText(std::string_view name, std::string_view style);

}  // namespace orbisk
