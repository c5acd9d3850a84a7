#include "script/FeatureLine.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "model/ScriptText.h"
#include "script/BlockCollect.h"
#include "script/FlowControl.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

struct TypeWord {
  std::string_view Word;
  std::int32_t Code;
};

constexpr TypeWord TypeWords[] = {
    {"line", ITypeLine},       {"marker", ITypeMarker},         {"segment", ITypeSegment},
    {"marker/error", ITypeMarkerError}, {"text", ITypeText},    {"arc", ITypeArc},
    {"radius", ITypeRadius},   {"heatmap", ITypeHeatMap},       {"barseries", ITypeBarSeries},
    {"xyseries", ITypeXYSeries}, {"connector", ITypeConnector},
    {"track", ITypeTrack},
};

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

// A feature of the given type with the current pen width and the line being
// read; colours as the type keeps them.
NewIndicator Feature(const Session& s, std::int32_t type, Colour brush, Colour pen) {
  NewIndicator f;
  f.IType = type;
  f.BColor = brush;
  f.PColor = pen;
  f.PenWidth = s.Reader.ThePenWidth;
  f.Source = s.Reader.Position;
  return f;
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
  NewIndicator f = Feature(s, ITypeLine, s.Reader.ThePenColor, s.Reader.ThePenColor);
  f.R1 = s.Graph.R1;
  f.R2 = s.Graph.R2;
  f.List.reserve(data.size() + 1 + items.size());
  f.List.append(data).append(";").append(items);
  items = std::string_view();
  Store(s, std::move(f));
}

void StoreMarker(Session& s, DataNumbers d) {
  ReaderState& st = s.Reader;
  NewIndicator f = Feature(s, ITypeMarker, st.TheBrushColor, st.ThePenColor);
  f.A1 = d.Next();
  f.R1 = d.Next();
  if (const auto size = d.NextIf()) st.MarkerSize = *size;
  f.R2 = d.Next();
  f.A2 = st.MarkerSize;
  f.List = std::to_string(st.TheMarkerSymbol);
  Store(s, std::move(f));
}

// Radius 0..100 unless given; a lone third number is the outer radius.
void StoreBlock(Session& s, DataNumbers d) {
  NewIndicator f = Feature(s, ITypeSegment, s.Reader.TheBrushColor, s.Reader.ThePenColor);
  const float a1 = d.Next();
  std::tie(f.A1, f.A2) = Ordered(a1, d.Next());
  const auto third = d.NextIf();
  const auto fourth = d.NextIf();
  if (fourth) std::tie(f.R1, f.R2) = Ordered(third.value_or(0.0f), *fourth);
  else std::tie(f.R1, f.R2) = Ordered(0.0f, third.value_or(100.0f));
  Store(s, std::move(f));
}

void StoreText(Session& s, DataNumbers d) {
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = Feature(s, ITypeText, 0, 0);
  f.A1 = d.Next(Half(seg->ADR1, seg->ADR2));
  f.R1 = d.Next(50.0f);
  const std::string& font = s.Reader.TheFont.text;
  f.List.reserve(font.size() + 1 + d.Rest.size());
  f.List.append(font).append("|").append(d.Rest);
  Store(s, std::move(f));
}

void StoreArc(Session& s, DataNumbers d) {
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = Feature(s, ITypeArc, s.Reader.ThePenColor, s.Reader.ThePenColor);
  const float a1 = d.Next(seg->ADR1);
  std::tie(f.A1, f.A2) = Ordered(a1, d.Next(seg->ADR2));
  f.R1 = f.R2 = d.Next(Half(seg->RDR1, seg->RDR2));
  Store(s, std::move(f));
}

void StoreRadius(Session& s, DataNumbers d) {
  const tSegment* seg = CurrentSegment(s);
  if (seg == nullptr) return NoteNotStored(s);
  NewIndicator f = Feature(s, ITypeRadius, s.Reader.ThePenColor, s.Reader.ThePenColor);
  f.A1 = f.A2 = d.Next();
  const float r1 = d.Next(seg->RDR1);
  std::tie(f.R1, f.R2) = Ordered(r1, d.Next(seg->RDR2));
  Store(s, std::move(f));
}

// A data text, used as the current type says; other types ignore it.
void UseData(Session& s, std::string_view data, std::string_view& items) {
  switch (s.Reader.TheIndicator) {
    case ITypeLine: return StoreLine(s, data, items);
    case ITypeMarker: return StoreMarker(s, DataNumbers{data});
    case ITypeSegment: return StoreBlock(s, DataNumbers{data});
    case ITypeText: return StoreText(s, DataNumbers{data});
    case ITypeArc: return StoreArc(s, DataNumbers{data});
    case ITypeRadius: return StoreRadius(s, DataNumbers{data});
    default: return;
  }
}

// Heat maps keep the pen colour in both fields; the series and connectors
// keep the brush and fixed placeholders in their numbers.
void StoreBlockFeature(Reading& r, std::int32_t type) {
  Session& s = r.S;
  const ReaderState& st = s.Reader;
  const bool heatMap = type == ITypeHeatMap;
  NewIndicator f = Feature(s, type, heatMap ? st.ThePenColor : st.TheBrushColor, st.ThePenColor);
  if (!heatMap) {
    f.A1 = f.A2 = 1.0f;
    f.R1 = f.R2 = 2.0f;
  }
  const std::int32_t band = st.TheBand, segment = st.TheSegment;
  f.List = CollectBlock(r, heatMap);
  StoreIn(s, band, segment, std::move(f));
}

// A track belongs to its band (every band with "band:all"): it is stored in
// the band's last segment, so that it draws over all the band's sectors,
// whichever segment is selected. Its Name keeps the current font and the
// folder its file name is relative to.
void StoreTrack(Reading& r) {
  Session& s = r.S;
  const ReaderState& st = s.Reader;
  NewIndicator f = Feature(s, ITypeTrack, st.TheBrushColor, st.ThePenColor);
  f.Name = st.TheFont.text + "|" + (r.Run != nullptr ? r.Run->Folder : s.ScriptFolder);
  const std::int32_t band = st.TheBand;
  f.List = CollectBlock(r, false);
  const auto store = [&s, &f](std::int32_t b) {
    AddIndicator(s.Graph, b, s.Graph.Bands[static_cast<std::size_t>(b)].SegmentNumber, f, s.Log);
  };
  if (band == AllSelected) {
    for (std::int32_t b = 1; b <= s.Graph.BandNum; ++b) store(b);
  } else if (s.Graph.HasBand(band)) {
    store(band);
  }
}

void ReadType(Reading& r, std::string_view word) {
  const std::int32_t code = FeatureTypeCode(word);
  if (code == 0) return;
  r.S.Reader.TheIndicator = code;
  if (code == ITypeTrack) return StoreTrack(r);
  if (IsBlockType(code)) StoreBlockFeature(r, code);
}

std::int32_t MarkerSymbol(std::string_view value, std::int32_t current) {
  static constexpr std::pair<std::string_view, std::int32_t> Symbols[] = {
      {"cir", 1}, {"rect", 2}, {"tri", 3}, {"downtri", 4}, {"dia", 5}};
  for (const auto& [prefix, code] : Symbols)
    if (StartsWith(value, prefix)) return code;
  return current;
}

void ReadItem(Reading& r, std::string_view key, std::string_view value, std::string_view& items) {
  ReaderState& st = r.S.Reader;
  if (r.S.Problems != nullptr) NoteFeatureItem(r.S, key, value);
  if (key == "type") ReadType(r, value);
  else if (key == "band") st.TheBand = ReadInt(value);
  else if (key == "segment") st.TheSegment = ReadInt(value);
  else if (key == "symbol") st.TheMarkerSymbol = MarkerSymbol(value, st.TheMarkerSymbol);
  else UseData(r.S, key == "data" ? value : key, items);
}

}  // namespace

std::int32_t FeatureTypeCode(std::string_view word) {
  for (const TypeWord& t : TypeWords)
    if (t.Word == word) return t.Code;
  return 0;
}

std::string_view FeatureTypeWord(std::int32_t code) {
  for (const TypeWord& t : TypeWords)
    if (t.Code == code) return t.Word;
  return {};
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
