#pragma once
// "band.karyotype.bands=" and "band.karyotype.labels=": the cytogenetic bands
// and the chromosome labels of a karyotype, stored as the track blocks that
// draw them (tiles of its "band" lines; the labels of its chromosomes as
// names), so that they draw, are written and read back as any track is.
#include <string_view>

namespace orbisk {

struct Karyotype;
struct Reading;

// Stores them in the selected band(s) after the karyotype's segments were
// made: `file` is the karyotype file as named on the line.
void StoreKaryotypeTracks(Reading& r, std::string_view file, const Karyotype& k);

}  // namespace orbisk
