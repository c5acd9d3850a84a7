#include "genome/Karyotype.h"

#include "genome/GenomeText.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

using Fields = std::vector<std::string_view>;

bool ReadChromosomeLine(const Fields& f, Karyotype& k) {
  Chromosome c;
  if (f.size() < 6 || f[1] != "-" || !ReadPosition(f[4], c.Start) ||
      !ReadPosition(f[5], c.End) || c.End <= c.Start)
    return false;
  c.Id = f[2];
  c.Label = f[3];
  k.Chromosomes.push_back(std::move(c));
  return true;
}

bool ReadBandLine(const Fields& f, Karyotype& k) {
  CytoBand b;
  if (f.size() < 7 || !ReadPosition(f[4], b.Start) || !ReadPosition(f[5], b.End)) return false;
  b.Chromosome = f[1];
  b.Name = f[2];
  b.Stain = LowerAscii(f[6]);
  k.Bands.push_back(std::move(b));
  return true;
}

// "NAME LENGTH", and the FASTA index's further columns.
bool ReadSizeLine(const Fields& f, Karyotype& k) {
  Chromosome c;
  if (f.size() < 2 || !ReadPosition(f[1], c.End) || c.End <= 0) return false;
  c.Id = c.Label = f[0];
  k.Chromosomes.push_back(std::move(c));
  return true;
}

bool ReadLayoutLine(const Fields& f, Karyotype& k) {
  if (f[0] == "chr") return ReadChromosomeLine(f, k);
  if (f[0] == "band") return ReadBandLine(f, k);
  return ReadSizeLine(f, k);
}

}  // namespace

Karyotype ReadKaryotype(std::string_view text) {
  Karyotype k;
  Fields fields;
  std::int64_t number = 0;
  while (!text.empty()) {
    const std::string_view line = GetArgument(text, "\n");
    ++number;
    if (IsNoDataLine(line)) continue;
    SplitFields(line, fields);
    if (ReadLayoutLine(fields, k)) continue;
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
  for (const Stain& s : Stains)
    if (s.Name == stain) return s.Value;
  return MakeColour(230, 230, 230);
}

}  // namespace orbisk
