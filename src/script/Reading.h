#pragma once
// State of one reading of a script text, shared by the key readers. Only the
// right-spacer value and the stop request live here; everything else the
// reader touches lives in the session and outlives the reading.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/ScriptText.h"
#include "model/Session.h"

namespace orbisk {

class BlockAhead;
struct ReadingRun;

struct Reading {
  Session& S;
  float RightSpacer = 0.0f;  // an empty "segment.rightspacer=" before any value uses 0
  bool Stop = false;         // set by lines that end the reading
  // The text not yet read; block features take their lines from it.
  std::string_view* Rest = nullptr;
  // Replaces the variables in a line that holds "$" (block lines go through
  // it as well); unset, lines stay as they are.
  void (*Substitute)(Reading& r, std::string& line) = nullptr;
  // Blocks of this text taken ahead of the reading; null: none are.
  BlockAhead* Ahead = nullptr;
  // What this reading shares with the readings of its include files.
  ReadingRun* Run = nullptr;
  // The whole key of the line being read, as problems name it.
  std::string_view Key{};
  // The line being read before lower-casing (variables pasted), and the
  // lower-cased one the keys are read from: both have the same length, so a
  // value's place in one is its place in the other (see KeepCase).
  std::string_view CasedLine{};
  std::string_view LoweredLine{};
  std::string CasedBuffer{};  // holds CasedLine when variables were pasted
};

// `value` (a part of the lower-cased line) as it was written, for the keys
// whose values keep their case (file and segment names); other texts stay
// as they are.
std::string_view KeepCase(const Reading& r, std::string_view value);

// A text of the lower-cased line as it was typed when "graph.textcase=keep"
// is on (texts, names and labels); otherwise the text itself.
std::string_view TextAsTyped(const Reading& r, std::string_view text);

// Whether `line` begins with the lower-case `prefix`, ignoring the case of A-Z.
bool StartsWithLower(std::string_view line, std::string_view prefix);

// Key readers, tried in the order of the line loop. `sub` is the key text
// after the first "." of the key.
void ReadGraphKey(Reading& r, std::string_view sub, std::string_view value);
void SelectBand(Reading& r, std::string_view value);
void ReadBandKey(Reading& r, std::string_view sub, std::string_view value);
void SelectSegment(Reading& r, std::string_view value);
void ReadSegmentKey(Reading& r, std::string_view sub, std::string_view value);
// "segment." keys of ticks and grids (src/script/AxisKeys.cpp).
void ReadTicks(Reading& r, std::string_view value);
void ReadRelativeTicks(Reading& r, std::string_view value);
void ReadTickLabels(Reading& r, std::string_view value);
void ReadGrid(Reading& r, std::string_view value);
// The tail of the key order, which band and segment keys fall through to.
void ReadSegmentAndBelow(Reading& r, std::string_view key, std::string_view value);
void ReadFeatureOrFont(Reading& r, std::string_view key, std::string_view value);

// A key with the routine that reads its value. Each key family keeps a table
// of these, tried in order; the first exact match reads the value.
struct KeyEntry {
  std::string_view Name;
  void (*Read)(Reading& r, std::string_view value);
};

struct KeyEntry;
// Checks the value an entry of `table` was given (script/ReadProblems.cpp).
void NoteKeyValue(Reading& r, std::span<const KeyEntry> table, const KeyEntry& entry,
                  std::string_view value);

inline bool RunKey(std::span<const KeyEntry> keys, Reading& r, std::string_view sub,
                   std::string_view value) {
  for (const KeyEntry& k : keys) {
    if (k.Name == sub) {
      k.Read(r, value);
      if (r.S.Problems != nullptr) NoteKeyValue(r, keys, k, value);
      return true;
    }
  }
  return false;
}

// The key tables of the "graph.", "band." and "segment." families.
std::span<const KeyEntry> GraphKeyTable();
std::span<const KeyEntry> BandKeyTable();
std::span<const KeyEntry> SegmentKeyTable();

// «"KEY" changes nothing: REASON» for the band (and segment) the reader has
// selected (script/ReadProblems.cpp).
void NoteSelection(const Reading& r, bool withSegment);

// Counts the bands a line for all bands sets against the run's budget;
// false (with one log line) once it is spent: the line is skipped
// (script/FlowControl.cpp).
bool ChargeBandsSet(Reading& r, std::int64_t count);

// Calls fn for every selected band that exists: all bands, or TheBand; a
// band that does not exist is a problem of the line.
template <typename Fn>
void ForSelectedBands(Reading& r, Fn fn) {
  tOrbisk& g = r.S.Graph;
  if (r.S.Reader.TheBand == AllSelected) {
    if (!ChargeBandsSet(r, g.BandNum)) return;
    for (std::int32_t b = 1; b <= g.BandNum; ++b) fn(g.Bands[b]);
  } else if (g.HasBand(r.S.Reader.TheBand)) {
    fn(g.Bands[r.S.Reader.TheBand]);
  } else {
    NoteSelection(r, false);
  }
}

// A band's segment count, kept inside the per-band and overall limits; the
// log line names `key`.
std::int32_t BandSegmentCount(const Session& s, const tBands& band, std::string_view key,
                              std::int64_t requested);

// The fields every recreated segment starts with: radius 0..100 in both
// senses, the current colours and pen width, no name, no features.
void StartSegment(const ReaderState& st, tSegment& seg);

inline tBands* CurrentBand(Session& s) {
  return s.Graph.HasBand(s.Reader.TheBand) ? &s.Graph.Bands[s.Reader.TheBand] : nullptr;
}

// Counts the segments a line for all segments sets against the run's
// budget; false (with one log line) once it is spent: the line is skipped
// (script/FlowControl.cpp).
bool ChargeSegmentsSet(Reading& r, std::int64_t count);

// Calls fn for every selected segment of the current band that exists; a
// selection that names none is noted.
template <typename Fn>
void ForSelectedSegments(Reading& r, Fn fn) {
  tBands* band = CurrentBand(r.S);
  const std::int32_t sel = r.S.Reader.TheSegment;
  if (band != nullptr && sel == AllSelected) {
    if (!ChargeSegmentsSet(r, band->SegmentNumber)) return;
    for (std::int32_t j = 1; j <= band->SegmentNumber; ++j) fn(band->Segments[j]);
  } else if (band != nullptr && sel >= 1 && sel <= band->SegmentNumber) {
    fn(band->Segments[sel]);
  } else {
    NoteSelection(r, true);
  }
}

// Colour keys of bands and segments: which of BColor and PColor they set.
enum ColourFields { BrushField = 1, PenField = 2, BothFields = 3 };

// A routine that gives a band or segment the colour written in `value`.
template <int Fields>
auto ColourSetter(std::string_view value) {
  const Colour c = ValueToColor(value);  // RunKey checks the colour text
  return [c](auto& item) {
    if (Fields & BrushField) item.BColor = c;
    if (Fields & PenField) item.PColor = c;
  };
}

// "a,b" as two numbers; a lone number is paired with 0.
inline std::pair<float, float> ReadPair(std::string_view value) {
  const float a = ToFloat(ReadNumber(GetArgument(value, ",")));
  const float b = ToFloat(ReadNumber(GetArgument(value, ",")));
  return {a, b};
}

inline std::pair<float, float> ReadOrderedPair(std::string_view value) {
  const auto [a, b] = ReadPair(value);
  return a <= b ? std::pair{a, b} : std::pair{b, a};
}

// "word:N" or "word:all" for the band and segment selections. Returns false
// when the text before ":" is not `word`; otherwise `all` or the number read.
bool ReadSelection(std::string_view value, std::string_view word, bool& all, std::int32_t& number);

// Keeps a requested count inside [0, limit]; a log line names the key when the
// count had to change.
std::int32_t LimitCount(const Session& s, std::string_view key, std::int64_t requested,
                        std::int64_t limit);

}  // namespace orbisk
