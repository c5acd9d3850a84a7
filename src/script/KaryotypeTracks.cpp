#include "script/KaryotypeTracks.h"

#include <optional>
#include <string>

#include "genome/Karyotype.h"
#include "model/FeatureTypes.h"
#include "model/NumberText.h"
#include "model/ScriptText.h"
#include "script/FeatureLine.h"
#include "script/FlowControl.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

// The "radius=" line of an option value: none for "off" or an empty value,
// `on` for "on", else the value's numbers (a lone one stands for both ends,
// or for the inner end up to `top` when `top` is given).
std::optional<std::string> RadiusLine(const Session& s, std::string_view value,
                                      std::string_view on, std::optional<double> top) {
  value = TrimBlanks(value);
  const std::string word = LowerAscii(value);
  if (word.empty() || word == "off") return std::nullopt;
  if (word == "on") return std::string(on);
  NoteNumbers(s, value);
  const double inner = ReadNumber(GetArgument(value, ","));
  const double outer = TrimBlanks(value).empty() ? top.value_or(inner) : ReadNumber(value);
  return "radius=" + NumberText(inner) + "," + NumberText(outer) + "|";
}

// The track block of `lines` (each ending in "|") over the karyotype file.
void StoreTrack(Reading& r, std::string_view file, const std::string& lines, bool pen) {
  const FeatureType* type = FindFeatureType(ITypeTrack);
  NewIndicator f = NewBlockFeature(r, *type);
  if (!pen) f.PColor = ColourNone;
  f.List = "file=" + std::string(file) + "|" + lines;
  // Rows of the chromosomes left out are no fault of the file.
  if (!TrimBlanks(r.Run->Karyotype.Select).empty()) f.List += "unmatched=quiet|";
  f.List += "//|";
  StoreInBands(r.S, r.S.Reader.TheBand, f);
}

}  // namespace

void StoreKaryotypeTracks(Reading& r, std::string_view file, const Karyotype& k) {
  const KaryotypeOptions& o = r.Run->Karyotype;
  // The bands fill the segments unless given a radius range; outlines
  // around every band would hide the thin ones.
  if (const auto bands = RadiusLine(r.S, o.Bands, "", 100.0)) {
    if (k.Bands.empty())
      r.S.AddLog("band.karyotype.bands: " + std::string(file) + " has no cytogenetic bands");
    else
      StoreTrack(r, file, "style=tiles|" + *bands, false);
  }
  // The labels sit just outside the segments unless given a radius.
  if (const auto labels = RadiusLine(r.S, o.Labels, "radius=100,100|", std::nullopt))
    StoreTrack(r, file, "rows=chromosomes|style=text|" + *labels, true);
}

}  // namespace orbisk
