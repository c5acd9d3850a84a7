/*
 * Lays out the segments of the selected bands from a karyotype file. ReadKaryotypeKey loads the
 * file within the run's include limits and parses it. It then chooses chromosomes by the Select
 * option, weights them by length and Scale, and marks the Reverse ones. LayOut then sizes and
 * fills each selected band's segments, and the file's tracks are stored last. The options come
 * from earlier KaryotypeOption lines held in the run, so they must come before the karyotype line.
 * Without a run, nothing happens.
 */
#include "script/KaryotypeKeys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "genome/GenomeText.h"
#include "genome/Karyotype.h"
#include "model/ScriptText.h"
#include "script/FlowControl.h"
#include "script/KaryotypeTracks.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

// One segment to be made: a chromosome, the weight of its arc, its sense.
struct Placed {
  const Chromosome* Chrom = nullptr;
  double Weight = 0;
  bool Reversed = false;
};

// Names are compared after trimming and passing through ChromosomeKey. The first match wins.
const Chromosome* FindChromosome(const Karyotype& k, std::string_view name) {
  const std::string key = ChromosomeKey(TrimBlanks(name));
  for (const Chromosome& c : k.Chromosomes)
    if (ChromosomeKey(c.Id) == key) return &c;
  return nullptr;
}

// The chosen chromosomes in their order; all of them when none is chosen.
std::vector<Placed> Choose(const Session& s, const Karyotype& k, std::string_view select) {
  std::vector<Placed> out;
  // A blank selection takes every chromosome in file order.
  if (TrimBlanks(select).empty()) {
    for (const Chromosome& c : k.Chromosomes) out.push_back({&c});
    return out;
  }
  // Items keep list order, and a repeated name stays at its first place, so "chr2,chr1,chr2" gives
  // chr2 then chr1. An unknown non-blank name is logged, and a blank item is skipped without a log
  // line.
  while (!select.empty()) {
    const std::string_view name = GetListItem(select, ',');
    const Chromosome* c = FindChromosome(k, name);
    if (c == nullptr) {
      if (!TrimBlanks(name).empty())
        s.AddLog("band.karyotype.select: no chromosome \"" + std::string(TrimBlanks(name)) + "\"");
      continue;
    }
    const bool seen = std::any_of(out.begin(), out.end(), [c](const Placed& p) { return p.Chrom == c; });
    if (!seen) out.push_back({c});
  }
  return out;
}

// Only chosen chromosomes are searched, so a scale or reverse item that names another chromosome
// has no effect.
Placed* FindPlaced(std::vector<Placed>& placed, std::string_view name) {
  const std::string key = ChromosomeKey(TrimBlanks(name));
  for (Placed& p : placed)
    if (ChromosomeKey(p.Chrom->Id) == key) return &p;
  return nullptr;
}

// Lengths as weights, then the scale factors and the reversed senses.
void ApplyOptions(std::vector<Placed>& placed, const KaryotypeOptions& o) {
  for (Placed& p : placed) p.Weight = static_cast<double>(p.Chrom->End - p.Chrom->Start);
  std::string_view scale = o.Scale, reverse = o.Reverse;
  while (!scale.empty()) {
    std::string_view item = GetListItem(scale, ',');
    const std::string_view name = GetArgument(item, ":");
    // A factor that is not above zero leaves the weight as it is. Repeated items multiply, so
    // "chr1:2,chr1:3" scales chr1 by 6.
    const double factor = ReadNumber(item);
    if (Placed* p = FindPlaced(placed, name); p != nullptr && factor > 0) p->Weight *= factor;
  }
  while (!reverse.empty())
    if (Placed* p = FindPlaced(placed, GetListItem(reverse, ','))) p->Reversed = true;
}

// Arcs in proportion to the weights over the band's arc, each followed by
// the graph's segment spacer, as "band.segmentnumber" leaves it.
void LayOut(Session& s, tBands& band, const std::vector<Placed>& placed) {
  // n is the count BandSegmentCount allows, and only the first n placed entries are laid out.
  const std::int32_t n =
      BandSegmentCount(s, band, "band.karyotype", static_cast<std::int64_t>(placed.size()));
  s.Graph.ResizeSegments(band, n);
  double total = 0;
  for (std::int32_t j = 0; j < n; ++j) total += placed[j].Weight;
  const double span = static_cast<double>(band.A2) - band.A1;
  double spacer = s.Graph.RightSegmentBorder;
  // Spacers that would fill the whole span, or negative ones, are dropped. For example, a span of
  // 360 with 24 segments and a spacer of 15 leaves 0, so the spacer becomes 0.
  if (span - n * spacer <= 0 || spacer < 0) {
    if (n > 0 && spacer != 0)
      s.AddLog("band.karyotype: the segment spacers leave no room; drawn without them");
    spacer = 0;
  }
  const double usable = span - n * spacer;
  double at = band.A1;
  // Segments are filled from index 1. With A1 = 0, A2 = 360, spacer 2 and weights 100 and 300,
  // usable is 356: the arcs are 0 to 89 and 91 to 358.
  for (std::int32_t j = 1; j <= n; ++j) {
    const Placed& p = placed[j - 1];
    tSegment& seg = band.Segments[j];
    StartSegment(s.Reader, seg);
    seg.A1 = ToFloat(at);
    at += usable * p.Weight / total;
    seg.A2 = ToFloat(at);
    at += spacer;
    // A reversed chromosome swaps its data range, so ADR1 holds End.
    seg.ADR1 = ToFloat(static_cast<double>(p.Reversed ? p.Chrom->End : p.Chrom->Start));
    seg.ADR2 = ToFloat(static_cast<double>(p.Reversed ? p.Chrom->Start : p.Chrom->End));
    seg.RightBorder = 0;
    seg.Name = p.Chrom->Id;
  }
}

void LogRead(const Session& s, std::string_view name, const Karyotype& k) {
  std::string line = "karyotype " + std::string(name) + ": " +
                     std::to_string(k.Chromosomes.size()) + " chromosomes, " +
                     std::to_string(k.Bands.size()) + " bands";
  if (k.Skipped > 0)
    line += ", " + std::to_string(k.Skipped) + " lines skipped (first: line " +
            std::to_string(k.FirstSkipped) + ")";
  s.AddLog(line);
}

}  // namespace

void ReadKaryotypeKey(Reading& r, std::string_view value) {
  const std::string_view name = KeepCase(r, value);
  std::string bytes, path;
  // A failed load has already been logged or has already ended the reading inside LoadReadFile.
  if (r.Run == nullptr || !LoadReadFile(r, "karyotype file", name, bytes, path)) return;
  const Karyotype k = ReadKaryotype(bytes);
  LogRead(r.S, name, k);
  std::vector<Placed> placed = Choose(r.S, k, r.Run->Karyotype.Select);
  ApplyOptions(placed, r.Run->Karyotype);
  // Every selected band gets the same chosen list and weights.
  ForSelectedBands(r, [&](tBands& band) { LayOut(r.S, band, placed); });
  StoreKaryotypeTracks(r, name, k);
}

// Stores the value with its case kept. A later line for the same option replaces it, and nothing
// is stored without a run.
template <std::string KaryotypeOptions::*Field>
void KaryotypeOption(Reading& r, std::string_view value) {
  if (r.Run != nullptr) r.Run->Karyotype.*Field = std::string(KeepCase(r, value));
}

// Explicit instantiations let other files use these five option readers.
template void KaryotypeOption<&KaryotypeOptions::Select>(Reading&, std::string_view);
template void KaryotypeOption<&KaryotypeOptions::Reverse>(Reading&, std::string_view);
template void KaryotypeOption<&KaryotypeOptions::Scale>(Reading&, std::string_view);
template void KaryotypeOption<&KaryotypeOptions::Bands>(Reading&, std::string_view);
template void KaryotypeOption<&KaryotypeOptions::Labels>(Reading&, std::string_view);

}  // namespace orbisk
