// Segment selection and "segment." keys of the current band.
#include <string>

#include "model/FeatureFields.h"
#include "script/FeatureLine.h"
#include "script/GradientStep.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

// "segment.copysegment=SB,SS,TB,TS": stored on the source segment; the render
// pass copies when it reaches it.
void CopyRequest(Reading& r, std::string_view value) {
  Session& s = r.S;
  std::int32_t n[4];
  // The four numbers are taken in the order source band, source segment, target band, target
  // segment; for example, "2,3,1,1" copies band 2 segment 3 to band 1 segment 1.
  for (std::int32_t& v : n) v = ReadInt(GetArgument(value, ","));
  if (!s.Graph.HasSegment(n[0], n[1]) || !s.Graph.HasSegment(n[2], n[3])) {
    const bool source = s.Graph.HasSegment(n[0], n[1]);
    // Only one missing pair is noted: the source pair when the source is missing, otherwise the
    // target pair.
    NoteTarget(r, n[source ? 2 : 0], n[source ? 3 : 1]);
    return;
  }
  NewIndicator copy = NewFeature(s, ITypeCopy);
  // The request also stores the graph's R1 and R2 and is added to the source segment named in the
  // value, not to the selected segment.
  PutCopyRequest(copy, {n[2], n[3], {s.Graph.R1, s.Graph.R2}});
  AddIndicator(s.Graph, n[0], n[1], std::move(copy), s.Log);
}

// "segment.colorgradient=rgb(..),rgb(..)": fills from the first colour on the
// first segment to the second on the last, over every segment of the band.
void ColourGradient(Reading& r, std::string_view value) {
  tBands* band = CurrentBand(r.S);
  if (band == nullptr) return NoteSelection(r, false);
  // Every segment of the band is charged, since the gradient colours all of them.
  if (!ChargeSegmentsSet(r, band->SegmentNumber)) return;
  const std::size_t close = value.find(')');
  const std::string_view first = value.substr(0, close == value.npos ? value.size() : close + 1);
  std::string_view rest = close == value.npos ? std::string_view() : value.substr(close + 1);
  // The first colour runs up to and including its first ")"; the text up to the next "," is then
  // dropped from the rest. For example, "rgb(1,2,3),rgb(4,5,6)" splits into "rgb(1,2,3)" and
  // "rgb(4,5,6)". With no ")", the whole value is the first colour and the rest is empty.
  GetArgument(rest, ",");
  float red, green, blue, rs, gs, bs;
  GradientStep(first, rest, red, green, blue, rs, gs, bs, band->SegmentNumber);
  // Alpha runs from the first colour's to the second's alike.
  const double alpha = ColourAlpha(ValueToColor(first));
  // Alpha is spread over SegmentNumber − 1 gaps so the last segment gets exactly the second alpha;
  // for example, 0 to 255 over 4 segments gives 0, 85, 170, 255. A single segment gets a step of
  // 0.
  const double alphaStep = band->SegmentNumber > 1
                               ? (ColourAlpha(ValueToColor(rest)) - alpha) / (band->SegmentNumber - 1)
                               : 0.0;
  for (std::int32_t j = 1; j <= band->SegmentNumber; ++j) {
    band->Segments[j].BColor = MakeColour(RoundToInt(red), RoundToInt(green), RoundToInt(blue),
                                          RoundToInt(alpha + alphaStep * (j - 1)));
    // The channels grow by the steps GradientStep worked out and are rounded only when each colour
    // is built.
    red += rs, green += gs, blue += bs;
  }
}

template <int Fields>
void Colours(Reading& r, std::string_view value) {
  // The colour text is read once, and Fields decides whether BColor, PColor or both are set on
  // each selected segment.
  ForSelectedSegments(r, ColourSetter<Fields>(value));
}

void PenWidth(Reading& r, std::string_view v) {
  const std::int32_t w = ReadInt(v);
  ForSelectedSegments(r, [w](tSegment& seg) { seg.PenWidth = w; });
}

void Arc(Reading& r, std::string_view v) {
  const auto pair = ReadOrderedPair(v);
  const float a = pair.first, b = pair.second;
  ForSelectedSegments(r, [a, b](tSegment& seg) {
    // The arc sets both the drawn angles and the angle data range; "90,10" is ordered into 10 and
    // 90.
    seg.A1 = seg.ADR1 = a;
    seg.A2 = seg.ADR2 = b;
  });
}

void Radius(Reading& r, std::string_view v) {
  const auto pair = ReadOrderedPair(v);
  const float a = pair.first, b = pair.second;
  // The radius pair is ordered as well, so "80,20" gives R1 20 and R2 80.
  ForSelectedSegments(r, [a, b](tSegment& seg) { seg.R1 = a, seg.R2 = b; });
}

void RightSpacer(Reading& r, std::string_view v) {
  // An empty value reuses the spacer last given in this reading, which is 0 before any value was
  // given.
  if (!v.empty()) r.RightSpacer = ToFloat(ReadNumber(v));
  const float spacer = r.RightSpacer;
  ForSelectedSegments(r, [spacer](tSegment& seg) { seg.RightBorder = spacer; });
}

// The name rows of data files are matched against; it keeps its case.
void Name(Reading& r, std::string_view v) {
  // KeepCase maps the lower-cased value back to the text as typed; the trimmed name is built once
  // and shared by all selected segments.
  const std::string name(TrimBlanks(KeepCase(r, v)));
  ForSelectedSegments(r, [&name](tSegment& seg) { seg.Name = name; });
}

void AngleDataRange(Reading& r, std::string_view v) {
  NoteNumbers(r.S, v);
  // Unlike "arc", the pair is not ordered, so a reversed data range stays reversed.
  const auto pair = ReadPair(v);
  const float a = pair.first, b = pair.second;
  ForSelectedSegments(r, [a, b](tSegment& seg) { seg.ADR1 = a, seg.ADR2 = b; });
}

void RadiusDataRange(Reading& r, std::string_view v) {
  NoteNumbers(r.S, v);
  const auto pair = ReadPair(v);
  const float a = pair.first, b = pair.second;
  ForSelectedSegments(r, [a, b](tSegment& seg) { seg.RDR1 = a, seg.RDR2 = b; });
}

void LeftTranslate(Reading& r, std::string_view) {
  ForSelectedSegments(r, [](tSegment& seg) {
    // The range is moved to start at 1 while keeping its end minus start; for example, 10..20
    // becomes 1..11. The sum is done in double before converting back to float.
    seg.ADR2 = ToFloat(static_cast<double>(seg.ADR2) - seg.ADR1 + 1.0);
    seg.ADR1 = 1.0f;
  });
}

// Keys matched by their beginning, after the exact ones.
bool RunPrefixKey(Reading& r, std::string_view sub, std::string_view value) {
  // Any key that merely begins with these words reaches them, but only after no exact key in the
  // table matched.
  if (StartsWith(sub, "angledatarange") || StartsWith(sub, "xdatarange")) {
    AngleDataRange(r, value);
  } else if (StartsWith(sub, "radiusdatarange") || StartsWith(sub, "ydatarange")) {
    RadiusDataRange(r, value);
  } else if (StartsWith(sub, "lefttranslate")) {
    LeftTranslate(r, value);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void SelectSegment(Reading& r, std::string_view value) {
  bool all = false;
  std::int32_t n = 0;
  // If the word before ":" is not "segment", the line is noted and the selection stays as it was.
  if (!ReadSelection(value, "segment", all, n)) return NoteSelectWord(r, "segment", value);
  if (all) {
    // "segment:all" needs no current band; ForSelectedSegments checks the band when a key is
    // applied.
    r.S.Reader.TheSegment = AllSelected;
    return;
  }
  const tBands* band = CurrentBand(r.S);
  if (band == nullptr) return NoteSelection(r, false);
  const std::int32_t asked = n;
  if (n < 1) n = 1;
  // The number is clamped into 1..SegmentNumber, so "segment:9" in a 4-segment band selects 4, and
  // both numbers are passed to NoteSelectLine. In a band with no segments the result is 0, which
  // ForSelectedSegments later notes as selecting nothing.
  if (n > band->SegmentNumber) n = band->SegmentNumber;
  NoteSelectLine(r, "segment", asked, n);
  r.S.Reader.TheSegment = n;
}

std::span<const KeyEntry> SegmentKeyTable() {
  // Entries are matched exactly, so their order only matters if two names were ever equal.
  static constexpr KeyEntry Keys[] = {
      {"copysegment", CopyRequest}, {"colorgradient", ColourGradient},
      {"color", Colours<BothFields>},   {"pen.color", Colours<PenField>},
      {"pen.width", PenWidth},          {"brush.color", Colours<BrushField>},
      {"arc", Arc},                 {"radius", Radius},
      {"rightspacer", RightSpacer}, {"name", Name},
      {"ticks", ReadTicks},         {"relativeticks", ReadRelativeTicks},
      {"ticklabels", ReadTickLabels}, {"grid", ReadGrid},
  };
  return Keys;
}

void ReadSegmentKey(Reading& r, std::string_view sub, std::string_view value) {
  // Keys are tried in this order: exact table keys, then prefix keys, then features and font keys.
  if (RunKey(SegmentKeyTable(), r, sub, value) || RunPrefixKey(r, sub, value)) return;
  ReadFeatureOrFont(r, sub, value);
}

}  // namespace orbisk
