// "graph." keys: picture size, centre, borders, data range and band creation.
#include <string>

#include "model/Limits.h"
#include "script/FlowControl.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

std::int32_t PictureSide(const Session& s, std::string_view key, std::int32_t requested) {
  if (requested >= MinPictureSide && requested <= MaxPictureSide) return requested;
  const std::int32_t kept = requested < MinPictureSide ? MinPictureSide : MaxPictureSide;
  s.AddLog("Limit: graph." + std::string(key) + "=" + std::to_string(requested) + " set to " +
           std::to_string(kept));
  return kept;
}

// What a band that a line looked at costs when "graph.bandnum" drops it,
// counted in segments made: it was made with its segment list and first
// chunk of segments, and goes with them, some 0.5 us in Release and 3 us
// under the sanitizers, where a band only made and dropped (never looked
// at) costs nothing. At 32 the budget of made segments holds some 3 * 10^5
// of them, about a second under the sanitizers: an include cycle that
// remade and set ten thousand bands a file ran for 14 s.
constexpr std::int64_t DroppedBandCost = 32;

// Discards all bands and makes n new ones that share the band zone equally,
// each with one segment in the reader's colours.
void CreateBands(Reading& r, std::int32_t requested) {
  Session& s = r.S;
  tOrbisk& g = s.Graph;
  const ReaderState& st = s.Reader;
  const std::int32_t n = LimitCount(s, "graph.bandnum", requested, MaxBands);
  const std::int64_t dropped = static_cast<std::int64_t>(g.Bands.Made()) * DroppedBandCost;
  if (!ChargeSegmentsMade(r, "graph.bandnum", n + dropped)) return;
  BandPattern pattern;
  if (n > 0) {
    pattern = {false,          ToFloat(100.0 / n), g.DR1,        g.DR2,
               st.TheBrushColor, st.ThePenColor,   RoundToInt(st.ThePenWidth),
               g.BandSpacer,   g.RightSegmentBorder};
  }
  g.ResetBands(n, pattern);
}

void ReadArc(Reading& r, std::string_view value) {
  tOrbisk& g = r.S.Graph;
  float v = ToFloat(ReadNumber(value));
  g.A1 = 0.0f;
  if (v > 359.99f) v = 359.99f;
  if (v < 1.0f) {
    r.Stop = true;  // an arc under one degree ends the reading
    return;
  }
  g.A2 = v;
}

void ReadDataRange(tOrbisk& g, std::string_view value) {
  const std::string_view first = GetArgument(value, ",");
  if (value.empty()) {
    g.DR1 = 0.0f;
    g.DR2 = ToFloat(ReadNumber(first));
  } else {
    g.DR1 = ToFloat(ReadNumber(first));
    g.DR2 = ToFloat(ReadNumber(GetArgument(value, ",")));
  }
}

float AngleOffset(std::string_view value) {
  float v = ToFloat(ReadNumber(value));
  if (v > 360.0f) v -= 360.0f;
  if (v < -360.0f) v += 360.0f;
  return v;
}

}  // namespace

std::span<const KeyEntry> GraphKeyTable() {
  using V = std::string_view;
  static constexpr KeyEntry Keys[] = {
      {"ori.x", [](Reading& r, V v) { r.S.Graph.OriX = ReadInt(v); }},
      {"ori.y", [](Reading& r, V v) { r.S.Graph.OriY = ReadInt(v); }},
      {"bandnum", [](Reading& r, V v) { CreateBands(r, ReadInt(v)); }},
      {"inborder", [](Reading& r, V v) { r.S.Graph.InBorder = ToFloat(ReadNumber(v)); }},
      {"outborder", [](Reading& r, V v) { r.S.Graph.OutBorder = ToFloat(ReadNumber(v)); }},
      {"bandcolor", [](Reading& r, V v) { r.S.Graph.BColor = r.S.Graph.PColor = ValueToColor(v); }},
      {"width",
       [](Reading& r, V v) {
         r.S.Picture.Width = r.S.Graph.Width = PictureSide(r.S, "width", ReadInt(v));
         r.S.Graph.OriX = r.S.Graph.Width / 2;
       }},
      {"height",
       [](Reading& r, V v) {
         r.S.Picture.Height = r.S.Graph.Height = PictureSide(r.S, "height", ReadInt(v));
         r.S.Graph.OriY = r.S.Graph.Height / 2;
       }},
      {"band", [](Reading& r, V v) { r.S.Reader.TheBand = ReadInt(v); }},
      {"bandspacer", [](Reading& r, V v) { r.S.Graph.BandSpacer = static_cast<float>(ReadInt(v)); }},
      {"segmentspacer",
       [](Reading& r, V v) { r.S.Graph.RightSegmentBorder = ToFloat(ReadNumber(v)); }},
      {"arc", ReadArc},
      {"angleoffset", [](Reading& r, V v) { r.S.Graph.Rot = AngleOffset(v); }},
      {"datarange", [](Reading& r, V v) { ReadDataRange(r.S.Graph, v); }},
      {"textcase", [](Reading& r, V v) { r.S.Graph.KeepTextCase = v == "keep"; }},
  };
  return Keys;
}

void ReadGraphKey(Reading& r, std::string_view sub, std::string_view value) {
  if (!RunKey(GraphKeyTable(), r, sub, value)) NoteUnknownKey(r);
}

}  // namespace orbisk
