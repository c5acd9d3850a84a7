/*
 * Reads layout files line by line into a Karyotype. Each data line is split into fields. "band"
 * lines become CytoBands, and every other line goes through ReadChromosomeFields, which accepts a
 * karyotype "chr -" row or a NAME LENGTH row. Lines that fit no form are counted, and the number
 * of the first one is kept. StainColour turns a band's stain into a fixed colour.
 */
#include "genome/Karyotype.h"

#include "genome/GenomeText.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

using Fields = std::vector<std::string_view>;

bool ReadBandLine(const Fields& f, Karyotype& k) {
  CytoBand b;
  // Positions come from the fifth and sixth fields. The stain is lower-cased so that StainColour
  // matches "GNEG" as well, and the band's start and end are not checked against each other.
  if (f.size() < 7 || !ReadPosition(f[4], b.Start) || !ReadPosition(f[5], b.End)) return false;
  b.Chromosome = f[1];
  b.Name = f[2];
  b.Stain = LowerAscii(f[6]);
  k.Bands.push_back(std::move(b));
  return true;
}

bool ReadLayoutLine(const Fields& f, Karyotype& k) {
  if (f[0] == "band") return ReadBandLine(f, k);
  ChromosomeLine c;
  if (!ReadChromosomeFields(f, c)) return false;
  // Copies the views into strings, because the fields point into the text being read.
  k.Chromosomes.push_back({std::string(c.Id), std::string(c.Label), c.Start, c.End});
  return true;
}

}  // namespace

bool ReadChromosomeFields(const Fields& f, ChromosomeLine& out) {
  out = ChromosomeLine{};
  if (f.empty() || f[0] == "band") return false;
  if (f[0] == "chr") {
    if (f.size() < 6 || f[1] != "-" || !ReadPosition(f[4], out.Start) ||
        !ReadPosition(f[5], out.End) || out.End <= out.Start)
      return false;
    out.Id = f[2];
    out.Label = f[3];
    return true;
  }
  // "NAME LENGTH", and the FASTA index's further columns.
  if (f.size() < 2 || !ReadPosition(f[1], out.End) || out.End <= 0) return false;
  out.Id = out.Label = f[0];
  return true;
}

Karyotype ReadKaryotype(std::string_view text) {
  Karyotype k;
  Fields fields;
  std::int64_t number = 0;
  while (!text.empty()) {
    const std::string_view line = GetArgument(text, "\n");
    // Every line is counted, no-data lines included, so FirstSkipped is a real line number in the
    // file.
    ++number;
    if (IsNoDataLine(line)) continue;
    SplitFields(line, fields);
    if (ReadLayoutLine(fields, k)) continue;
    // The post-increment sets FirstSkipped only when the first unreadable line is found.
    if (k.Skipped++ == 0) k.FirstSkipped = number;
  }
  return k;
}

Colour StainColour(std::string_view stain) {
  struct Stain {
    std::string_view Name;
    Colour Value;
  };
  static constexpr Stain Stains[] = {
      {"gneg", MakeColour(255, 255, 255)},   {"gpos25", MakeColour(200, 200, 200)},
      {"gpos33", MakeColour(180, 180, 180)}, {"gpos50", MakeColour(150, 150, 150)},
      {"gpos66", MakeColour(120, 120, 120)}, {"gpos75", MakeColour(100, 100, 100)},
      {"gpos100", MakeColour(0, 0, 0)},      {"gpos", MakeColour(0, 0, 0)},
      {"acen", MakeColour(217, 47, 39)},     {"gvar", MakeColour(220, 220, 220)},
      {"stalk", MakeColour(100, 127, 164)},
  };
  // An exact match on the lower-cased stain, so a bare "gpos" is black and anything unlisted falls
  // through to light grey.
  for (const Stain& s : Stains)
    if (s.Name == stain) return s.Value;
  return MakeColour(230, 230, 230);
}

}  // namespace orbisk
