/*
 * Builds and edits the graph model: the patterns fill new bands and segments, tOrbisk's resize
 * methods keep the running segment total in step with each band's SegmentNumber, and AddIndicator
 * appends features while keeping the 1-based Indicators list and its capacity counter consistent.
 */
#include "model/Orbisk.h"

#include <charconv>
#include <string>

#include "model/LogSink.h"
#include "model/ScriptText.h"

namespace orbisk {

// Segment j covers the j-th equal step of the band's arc: with BandA1 0 and Step 90, segment 2
// spans 90 to 180, and its drawn A2 ends RightSegmentBorder short of 180.
void SegmentPattern::Fill(tSegment& seg, std::int32_t j) const {
  seg.A1 = seg.ADR1 = ToFloat(BandA1 + (j - 1) * Step);
  seg.ADR2 = ToFloat(BandA1 + j * Step);
  seg.A2 = ToFloat(static_cast<double>(seg.ADR2) - RightSegmentBorder);
  seg.R1 = seg.RDR1 = 0.0f;
  seg.R2 = seg.RDR2 = 100.0f;
  seg.BColor = BrushColor;
  seg.PColor = PenColor;
  seg.PenWidth = PenWidth;
  seg.LeftBorder = 0.0f;
  seg.Name.clear();
  seg.Axes.Clear();
  seg.IndicatorNum = 0;
  seg.AllocatedIndicators = 102;
  seg.Indicators.resize(0);
}

void BandPattern::Fill(tBands& band, std::int32_t i) const {
  if (Blank) return;
  // Band i takes the i-th step of the radial zone: with Step 25, band 3 spans 50 to 75.
  band.R1 = ToFloat((i - 1) * static_cast<double>(Step));
  band.R2 = ToFloat(i * static_cast<double>(Step));
  band.A1 = DR1;
  band.A2 = DR2;
  band.BColor = BrushColor;
  band.PColor = BrushColor;
  band.PenWidth = PenWidth;
  band.OutSpacer = BandSpacer;
  band.Segments.resize(2);
  band.SegmentNumber = 1;
  tSegment& seg = band.Segments[1];
  seg.A1 = 0.0f;
  seg.A2 = 100.0f;
  seg.R1 = 0.0f;
  seg.R2 = 100.0f;
  seg.RDR1 = 0.0f;
  seg.RDR2 = 100.0f;
  seg.ADR1 = band.A1;
  seg.ADR2 = band.A2;
  seg.RightBorder = RightSegmentBorder;
  seg.BColor = BrushColor;
  seg.PColor = PenColor;
  seg.PenWidth = PenWidth;
  seg.AllocatedIndicators = 100;
}

void tOrbisk::ResetBands(std::int32_t n) {
  if (n < 0) n = 0;
  Bands.Reset(n, BandPattern{});
  BandNum = n;
  SegmentTotal_ = 0;
}

void tOrbisk::ResetBands(std::int32_t n, const BandPattern& pattern) {
  if (n < 0) n = 0;
  Bands.Reset(n, pattern);
  BandNum = n;
  // Each band a non-blank pattern makes holds one segment, so the total is n.
  SegmentTotal_ = pattern.Blank ? 0 : n;
}

void tOrbisk::ResizeSegments(tBands& band, std::int32_t n) {
  if (n < 0) n = 0;
  // The difference is taken before SegmentNumber changes: a band going from 3 to 5 segments adds 2
  // to the total.
  SegmentTotal_ += static_cast<std::int64_t>(n) - band.SegmentNumber;
  band.Segments.resize(static_cast<std::size_t>(n) + 1);
  band.SegmentNumber = n;
}

void tOrbisk::RemakeSegments(tBands& band, std::int32_t n, const SegmentPattern& pattern) {
  if (n < 0) n = 0;
  SegmentTotal_ += static_cast<std::int64_t>(n) - band.SegmentNumber;
  band.Segments.Remake(n, pattern);
  band.SegmentNumber = n;
}

// No bounds check here: callers must pass existing bands and segments.
void tOrbisk::CopySegment(std::int32_t SB, std::int32_t SS, std::int32_t TB, std::int32_t TS) {
  const tSegment& source = Bands[SB].Segments[SS];
  tSegment& target = Bands[TB].Segments[TS];
  if (&source == &target) return;
  target.Outline = source.Outline;
  target.RDR1 = source.RDR1;
  target.RDR2 = source.RDR2;
  target.ADR1 = source.ADR1;
  target.ADR2 = source.ADR2;
  target.BColor = source.BColor;
  target.PColor = source.PColor;
  target.IndicatorNum = source.IndicatorNum;
  target.AllocatedIndicators = source.AllocatedIndicators;
  target.PenWidth = source.PenWidth;
  target.Name = source.Name;
  target.Indicators = source.Indicators;
}

bool AddIndicator(tOrbisk& graph, std::int32_t BID, std::int32_t SID, NewIndicator feature,
                  LogSink* log) {
  if (!graph.HasSegment(BID, SID)) return false;
  tSegment& segment = graph.Bands[BID].Segments[SID];
  if (log != nullptr) {
    // "SID, count" built in place: a script can store 10^5 features.
    char line[32];
    // The SID part is bounded by line + 12, room for any int32 with its sign; the count logged is
    // the one before this feature.
    char* end = std::to_chars(line, line + 12, SID).ptr;
    *end++ = ',';
    *end++ = ' ';
    end = std::to_chars(end, line + sizeof line, segment.IndicatorNum).ptr;
    log->Add(std::string_view(line, static_cast<std::size_t>(end - line)));
  }
  // With the 102 that SegmentPattern sets, the counter grows to 202 when a feature is added to a
  // segment already holding 97.
  if (segment.IndicatorNum == segment.AllocatedIndicators - 5) {
    segment.AllocatedIndicators += 100;
    if (log != nullptr) log->Add("Realloc " + std::to_string(SID));
  }
  // Adds the unused entry 0 on the first feature, so that the size stays IndicatorNum + 1.
  if (segment.Indicators.empty()) segment.Indicators.resize(1);
  tIndicator& stored = segment.Indicators.emplace_back();
  ++segment.IndicatorNum;
  stored.IType = feature.IType;
  stored.PenWidth = RoundToInt(feature.PenWidth);
  stored.A1 = feature.A1;
  stored.A2 = feature.A2;
  stored.R1 = feature.R1;
  stored.R2 = feature.R2;
  stored.BColor = feature.BColor;
  stored.PColor = feature.PColor;
  stored.Name = std::move(feature.Name);
  stored.List = std::move(feature.List);
  stored.LastingList = feature.LastingList;
  stored.Source = feature.Source;
  return true;
}

}  // namespace orbisk
