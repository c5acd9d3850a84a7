#pragma once
// One row of a track's data file: "CHROM START END [VALUE] [NAME] [k=v,...]"
// (bedGraph, BED, the value and text files of the older tools), a link
// "CHROM1 S1 E1 CHROM2 S2 E2 [k=v,...]" (BEDPE, link files), or a line of a
// karyotype ("band" lines), or, when the chromosomes are asked for, the
// chromosomes of a layout file (a karyotype's "chr -" lines, or the lines of
// a chromosome-sizes file or FASTA index).
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

// The per-row options as the older tools write them; other keys are ignored.
struct RowOptions {
  bool HasColour = false;
  Colour Color = 0;
  bool HasSize = false;
  double Size = 0;
  double Z = 0;
};

// "color=red,size=3,z=2"; a colour is any colour of the script language,
// and "(r,g,b)" as the older tools write it.
void ReadRowOptions(std::string_view text, RowOptions& out);

struct TrackRow {
  std::string_view Chrom, Chrom2;
  std::int64_t Start = 0, End = 0, Start2 = 0, End2 = 0;
  bool HasValue = false;
  double Value = 0;
  std::string_view Name;
  RowOptions Options;
};

enum class RowFault {
  None,
  Unreadable,  // too few columns, or a position that is not a whole number
  Other,       // a karyotype line of the kind not asked for: not a data row
};

enum class KaryotypeRows { Bands, Chromosomes };

// An interval row; `valueColumn` counts from 1 (4 for bedGraph). The value is
// absent when that column is missing or not a number; the name is the first
// column from the fourth on that is neither a number nor an option list.
RowFault ReadIntervalRow(const std::vector<std::string_view>& f, std::int32_t valueColumn,
                         KaryotypeRows karyotype, TrackRow& row);

RowFault ReadLinkRow(const std::vector<std::string_view>& f, TrackRow& row);

}  // namespace orbisk
