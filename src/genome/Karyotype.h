#pragma once
// The layout files of genome figures: a karyotype ("chr - ID LABEL START END
// COLOUR" and "band ID NAME NAME START END STAIN" lines), a chromosome-sizes
// file ("NAME LENGTH") or a FASTA index (NAME LENGTH OFFSET ...), told apart
// line by line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

struct Chromosome {
  std::string Id;     // the name rows are matched against
  std::string Label;  // what is drawn
  std::int64_t Start = 0, End = 0;
};

struct CytoBand {
  std::string Chromosome, Name, Stain;
  std::int64_t Start = 0, End = 0;
};

struct Karyotype {
  std::vector<Chromosome> Chromosomes;  // in file order
  std::vector<CytoBand> Bands;
  std::int64_t Skipped = 0;        // lines that are none of the three forms
  std::int64_t FirstSkipped = 0;   // the line number of the first of them
};

Karyotype ReadKaryotype(std::string_view text);

// The chromosome one line of a layout file names: a karyotype's "chr - ID
// LABEL START END COLOUR" line, or a chromosome-sizes or FASTA index line
// "NAME LENGTH ..." (labelled with its name, from 0). The views point into
// the fields. False for anything else (a "band" line included).
struct ChromosomeLine {
  std::string_view Id, Label;
  std::int64_t Start = 0, End = 0;
};
bool ReadChromosomeFields(const std::vector<std::string_view>& f, ChromosomeLine& out);

// The colour a cytogenetic stain is drawn in ("gneg" white, "gpos25" ...
// "gpos100" grey to black, "acen" red, "gvar" and "stalk" their own); an
// unknown stain gives light grey.
Colour StainColour(std::string_view stain);

}  // namespace orbisk
