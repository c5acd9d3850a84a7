#include "script/FeatureLine.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "model/FeatureFields.h"
#include "model/ScriptText.h"
#include "script/BlockCollect.h"
#include "script/FlowControl.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

// The numbers of a data text, taken one at a time at ",".
struct DataNumbers {
  std::string_view Rest;

  // The next number; nothing when its piece is empty.
  std::optional<float> NextIf() {
    const std::string_view piece = GetArgument(Rest, ",");
    if (piece.empty()) return std::nullopt;
    return ToFloat(ReadNumber(piece));
  }
  float Next(float fallback = 0.0f) { return NextIf().value_or(fallback); }
};

std::pair<float, float> Ordered(float a, float b) { return a <= b ? std::pair{a, b} : std::pair{b, a}; }

Colour StoredColourOf(StoredColour which, const ReaderState& st) {
  switch (which) {
    case StoredColour::Pen: return st.ThePenColor;
    case StoredColour::Brush: return st.TheBrushColor;
    case StoredColour::Black: return 0;
  }
  return 0;
}

// A feature aimed at no segment is not stored; its line gets a problem.
void StoreIn(Session& s, std::int32_t band, std::int32_t segment, NewIndicator f) {
  const SourceRef at = f.Source;
  if (!AddIndicator(s.Graph, band, segment, std::move(f), s.Log))
    NoteNotStored(s, at, band, segment);
}

void Store(Session& s, NewIndicator f) {
  StoreIn(s, s.Reader.TheBand, s.Reader.TheSegment, std::move(f));
}

// Half the width of a range, computed wide so that a range spanning the
// whole float scale gives a finite value.
float Half(float from, float to) { return ToFloat((static_cast<double>(to) - from) / 2); }

const tSegment* CurrentSegment(const Session& s) {
  const ReaderState& st = s.Reader;
  return s.Graph.HasSegment(st.TheBand, st.TheSegment)
             ? &s.Graph.Bands[st.TheBand].Segments[st.TheSegment]
             : nullptr;
}

// The data text and every item not yet read make up the point list.
void StoreLine(Session& s, std::string_view data, std::string_view& items) {
  NewIndicator f = NewFeature(s, ITypeLine);
  std::string points;
  points.reserve(data.size() + 1 + items.size());
  points.append(data).append(";").append(items);
  items = std::string_view();
  PutLine(f, {std::move(points), {s.Graph.R1, s.Graph.R2}});
  Store(s, std::move(f));
}

void StoreMarker(Session& s, DataNumbers d) {
  ReaderState& st = s.Reader;
  NewIndicator f = NewFeature(s, ITypeMarker);
  MarkerFields m;
  m.Angle = d.Next();
  m.Radius = d.Next();
  if (const auto size = d.NextIf()) st.MarkerSize = *size;
  m.Fourth = d.Next();
  m.HalfSize = st.MarkerSize;
  m.Symbol = st.TheMarkerSymbol;
  PutMarker(f, m);
  Store(s, std::move(f));
}

// Radius 0..100 unless given; a lone third number is the outer radius.
void StoreBlock(Session& s, DataNumbers d) {
  NewIndicator f = NewFeature(s, ITypeSegment);
  FilledBlockFields b;
  const float a1 = d.Next();
  std::tie(b.StartAngle, b.EndAngle) = Ordered(a1, d.Next());
  const auto third = d.NextIf();
  const auto fourth = d.NextIf();
  if (fourth) std::tie(b.InnerRadius, b.OuterRadius) = Ordered(third.value_or(0.0f), *fourth);
  else std::tie(b.InnerRadius, b.OuterRadius) = Ordered(0.0f, third.value_or(100.0f));
  PutFilledBlock(f, b);
  Store(s, std::move(f));
}

void StoreText(const Reading& r, DataNumbers d) {
  Session& s = r.S;
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = NewFeature(s, ITypeText);
  const float angle = d.Next(Half(seg->ADR1, seg->ADR2));
  const float radius = d.Next(50.0f);
  PutText(f, angle, radius, s.Reader.TheFont.text, TextAsTyped(r, d.Rest));
  Store(s, std::move(f));
}

void StoreArc(Session& s, DataNumbers d) {
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = NewFeature(s, ITypeArc);
  ArcFields a;
  const float a1 = d.Next(seg->ADR1);
  std::tie(a.StartAngle, a.EndAngle) = Ordered(a1, d.Next(seg->ADR2));
  a.Radius = d.Next(Half(seg->RDR1, seg->RDR2));
  PutArc(f, a);
  Store(s, std::move(f));
}

void StoreRadius(Session& s, DataNumbers d) {
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = NewFeature(s, ITypeRadius);
  RadiusLineFields l;
  l.Angle = d.Next();
  const float r1 = d.Next(seg->RDR1);
  std::tie(l.InnerRadius, l.OuterRadius) = Ordered(r1, d.Next(seg->RDR2));
  PutRadiusLine(f, l);
  Store(s, std::move(f));
}

// A data text, used as the current type says; other types ignore it.
void UseData(const Reading& r, std::string_view data, std::string_view& items) {
  Session& s = r.S;
  switch (s.Reader.TheIndicator) {
    case ITypeLine: return StoreLine(s, data, items);
    case ITypeMarker: return StoreMarker(s, DataNumbers{data});
    case ITypeSegment: return StoreBlock(s, DataNumbers{data});
    case ITypeText: return StoreText(r, DataNumbers{data});
    case ITypeArc: return StoreArc(s, DataNumbers{data});
    case ITypeRadius: return StoreRadius(s, DataNumbers{data});
    default: return;
  }
}

// A block is stored in the band and segment selected before its line, with
// the numbers and colours of its row and the lines that follow.
void StoreBlockFeature(Reading& r, const FeatureType& type) {
  Session& s = r.S;
  NewIndicator f = NewBlockFeature(r, type);
  const std::int32_t band = s.Reader.TheBand, segment = s.Reader.TheSegment;
  if (type.KeptInText) f.LastingList = LastingBlock(r);
  if (f.LastingList.data() == nullptr)
    f.List = CollectBlock(r, type.LineForm == BlockLineForm::HeatMapKeys);
  if (type.KeepsFont) f.Name = s.Reader.TheFont.text;
  if (type.WholeBand) return StoreInBands(s, band, f);
  StoreIn(s, band, segment, std::move(f));
}

void ReadType(Reading& r, std::string_view word) {
  const FeatureType* type = FindFeatureWord(word);
  if (type == nullptr) return;
  r.S.Reader.TheIndicator = type->Code;
  if (type->Block) StoreBlockFeature(r, *type);
}

void ReadItem(Reading& r, std::string_view key, std::string_view value, std::string_view& items) {
  ReaderState& st = r.S.Reader;
  if (r.S.Problems != nullptr) NoteFeatureItem(r.S, key, value);
  if (key == "type") ReadType(r, value);
  else if (key == "band") st.TheBand = ReadInt(value);
  else if (key == "segment") st.TheSegment = ReadInt(value);
  else if (key == "symbol") st.TheMarkerSymbol = SymbolOfWord(value, st.TheMarkerSymbol);
  else UseData(r, key == "data" ? value : key, items);
}

}  // namespace

NewIndicator NewFeature(const Session& s, std::int32_t type) {
  const ReaderState& st = s.Reader;
  NewIndicator f;
  f.IType = type;
  if (const FeatureType* row = FindFeatureType(type)) {
    f.BColor = StoredColourOf(row->Brush, st);
    f.PColor = StoredColourOf(row->Pen, st);
  }
  f.PenWidth = st.ThePenWidth;
  f.Source = st.Position;
  return f;
}

NewIndicator NewBlockFeature(const Reading& r, const FeatureType& type) {
  const Session& s = r.S;
  NewIndicator f = NewFeature(s, type.Code);
  f.A1 = type.Numbers.A1;
  f.A2 = type.Numbers.A2;
  f.R1 = type.Numbers.R1;
  f.R2 = type.Numbers.R2;
  if (type.WholeBand)
    f.Name = s.Reader.TheFont.text + "|" + (r.Run != nullptr ? r.Run->Folder : s.ScriptFolder);
  return f;
}

// A whole-band block goes into the last segment of the band (of every band
// with "band:all"), so that it draws over all the band's sectors.
void StoreInBands(Session& s, std::int32_t band, const NewIndicator& f) {
  const auto store = [&s, &f](std::int32_t b) {
    AddIndicator(s.Graph, b, s.Graph.Bands[static_cast<std::size_t>(b)].SegmentNumber, f, s.Log);
  };
  if (band == AllSelected) {
    for (std::int32_t b = 1; b <= s.Graph.BandNum; ++b) store(b);
  } else if (s.Graph.HasBand(band)) {
    store(band);
  }
}

void ReadFeatureLine(Reading& r, std::string_view value) {
  std::string_view items = value;
  while (!items.empty()) {
    std::string_view item = GetArgument(items, ";");
    if (item.empty()) continue;
    const std::string_view key = TrimBlanks(GetArgument(item, ":"));
    ReadItem(r, key, item, items);
  }
}

}  // namespace orbisk
