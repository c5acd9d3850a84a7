#include "script/BlockCollect.h"

#include <functional>

#include "model/LargeMemory.h"
#include "model/ScriptText.h"
#include "script/BlockAhead.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

enum class TagValue { Whole, FirstChar, AfterPrefix };

// A heat-map key, by prefix or exact short name, and how its line is kept.
struct HeatMapTag {
  std::string_view Prefix;
  std::string_view Exact;  // empty: no exact short name
  std::string_view Tag;
  TagValue Kind;
};

// Tried in order; the first match decides.
constexpr HeatMapTag HeatMapTags[] = {
    {"pal", "", "PAL=", TagValue::Whole},
    {"dim", "", "DIM=", TagValue::Whole},
    {"sca", "", "SCA=", TagValue::Whole},
    {"cellborder", "cb", "CB=", TagValue::FirstChar},
    {"columnnames", "cn", "CN=", TagValue::Whole},
    {"rownames", "rn", "RN=", TagValue::Whole},
    {"rowdata", "", "RD", TagValue::AfterPrefix},
    {"rd", "", "RD", TagValue::AfterPrefix},
    {"columndata", "", "CD", TagValue::AfterPrefix},
    {"cd", "", "CD", TagValue::AfterPrefix},
    {"legend", "", "LEGEND=", TagValue::Whole},
};

void AddTagged(std::string& list, const HeatMapTag& tag, std::string_view key,
               std::string_view value) {
  list.append(tag.Tag);
  switch (tag.Kind) {
    case TagValue::Whole: list.append(value); break;
    case TagValue::FirstChar: list.append(value.substr(0, 1)); break;
    case TagValue::AfterPrefix: list.append(key.substr(tag.Prefix.size())).append("=").append(value);
  }
  list.append("|");
}

}  // namespace

bool AddSeriesLine(std::string& list, std::string_view line) {
  if (StartsWith(line, "#")) return false;
  list.append(line).append("|");
  return StartsWith(line, "//");
}

bool AddHeatMapLine(std::string& list, std::string_view line) {
  std::string_view value = line;
  const std::string key = LowerAscii(GetArgument(value, "="));
  if (StartsWith(key, "#")) return false;
  const HeatMapTag* match = nullptr;
  for (const HeatMapTag& tag : HeatMapTags) {
    if (StartsWith(key, tag.Prefix) || (!tag.Exact.empty() && key == tag.Exact)) {
      match = &tag;
      break;
    }
  }
  if (match != nullptr) AddTagged(list, *match, key, value);
  else list.append(key);  // an unknown key is kept alone, without value or "|"
  return StartsWith(key, "//");
}

// The text up to the end of the first line holding "//": the closing line is
// that one or a later one, and a list never grows longer than the lines it
// is made of (unless variables paste more), so one buffer usually holds it.
std::size_t ListSizeHint(std::string_view rest) {
  const std::size_t slashes = rest.find("//");
  if (slashes == std::string_view::npos) return rest.size() + 1;
  const std::size_t end = rest.find('\n', slashes);
  return (end == std::string_view::npos ? rest.size() : end) + 1;
}

namespace {

// A line kept as it lies reads as AddSeriesLine's copy of it would.
bool KeptAsItLies(const Reading& r, std::string_view line) {
  return TrimBlanks(line).size() == line.size() && !StartsWith(line, "#") &&
         (r.Substitute == nullptr || line.find('$') == std::string_view::npos);
}

// Takes lines off `rest` into `list` up to and including the closing line;
// `prepare(line, buffer)` sees each line first (it may paste variables into
// `buffer` and point the line there) and returns false to give up. Returns
// whether a closing line was met.
template <class Prepare>
bool CollectLines(std::string_view& rest, bool heatMap, std::string& list, Prepare&& prepare) {
  ReserveLarge(list, ListSizeHint(rest));
  std::string substituted;
  bool closed = false;
  while (!rest.empty() && !closed) {
    std::string_view line = GetArgument(rest, "\n");
    if (!prepare(line, substituted)) return false;
    line = TrimBlanks(line);
    closed = heatMap ? AddHeatMapLine(list, line) : AddSeriesLine(list, line);
  }
  // A block closed early (by a pasted "//") must not keep the whole hint.
  if (list.capacity() > 2 * list.size() + 4096) list.shrink_to_fit();
  return closed;
}

}  // namespace

bool LiesWithin(std::string_view part, std::string_view whole) {
  const std::less_equal<const char*> notAfter;
  return !whole.empty() && notAfter(whole.data(), part.data()) &&
         notAfter(part.data() + part.size(), whole.data() + whole.size());
}

std::string_view LastingBlock(Reading& r) {
  if (r.Rest == nullptr || r.Rest->empty() || !LiesWithin(*r.Rest, r.S.LastingText)) return {};
  std::string_view rest = *r.Rest;
  const char* const begin = rest.data();
  const char* end = begin;
  std::int32_t lines = 0;
  bool closed = false;
  while (!rest.empty() && !closed) {
    const std::string_view line = GetArgument(rest, "\n");
    if (!KeptAsItLies(r, line)) return {};
    ++lines;
    closed = StartsWith(line, "//");
    end = rest.data() != nullptr ? rest.data() : line.data() + line.size();
  }
  if (!closed) NoteUnclosedBlock(r.S, r.S.Reader.Position);
  r.S.Reader.Position.Line += lines;
  *r.Rest = rest;
  return {begin, static_cast<std::size_t>(end - begin)};
}

std::string CollectBlock(Reading& r, bool heatMap) {
  std::string list;
  if (r.Rest == nullptr) return list;
  std::string_view& rest = *r.Rest;
  SourceRef& position = r.S.Reader.Position;
  if (!heatMap && r.Ahead != nullptr) {
    if (const std::int32_t lines = r.Ahead->Take(rest, list)) {
      position.Line += lines;
      return list;
    }
  }
  const SourceRef start = position;
  const bool closed = CollectLines(rest, heatMap, list, [&r, &position](std::string_view& line,
                                                                        std::string& buffer) {
    ++position.Line;
    if (r.Substitute != nullptr && line.find('$') != std::string_view::npos) {
      buffer.assign(line);
      r.Substitute(r, buffer);
      line = buffer;
    }
    return true;
  });
  if (!closed) NoteUnclosedBlock(r.S, start);
  return list;
}

bool CollectPlainBlock(std::string_view& rest, std::string& list, std::int32_t& lines) {
  lines = 0;
  return CollectLines(rest, false, list, [&lines](std::string_view& line, std::string&) {
    ++lines;
    return line.find('$') == std::string_view::npos;
  });
}

}  // namespace orbisk
