// Band selection and "band." keys: colours, extent and the segment layout.
#include <algorithm>
#include <string>

#include "model/Limits.h"
#include "script/FlowControl.h"
#include "script/KaryotypeKeys.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

std::int32_t SegmentCount(const Session& s, const tBands& band, std::int64_t requested) {
  return BandSegmentCount(s, band, "band.segmentnumber", requested);
}

// Recreates a band's segments: n equal steps of the band's arc, each ending
// the segment spacer before the next one starts.
void CreateSegments(Session& s, tBands& band, std::int32_t requested) {
  const std::int32_t n = SegmentCount(s, band, requested);
  const ReaderState& st = s.Reader;
  const double step = n == 0 ? 0.0 : ToFloat((static_cast<double>(band.A2) - band.A1) / n);
  s.Graph.RemakeSegments(band, n,
                         {band.A1, step, s.Graph.RightSegmentBorder, st.TheBrushColor,
                          st.ThePenColor, RoundToInt(st.ThePenWidth)});
}

// "band.copysegments=S,T": band T takes band S's segment layout, without
// features.
void CopySegments(Reading& r, std::string_view value) {
  Session& s = r.S;
  tOrbisk& g = s.Graph;
  const std::int32_t S = ReadInt(GetArgument(value, ","));
  const std::int32_t T = ReadInt(GetArgument(value, ","));
  if (!g.HasBand(S) || !g.HasBand(T)) {
    NoteTarget(r, g.HasBand(S) ? T : S, 0);
    return;
  }
  const std::int32_t count = g.Bands[S].SegmentNumber;
  if (SegmentCount(s, g.Bands[T], count) != count) return;
  // The copy makes the target's segments and every source segment not yet
  // looked at.
  if (!ChargeSegmentsMade(r, "band.copysegments", 2 * static_cast<std::int64_t>(count))) return;
  g.ResizeSegments(g.Bands[T], count);
  const auto& source = g.Bands[S].Segments;
  auto& target = g.Bands[T].Segments;
  for (std::int32_t j = 1; j <= count; ++j) {
    const tSegment& from = source[j];
    tSegment& to = target[j];
    to.A1 = from.A1, to.A2 = from.A2, to.R1 = from.R1, to.R2 = from.R2;
    to.RDR1 = from.RDR1, to.RDR2 = from.RDR2, to.ADR1 = from.ADR1, to.ADR2 = from.ADR2;
    to.BColor = from.BColor, to.PColor = from.PColor, to.PenWidth = from.PenWidth;
    to.RightBorder = from.RightBorder;
    to.IndicatorNum = 0;
    to.AllocatedIndicators = 102;
    to.Indicators.resize(0);
  }
}

void SegmentNumber(Reading& r, std::string_view value) {
  const std::int32_t n = ReadInt(value);
  const tOrbisk& g = r.S.Graph;
  const std::int64_t bands = r.S.Reader.TheBand == AllSelected ? g.BandNum
                             : g.HasBand(r.S.Reader.TheBand)  ? 1
                                                              : 0;
  // The bands together never get more than the graph may hold.
  const std::int64_t made = std::min(bands * std::clamp(n, 0, MaxSegmentsPerBand), MaxSegmentsInAll);
  if (!ChargeSegmentsMade(r, "band.segmentnumber", made)) return;
  ForSelectedBands(r, [&](tBands& band) { CreateSegments(r.S, band, n); });
}

template <int Fields>
void Colours(Reading& r, std::string_view value) {
  ForSelectedBands(r, ColourSetter<Fields>(value));
}

void Arc(Reading& r, std::string_view value) {
  const auto pair = ReadOrderedPair(value);
  const float a = pair.first, b = pair.second;
  ForSelectedBands(r, [a, b](tBands& band) { band.A1 = a, band.A2 = b; });
}

void Radius(Reading& r, std::string_view value) {
  const auto pair = ReadOrderedPair(value);
  const float a = pair.first, b = pair.second;
  tOrbisk& g = r.S.Graph;
  ForSelectedBands(r, [&](tBands& band) {
    band.R1 = a, band.R2 = b;
    g.R1 = a, g.R2 = b;  // the current radius pair follows
  });
}

}  // namespace

std::int32_t BandSegmentCount(const Session& s, const tBands& band, std::string_view key,
                              std::int64_t requested) {
  const std::int64_t others = s.Graph.SegmentTotal() - band.SegmentNumber;
  std::int64_t limit = MaxSegmentsInAll - others;
  if (limit > MaxSegmentsPerBand) limit = MaxSegmentsPerBand;
  return LimitCount(s, key, requested, limit);
}

// The look a new segment takes from the reader; its angles are the caller's
// to set (they are set here to those of a one-segment band at 0).
void StartSegment(const ReaderState& st, tSegment& seg) {
  const SegmentPattern look{0.0f, 0.0, 0.0f, st.TheBrushColor, st.ThePenColor,
                            RoundToInt(st.ThePenWidth)};
  look.Fill(seg, 1);
}

void SelectBand(Reading& r, std::string_view value) {
  bool all = false;
  std::int32_t n = 0;
  if (!ReadSelection(value, "band", all, n)) return NoteSelectWord(r, "band", value);
  if (all) {
    r.S.Reader.TheBand = AllSelected;
    return;
  }
  const std::int32_t asked = n;
  if (n < 1) n = 1;
  if (n > r.S.Graph.BandNum) n = r.S.Graph.BandNum;
  NoteSelectLine(r, "band", asked, n);
  r.S.Reader.TheBand = n;
}

std::span<const KeyEntry> BandKeyTable() {
  static constexpr KeyEntry Keys[] = {
      {"copysegments", CopySegments}, {"segmentnumber", SegmentNumber},
      {"color", Colours<BothFields>}, {"brush.color", Colours<BrushField>},
      {"pen.color", Colours<PenField>}, {"arc", Arc},
      {"radius", Radius}, {"karyotype", ReadKaryotypeKey},
      {"karyotype.select", KaryotypeOption<&KaryotypeOptions::Select>},
      {"karyotype.reverse", KaryotypeOption<&KaryotypeOptions::Reverse>},
      {"karyotype.scale", KaryotypeOption<&KaryotypeOptions::Scale>},
      {"karyotype.bands", KaryotypeOption<&KaryotypeOptions::Bands>},
      {"karyotype.labels", KaryotypeOption<&KaryotypeOptions::Labels>},
  };
  return Keys;
}

void ReadBandKey(Reading& r, std::string_view sub, std::string_view value) {
  if (!RunKey(BandKeyTable(), r, sub, value)) ReadSegmentAndBelow(r, sub, value);
}

}  // namespace orbisk
