#include <algorithm>
#include <filesystem>
#include <functional>

#include "model/FileBytes.h"
#include "model/Limits.h"
#include "model/Session.h"
#include "model/TextDecode.h"
#include "script/FlowControl.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

// A file beyond the limit counts as loaded: its limit + 1 bytes tell the
// caller that it is too large.
bool LoadFile(const std::string& path, std::size_t limit, std::string& bytes,
              std::string& error) {
  FileFault fault;
  if (ReadRegularFile(path, limit, bytes, fault) || fault.TooLarge) return true;
  error = fault.Text;
  return false;
}

// Checks the limits of the run; false (with one log line) when the include
// is not to be read.
bool WithinIncludeLimits(Reading& r, std::string_view name) {
  const ReadingRun& run = *r.Run;
  const std::string line = "Limit: inc=" + std::string(name) + " not read: ";
  if (run.Depth >= MaxIncludeDepth) {
    LogLimitOnce(r, DepthLogged, line + "includes nest deeper than " +
                                     std::to_string(MaxIncludeDepth));
    return false;
  }
  if (run.Includes >= MaxIncludesPerReading) {
    LogLimitOnce(r, IncludesLogged, line + "more than " + std::to_string(MaxIncludesPerReading) +
                                        " include files in one reading");
    return false;
  }
  return true;
}

// An include whose text is that of a file being read goes round a cycle
// (whatever its name); it and everything read within it count against the
// cycle budget. False (with one log line) when it is not to be read.
bool WithinCycleBudget(Reading& r, std::string_view name, std::size_t text, std::size_t bytes,
                       bool& inCycle) {
  ReadingRun& run = *r.Run;
  inCycle = run.CycleDepth > 0 ||
            std::find(run.OpenTexts.begin(), run.OpenTexts.end(), text) != run.OpenTexts.end();
  if (!inCycle) return true;
  if (run.CycleBytes + static_cast<std::int64_t>(bytes) <= MaxIncludeCycleBytes) {
    run.CycleBytes += static_cast<std::int64_t>(bytes);
    return true;
  }
  LogLimitOnce(r, CycleBytesLogged,
               "Limit: inc=" + std::string(name) +
                   " not read: include files read within include cycles (a file included "
                   "while it is being read) exceed " +
                   std::to_string(MaxIncludeCycleBytes) + " bytes in one reading");
  return false;
}

void ReportMissing(Reading& r, std::string_view what, std::string_view name,
                   const std::string& error) {
  r.Run->Failed = true;
  r.Stop = true;
  const std::string text = "Cannot read the " + std::string(what) + " \"" + std::string(name) +
                           "\" (line " + std::to_string(r.S.Reader.Position.Line) + "): " + error;
  r.S.AddLog(text);
  if (r.S.Messages != nullptr) r.S.Messages->ShowError(text, "Orb-Isk");
}

// Reads the included text with the run's folder and depth set for it.
void ReadNested(Reading& r, const std::string& path, const std::string& bytes) {
  ReadingRun& run = *r.Run;
  const std::string text = "qx-orbisk\n" + DecodeScriptText(bytes);
  std::string folder = std::filesystem::path(path).parent_path().string();
  folder.swap(run.Folder);
  const SourceRef position = r.S.Reader.Position;
  ++run.Depth;
  if (r.S.Problems != nullptr) r.S.Problems->NameText(run.Texts + 1, path, position);
  ReadScriptText(r.S, text, run, ++run.Texts);
  --run.Depth;
  r.S.Reader.Position = position;
  run.Folder.swap(folder);
  if (run.Failed) r.Stop = true;
}

}  // namespace

std::string ResolveInclude(std::string_view folder, std::string_view name) {
  const std::filesystem::path file{std::string(name)};
  if (folder.empty() || file.is_absolute()) return file.string();
  return (std::filesystem::path{std::string(folder)} / file).string();
}

bool LoadReadFile(Reading& r, std::string_view what, std::string_view name, std::string& bytes,
                  std::string& path) {
  if (r.Run == nullptr || !WithinIncludeLimits(r, name)) return false;
  ReadingRun& run = *r.Run;
  ++run.Includes;
  path = ResolveInclude(run.Folder, name);
  const auto left = static_cast<std::size_t>(MaxIncludedBytes - run.IncludedBytes);
  std::string error;
  const bool loaded = r.S.Includes != nullptr ? r.S.Includes->Load(path, left, bytes, error)
                                              : LoadFile(path, left, bytes, error);
  if (!loaded) {
    ReportMissing(r, what, name, error);
    return false;
  }
  if (bytes.size() > left) {
    // The bytes read to find that out count, so that files too large to
    // include cannot be read again and again.
    run.IncludedBytes = MaxIncludedBytes;
    LogLimitOnce(r, IncludedBytesLogged,
                 "Limit: inc=" + std::string(name) + " not read: include files exceed " +
                     std::to_string(MaxIncludedBytes) + " bytes in one reading");
    return false;
  }
  run.IncludedBytes += static_cast<std::int64_t>(bytes.size());
  return true;
}

void ReadInclude(Reading& r, std::string_view name) {
  std::string bytes, path;
  if (!LoadReadFile(r, "include file", name, bytes, path)) return;
  const std::size_t text = std::hash<std::string>{}(bytes);
  bool inCycle = false;
  if (!WithinCycleBudget(r, name, text, bytes.size(), inCycle)) return;
  ReadingRun& run = *r.Run;
  run.OpenTexts.push_back(text);
  run.CycleDepth += inCycle ? 1 : 0;
  ReadNested(r, path, bytes);
  run.CycleDepth -= inCycle ? 1 : 0;
  run.OpenTexts.pop_back();
}

}  // namespace orbisk
