// "graph." keys: picture size, centre, borders, data range and band creation.
#include <string>

#include "model/Limits.h"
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

// The one segment every new band starts with.
void FirstSegment(const Session& s, const tBands& band, tSegment& seg) {
  const ReaderState& st = s.Reader;
  seg.A1 = 0.0f;
  seg.A2 = 100.0f;
  seg.R1 = 0.0f;
  seg.R2 = 100.0f;
  seg.RDR1 = 0.0f;
  seg.RDR2 = 100.0f;
  seg.ADR1 = band.A1;
  seg.ADR2 = band.A2;
  seg.RightBorder = s.Graph.RightSegmentBorder;
  seg.BColor = st.TheBrushColor;
  seg.PColor = st.ThePenColor;
  seg.PenWidth = RoundToInt(st.ThePenWidth);
  seg.AllocatedIndicators = 100;
}

// Discards all bands and makes n new ones that share the band zone equally.
void CreateBands(Session& s, std::int32_t requested) {
  tOrbisk& g = s.Graph;
  const std::int32_t n = LimitCount(s, "graph.bandnum", requested, MaxBands);
  g.ResetBands(n);
  if (n == 0) return;
  const float step = ToFloat(100.0 / n);
  for (std::int32_t i = 1; i <= n; ++i) {
    tBands& band = g.Bands[i];
    band.R1 = ToFloat((i - 1) * static_cast<double>(step));
    band.R2 = ToFloat(i * static_cast<double>(step));
    band.A1 = g.DR1;
    band.A2 = g.DR2;
    band.BColor = s.Reader.TheBrushColor;
    band.PColor = s.Reader.TheBrushColor;
    band.PenWidth = RoundToInt(s.Reader.ThePenWidth);
    band.OutSpacer = g.BandSpacer;
    g.ResizeSegments(band, 1);
    FirstSegment(s, band, band.Segments[1]);
  }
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
      {"bandnum", [](Reading& r, V v) { CreateBands(r.S, ReadInt(v)); }},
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
  };
  return Keys;
}

void ReadGraphKey(Reading& r, std::string_view sub, std::string_view value) {
  if (!RunKey(GraphKeyTable(), r, sub, value)) NoteUnknownKey(r);
}

}  // namespace orbisk
