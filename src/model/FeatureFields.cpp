/*
 * Maps each feature kind's named fields onto the shared A1, A2, R1, R2 and List slots of a stored
 * feature. Each ...Of reads a tIndicator into a small struct, and the matching Put... writes that
 * struct into a NewIndicator, so the reader and the readers of a feature agree on which slot holds
 * what. Marker symbols travel through List as one decimal digit, turned to and from text by
 * MarkerSymbolOf and MarkerSymbolText.
 */
#include "model/FeatureFields.h"

#include <utility>

#include "model/ScriptText.h"

namespace orbisk {

MarkerSymbol MarkerSymbolOf(std::string_view list) {
  // Only a single digit from 1 to 5 names a symbol; "", "0", "6" or "12" give None, so the "0"
  // that MarkerSymbolText writes for None reads back as None.
  if (list.size() != 1 || list[0] < '1' || list[0] > '5') return MarkerSymbol::None;
  return static_cast<MarkerSymbol>(list[0] - '0');
}

std::string MarkerSymbolText(MarkerSymbol symbol) {
  return std::to_string(static_cast<std::int32_t>(symbol));
}

MarkerSymbol SymbolOfWord(std::string_view word, MarkerSymbol current) {
  using enum MarkerSymbol;
  static constexpr std::pair<std::string_view, MarkerSymbol> Symbols[] = {
      {"cir", Circle}, {"rect", Square}, {"tri", Triangle}, {"downtri", DownTriangle},
      {"dia", Diamond}};
  // The first prefix the word starts with wins, so "circle" gives Circle; "downtriangle" matches
  // "downtri" and not "tri", since it does not start with "tri".
  for (const auto& [prefix, symbol] : Symbols)
    if (StartsWith(word, prefix)) return symbol;
  return current;
}

CopyFields CopyRequestOf(const tIndicator& f) {
  // A1 and A2 hold the band and segment numbers as floats, so they are rounded back to whole
  // numbers here.
  return {RoundToInt(f.A1), RoundToInt(f.A2), {f.R1, f.R2}};
}

void PutCopyRequest(NewIndicator& f, const CopyFields& c) {
  f.A1 = static_cast<float>(c.TargetBand);
  f.A2 = static_cast<float>(c.TargetSegment);
  f.R1 = c.Radii.R1;
  f.R2 = c.Radii.R2;
  f.List = "copysegment";
}

std::string_view LinePointsOf(const tIndicator& f) { return f.List; }

void PutLine(NewIndicator& f, LineFields l) {
  f.R1 = l.Radii.R1;
  f.R2 = l.Radii.R2;
  f.List = std::move(l.Points);
}

MarkerFields MarkerOf(const tIndicator& f) {
  return {f.A1, f.R1, f.A2, f.R2, MarkerSymbolOf(f.List)};
}

void PutMarker(NewIndicator& f, const MarkerFields& m) {
  f.A1 = m.Angle;
  f.R1 = m.Radius;
  f.A2 = m.HalfSize;
  f.R2 = m.Fourth;
  f.List = MarkerSymbolText(m.Symbol);
}

FilledBlockFields FilledBlockOf(const tIndicator& f) { return {f.A1, f.A2, f.R1, f.R2}; }

void PutFilledBlock(NewIndicator& f, const FilledBlockFields& b) {
  f.A1 = b.StartAngle;
  f.A2 = b.EndAngle;
  f.R1 = b.InnerRadius;
  f.R2 = b.OuterRadius;
}

TextFields TextOf(const tIndicator& f) { return {f.A1, f.R1, f.List}; }

void PutText(NewIndicator& f, float angle, float radius, std::string_view font,
             std::string_view text) {
  f.A1 = angle;
  f.R1 = radius;
  f.List.reserve(font.size() + 1 + text.size());
  f.List.append(font).append("|").append(text);
}

ArcFields ArcOf(const tIndicator& f) { return {f.A1, f.A2, f.R1}; }

void PutArc(NewIndicator& f, const ArcFields& a) {
  f.A1 = a.StartAngle;
  f.A2 = a.EndAngle;
  // Both radii are set to the one radius, though ArcOf reads only R1.
  f.R1 = f.R2 = a.Radius;
}

RadiusLineFields RadiusLineOf(const tIndicator& f) { return {f.A1, f.R1, f.R2}; }

void PutRadiusLine(NewIndicator& f, const RadiusLineFields& r) {
  f.A1 = f.A2 = r.Angle;
  f.R1 = r.InnerRadius;
  f.R2 = r.OuterRadius;
}

}  // namespace orbisk
