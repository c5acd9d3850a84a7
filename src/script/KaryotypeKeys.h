#pragma once
// "band.karyotype=FILE": the segments of the selected bands recreated from a
// karyotype, a chromosome-sizes file or a FASTA index, one per chromosome,
// with arcs in proportion to the lengths. The "band.karyotype." option keys
// before it choose, order, reverse and scale chromosomes and add the
// cytogenetic bands and the labels as track features.
#include <string>
#include <string_view>

namespace orbisk {

struct Reading;

// The option keys as written; they hold for the rest of the reading (its
// include files too) and apply to every later "band.karyotype" line.
struct KaryotypeOptions {
  std::string Select;   // "chr1,chr2,...": these chromosomes, in this order
  std::string Reverse;  // chromosomes drawn from their end to their start
  std::string Scale;    // "NAME:FACTOR,...": arcs widened by FACTOR
  std::string Bands;    // "R1,R2" or "on": cytogenetic bands in stain colours
  std::string Labels;   // "R" or "on": the chromosome labels at radius R
};

void ReadKaryotypeKey(Reading& r, std::string_view value);

template <std::string KaryotypeOptions::*Field>
void KaryotypeOption(Reading& r, std::string_view value);

}  // namespace orbisk
