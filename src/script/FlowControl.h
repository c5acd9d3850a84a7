#pragma once
// Flow control of the script language: "exit", "goto", "inc" include files,
// and what one reading shares with the nested readings of its includes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/KaryotypeKeys.h"

namespace orbisk {

struct Reading;
struct Session;

// One top-level reading and the readings of its include files: the bounds
// they share, and whether an include failed (which ends them all).
struct ReadingRun {
  std::string Folder;  // of the text being read; relative include names resolve against it
  std::int32_t Depth = 0;   // include nesting of the text being read
  std::int32_t Texts = 0;   // texts read so far besides the first (SourceRef::Text)
  std::int64_t Includes = 0;
  std::int64_t IncludedBytes = 0;
  std::vector<std::size_t> OpenTexts;  // hashes of the include files being read
  std::int32_t CycleDepth = 0;         // of those, the ones read inside a cycle
  std::int64_t CycleBytes = 0;         // include bytes read inside cycles
  std::int64_t VariableWork = 0;  // bytes copied by pasting, the stack and dumps
  std::int64_t SegmentsMade = 0;  // bands and segments that lines asked for
  std::int64_t SegmentsSet = 0;   // segments set by lines for all segments
  std::int64_t BandsSet = 0;      // bands set by lines for all bands
  bool Failed = false;
  unsigned Logged = 0;  // the limits already logged (LimitLog bits)
  std::string Scratch;  // pasting buffer, reused from line to line
  KaryotypeOptions Karyotype;  // the "band.karyotype." options read so far
};

enum LimitLog : unsigned {
  DepthLogged = 1,
  IncludesLogged = 2,
  IncludedBytesLogged = 4,
  LineLengthLogged = 8,
  VariableWorkLogged = 16,
  StackLogged = 32,
  SegmentsMadeLogged = 64,
  CycleBytesLogged = 128,
  SegmentsSetLogged = 256,
  BandsSetLogged = 512,
};

// Writes `line` to the log the first time this limit is met in the run.
void LogLimitOnce(Reading& r, LimitLog which, const std::string& line);

// Counts the bands and segments a `key` line makes against the run's
// budget; false (with one log line) once it is spent: the line is skipped.
bool ChargeSegmentsMade(Reading& r, std::string_view key, std::int64_t count);

// Reads `hs` (a script text with its header) into the session as part of
// `run`; `textNumber` goes into the Source of what it stores. Returns false
// when the header is missing or an include failed.
bool ReadScriptText(Session& session, std::string_view hs, ReadingRun& run,
                    std::int32_t textNumber);

// "exit", "goto" and "variables." lines by their lower-cased key and value.
// Returns false for any other key.
bool ReadFlowLine(Reading& r, std::string_view key, std::string_view value);

// Drops the lines after the current one up to and including the first that
// begins with "label=" and holds `label`; without one, the rest of the text.
void SkipToLabel(Reading& r, std::string_view label);

// "inc" with the file name as written (case kept): reads the file as a nested
// reading. A file that cannot be read ends the whole reading with a message
// naming it.
void ReadInclude(Reading& r, std::string_view name);

// Loads a file that a line names (an include, a karyotype), counted against
// the include limits of the run: false, with one "Limit:" line or with the
// reading ended by a message naming the `what` ("include file") when it
// cannot be read. `path` is the name resolved against the run's folder.
bool LoadReadFile(Reading& r, std::string_view what, std::string_view name, std::string& bytes,
                  std::string& path);

// The file an include name refers to: as it is when absolute or when
// `folder` is empty, else inside `folder`.
std::string ResolveInclude(std::string_view folder, std::string_view name);

}  // namespace orbisk
