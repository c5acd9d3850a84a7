#pragma once
// Fields of the standard genome files (karyotypes, chromosome sizes, FASTA
// indexes, BED, bedGraph, BEDPE and the link and value files of the older
// circular-plot tools): blank-separated columns, 64-bit positions, values
// read strictly (a field is a number only when all of it is one), and the
// chromosome names that different files write differently.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// The blank-separated fields of one line (tabs and spaces; a CR at the end,
// left by a file written on Windows, is dropped). The views point into `line`.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// Whether the line carries no data: empty, blank, or a comment ("#") or a
// header line of the browser formats ("track", "browser").
bool IsNoDataLine(std::string_view line);

// A whole field as a 64-bit position: optional sign and decimal digits, or
// a number in exponent form that is a whole number ("1e6"); false for
// anything else and beyond +-2^62.
bool ReadPosition(std::string_view field, std::int64_t& out);

// A whole field as a number ("12", "-0.5", "1e-3", ".5"); false when any
// part of it is not a number, or for "nan" and "inf".
bool ReadValue(std::string_view field, double& out);

// The name a chromosome is matched by: lower case, without a "chr" prefix
// or an "hs"-style species prefix of two letters before a digit, X, Y or M
// ("chr1", "Chr1", "1" and "hs1" all give "1"; "chrX" and "hsX" give "x";
// "MT" gives "m").
std::string ChromosomeKey(std::string_view name);

}  // namespace orbisk
