/*
 * Reads script text into the session one line at a time. ReadScriptText removes CRs, checks the
 * header, sets the origin to the picture's centre and calls ReadLine for each line until the text
 * runs out or a line sets Reading::Stop. ReadLine handles def/undef lines, substitutes variables,
 * skips comments and reads includes with their case kept. It then records the cased and lowered
 * line and passes the key and value to DispatchKey. DispatchKey tries flow-control lines first,
 * then the graph, colour, pen, band, segment, feature and font keys, and reports any other key
 * through NoteUnknownKey.
 */
#include "script/ParseGraph.h"

#include <string>

#include "model/ScriptText.h"
#include "model/Session.h"
#include "script/BlockAhead.h"
#include "script/BlockCollect.h"
#include "script/FeatureLine.h"
#include "script/FlowControl.h"
#include "script/FontLine.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"
#include "script/Variables.h"

namespace orbisk {
namespace {

// The text without CR; `text` holds it only when there was one to remove,
// so a large script without CR is read where it lies.
std::string_view WithoutCR(std::string_view hs, std::string& text) {
  // With no CR, `text` stays empty and the caller's text is returned as it is.
  if (hs.find('\r') == std::string_view::npos) return hs;
  text.reserve(hs.size());
  // Copies each run of text between CRs. Setting at = end + 1 steps over the CR, or past the end
  // when no CR is left. Example: "a\r\nb" becomes "a" then "\nb", giving "a\nb".
  for (std::size_t at = 0; at < hs.size();) {
    const std::size_t cr = hs.find('\r', at);
    const std::size_t end = cr == std::string_view::npos ? hs.size() : cr;
    text.append(hs.substr(at, end - at));
    at = end + 1;
  }
  return text;
}

void DispatchKey(Reading& r, std::string_view key, std::string_view value) {
  ReaderState& st = r.S.Reader;
  // The key after its first '.', so "graph.width" gives "width"; it is called only for keys known
  // to hold a '.'.
  const auto sub = [&key] { return key.substr(key.find('.') + 1); };
  // Flow-control lines are tried before everything else and end the dispatch when they take the
  // line.
  if (ReadFlowLine(r, key, value)) return;
  if (StartsWith(key, "graph.")) return ReadGraphKey(r, sub(), value);
  if (key == "brush.color") {
    // "pencolor" copies the pen colour current at this line; a later pen change does not follow
    // it. It is not a colour word, so it is not checked.
    st.TheBrushColor = value == "pencolor" ? st.ThePenColor : ValueToColor(value);
    if (value != "pencolor") NoteColour(r.S, "", value);
  } else if (key == "pen.color") {
    st.ThePenColor = value == "brushcolor" ? st.TheBrushColor : ValueToColor(value);
    if (value != "brushcolor") NoteColour(r.S, "", value);
  } else if (key == "pen.width") {
    st.ThePenWidth = ToFloat(ReadNumber(value));
    NoteNumber(r.S, value, false);
  } else if (key == "band") {
    SelectBand(r, value);
  } else if (StartsWith(key, "band.")) {
    ReadBandKey(r, sub(), value);
  } else {
    ReadSegmentAndBelow(r, key, value);
  }
}

// One script line; `lowered` is a buffer reused from line to line.
void ReadLine(Reading& r, std::string_view line, std::string& lowered) {
  // Tested on the raw line before substitution, so def and undef lines are never expanded; "def"
  // also matches "define".
  if (StartsWithLower(line, "def")) return Define(r.S.Reader, line);
  if (StartsWithLower(line, "undef")) return Undefine(r.S.Reader, line);
  // The buffer keeps its capacity between lines; it still holds the line's own case until
  // LowerAsciiInPlace below.
  lowered.assign(line);
  const bool pasted = line.find('$') != std::string_view::npos;
  if (pasted) SubstituteVariables(r, lowered);
  // Tested after substitution, so a line that begins with '#' once substituted is also skipped.
  if (!lowered.empty() && lowered.front() == '#') return;
  if (StartsWithLower(lowered, "inc")) {
    // File names keep their case, so the include is read before lower-casing.
    std::string_view name = lowered;
    // Drops the key, so `name` is the text after the first '='.
    GetArgument(name, "=");
    return ReadInclude(r, name);
  }
  // CasedLine must have the same length as the lowered line for KeepCase. After substitution it is
  // copied to CasedBuffer, because `lowered` is lowered in place next.
  if (!pasted) {
    r.CasedLine = line;
  } else {
    r.CasedBuffer.assign(lowered);
    r.CasedLine = r.CasedBuffer;
  }
  // ASCII-only lowering keeps every offset, so a view into the lowered line maps onto the same
  // span of CasedLine.
  LowerAsciiInPlace(lowered);
  r.LoweredLine = lowered;
  std::string_view value = lowered;
  const std::string_view key = GetArgument(value, "=");
  r.Key = key;
  DispatchKey(r, key, value);
}

}  // namespace

// Finds the as-typed text of a view into LoweredLine by its offset. Example: "Font=Arial" lowered
// to "font=arial"; the value "arial" at offset 5 gives "Arial". A view outside the line, or a line
// whose two forms differ in length, is returned unchanged.
std::string_view KeepCase(const Reading& r, std::string_view value) {
  const char* base = r.LoweredLine.data();
  if (base == nullptr || value.data() < base ||
      value.data() + value.size() > base + r.LoweredLine.size() ||
      r.CasedLine.size() != r.LoweredLine.size())
    return value;
  return r.CasedLine.substr(static_cast<std::size_t>(value.data() - base), value.size());
}

std::string_view TextAsTyped(const Reading& r, std::string_view text) {
  return r.S.Graph.KeepTextCase ? KeepCase(r, text) : text;
}

// Only the line's letters are lowered, so `prefix` must already be lower case. Example: "DEF x"
// starts with "def".
bool StartsWithLower(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  // Compared in place: every script line is asked this a few times.
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = line[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
  }
  return true;
}

void ReadSegmentAndBelow(Reading& r, std::string_view key, std::string_view value) {
  if (key == "segment") {
    SelectSegment(r, value);
  } else if (StartsWith(key, "segment.")) {
    ReadSegmentKey(r, key.substr(key.find('.') + 1), value);
  } else {
    ReadFeatureOrFont(r, key, value);
  }
}

// Any key starting with "feature" that holds ".markersize" sets the marker size. Other such keys
// hand only their value to ReadFeatureLine.
void ReadFeatureOrFont(Reading& r, std::string_view key, std::string_view value) {
  if (StartsWith(key, "feature")) {
    if (key.find(".markersize") != std::string_view::npos) {
      r.S.Reader.MarkerSize = ToFloat(ReadNumber(value));
      NoteNumber(r.S, value, false);
    } else {
      ReadFeatureLine(r, value);
    }
  } else if (key == "font") {
    ReadFontLine(r.S.Reader.TheFont, value);
    NoteFontLine(r, value);
  } else {
    NoteUnknownKey(r);
  }
}

// Example with word "band": "band:all" gives all=true and number 0, and "band:3" gives number 3.
// Any other word returns false and leaves `all` and `number` untouched.
bool ReadSelection(std::string_view value, std::string_view word, bool& all,
                   std::int32_t& number) {
  if (GetArgument(value, ":") != word) return false;
  all = value == "all";
  number = all ? 0 : ReadInt(value);
  return true;
}

std::int32_t LimitCount(const Session& s, std::string_view key, std::int64_t requested,
                        std::int64_t limit) {
  // Clamps to 0..limit. Example: 5000 with limit 1000 keeps 1000 and logs "Limit: KEY=5000 set to
  // 1000". The cast keeps the value only when `limit` fits in 32 bits.
  const std::int64_t kept = requested < 0 ? 0 : (requested > limit ? limit : requested);
  if (kept != requested) {
    s.AddLog("Limit: " + std::string(key) + "=" + std::to_string(requested) + " set to " +
             std::to_string(kept));
  }
  return static_cast<std::int32_t>(kept);
}

bool ParseGraph(Session& session, std::string_view hs) {
  // Text number 0 marks the script itself rather than an included text.
  ReadingRun run;
  run.Folder = session.ScriptFolder;
  return ReadScriptText(session, hs, run, 0);
}

bool ReadScriptText(Session& session, std::string_view hs, ReadingRun& run,
                    std::int32_t textNumber) {
  std::string withoutCR;
  std::string_view rest = WithoutCR(hs, withoutCR);
  const std::string header = LowerAscii(GetArgument(rest, "\n"));
  // The origin is set before the header check, so it changes even when the header is rejected.
  session.Graph.OriX = session.Picture.Width / 2;
  session.Graph.OriY = session.Picture.Height / 2;
  if (!StartsWith(header, "qx-orbisk")) {
    if (session.Messages != nullptr) session.Messages->ShowError("Unknown data format.", "Orb-Isk");
    return false;
  }
  BlockAhead ahead(rest, LiesWithin(rest, session.LastingText));
  Reading reading{session};
  reading.Rest = &rest;
  reading.Ahead = &ahead;
  reading.Substitute = SubstituteVariables;
  reading.Run = &run;
  SourceRef& position = session.Reader.Position;
  // The header is line 1 of a script; an included text's header is made up.
  position = SourceRef{textNumber, textNumber == 0 ? 1 : 0};
  std::string lowered;
  // Stops early when a line sets Stop; the result then still depends only on run.Failed.
  while (!rest.empty() && !reading.Stop) {
    const std::string_view line = GetArgument(rest, "\n");
    ++position.Line;
    ReadLine(reading, line, lowered);
  }
  return !run.Failed;
}

}  // namespace orbisk
