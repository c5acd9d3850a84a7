#pragma once
// The graph model: a graph of concentric bands, each cut into segments, each
// carrying stored features. Every list is numbered from 1; index 0 is unused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"
#include "model/FeatureTypes.h"  // the type codes
#include "model/LazyList.h"
#include "model/SegmentAxes.h"
#include "model/SourceRef.h"
#include "model/StableList.h"

namespace orbisk {

class LogSink;

struct tIndicator {
  std::int32_t IType = 0;
  std::int32_t PenWidth = 0;
  float A1 = 0, A2 = 0;
  float R1 = 0, R2 = 0;
  Colour BColor = 0;
  Colour PColor = 0;
  std::string Name;
  std::string List;
  // An XY series' lines where they lie in the session's lasting text, each
  // ending in "\n" rather than "|"; when set, List is empty. ListOf reads
  // either.
  std::string_view LastingList;
  SourceRef Source;  // the script line that stored it
};

// A feature's list: its lasting lines, else its own List.
inline std::string_view ListOf(const tIndicator& f) {
  return f.LastingList.data() != nullptr ? f.LastingList : std::string_view(f.List);
}

struct tSegment;
class tBands;

// How "band.segmentnumber" makes segment j: an equal step of the band's arc,
// the reader's colours and pen. Outline, borders and the Y extent stay as a
// segment had them.
struct SegmentPattern {
  float BandA1 = 0;
  double Step = 0;
  float RightSegmentBorder = 0;
  Colour BrushColor = 0;
  Colour PenColor = 0;
  std::int32_t PenWidth = 0;
  void Fill(tSegment& seg, std::int32_t j) const;
};

// How "graph.bandnum" makes band i of Count, with its one segment. A blank
// pattern leaves the bands as tBands{} has them, without segments.
struct BandPattern {
  bool Blank = true;
  float Step = 0;  // of the band zone, in percent
  float DR1 = 0, DR2 = 0;
  Colour BrushColor = 0;
  Colour PenColor = 0;
  std::int32_t PenWidth = 0;
  float BandSpacer = 0;
  float RightSegmentBorder = 0;
  void Fill(tBands& band, std::int32_t i) const;
};

struct tSegment {
  bool Outline = false;
  float A1 = 0, A2 = 0;
  float R1 = 0, R2 = 0;
  float Y1 = 0, Y2 = 0;
  float LeftBorder = 0;
  float RightBorder = 0;
  float RDR1 = 0, RDR2 = 0;
  float ADR1 = 0, ADR2 = 0;
  Colour BColor = 0;
  Colour PColor = 0;
  std::int32_t IndicatorNum = 0;
  // Capacity counter that the "Realloc" log lines follow; the storage itself
  // grows in blocks and never moves its entries.
  std::int32_t AllocatedIndicators = 0;
  std::int32_t PenWidth = 0;
  std::string Name;
  SegmentAxesBox Axes;  // ticks and grid; they stay with the segment, copies leave them
  // Index 1..IndicatorNum: Indicators.size() == IndicatorNum + 1, or empty
  // (no unused entry 0 either) until a feature is stored, so that making a
  // segment allocates nothing.
  StableList<tIndicator> Indicators;
};

class tBands {
 public:
  bool Outline = false;
  Colour BColor = 0;
  Colour PColor = 0;
  std::int32_t PenWidth = 0;
  std::int32_t SegmentNumber = 0;
  float A1 = 0, A2 = 0;
  float R1 = 0, R2 = 0;
  float Y1 = 0, Y2 = 0;
  float InSpacer = 0;
  float OutSpacer = 0;
  // Index 1..SegmentNumber; Segments.size() == SegmentNumber + 1.
  LazyList<tSegment, SegmentPattern> Segments;
};

class tOrbisk {
 public:
  std::int32_t OriX = 0;
  std::int32_t OriY = 0;
  std::int32_t BandNum = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  float Rot = 0.0f;
  float DR1 = 0.0f;
  float DR2 = 1000.0f;
  float Range = 0.0f;
  float BandSpacer = 10.0f;
  float AR = 360.0f;
  float A1 = 45.0f;
  float A2 = 315.0f;
  float R1 = 0.0f;
  float R2 = 0.0f;
  float InBorder = 30.0f;
  float OutBorder = 10.0f;
  float RightSegmentBorder = 0.0f;
  Colour BColor = 0;
  Colour PColor = 0;
  // "graph.textcase=keep": texts, names and labels keep the case they were
  // typed in instead of being lower-cased with their line.
  bool KeepTextCase = false;
  // Index 1..BandNum; Bands.size() == BandNum + 1.
  LazyList<tBands, BandPattern> Bands;
  // Variable-set stack, index -1..100 stored at 0..101.
  std::vector<std::string> VariableStack = std::vector<std::string>(102);

  bool HasBand(std::int32_t b) const { return b >= 1 && b <= BandNum; }
  bool HasSegment(std::int32_t b, std::int32_t s) const {
    return HasBand(b) && s >= 1 && s <= Bands[b].SegmentNumber;
  }

  // Number of segments over all bands, kept so that size limits are cheap
  // to check.
  std::int64_t SegmentTotal() const { return SegmentTotal_; }

  // Discards all bands and makes n empty ones (segment lists with index 0
  // only). Callers fill them in.
  void ResetBands(std::int32_t n);
  // Discards all bands and makes n as `pattern` says, each with one segment.
  void ResetBands(std::int32_t n, const BandPattern& pattern);
  // Resizes a band's segment list to n entries; existing entries are kept.
  void ResizeSegments(tBands& band, std::int32_t n);
  // Gives a band n segments made by `pattern`.
  void RemakeSegments(tBands& band, std::int32_t n, const SegmentPattern& pattern);

  // Copies segment SS of band SB onto segment TS of band TB: look and
  // features from the source, place (angles, radii, borders) kept.
  void CopySegment(std::int32_t SB, std::int32_t SS, std::int32_t TB, std::int32_t TS);

 private:
  std::int64_t SegmentTotal_ = 0;
};

// The values a new feature is stored with.
struct NewIndicator {
  std::int32_t IType = 0;
  std::string Name;
  Colour BColor = 0;
  Colour PColor = 0;
  float A1 = 0, A2 = 0, R1 = 0, R2 = 0;
  float PenWidth = 0;  // rounded half to even when stored
  std::string List;
  std::string_view LastingList;
  SourceRef Source;
};

// Appends a feature to segment SID of band BID with its log lines; a band or
// segment that does not exist drops it silently. Returns whether it was stored.
bool AddIndicator(tOrbisk& graph, std::int32_t BID, std::int32_t SID, NewIndicator feature,
                  LogSink* log);

}  // namespace orbisk
