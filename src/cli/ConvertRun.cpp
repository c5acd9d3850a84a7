/*
 * Turns one pasted table into script text on the output stream for --convert. RunConvert checks
 * the mode and the answer count first, so a bad command fails before any input is read. It then
 * reads the table, decodes it and drops carriage returns in place, and hands it to
 * WriteConvertedTable, whose pieces go straight to the output. Every failure is reported on the
 * error stream and gives status 2.
 */
#include "cli/ConvertRun.h"

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"
#include "import/Conversion.h"
#include "model/FileBytes.h"
#include "model/Limits.h"
#include "model/TextDecode.h"

namespace orbisk {
namespace {

constexpr const char* Program = "orbisk-render";

bool ReadTable(const CliOptions& options, const RunStreams& streams, std::string& bytes) {
  // Only the first script name is used; with none, the table comes from standard input.
  const std::string name = options.Scripts.empty() ? "-" : options.Scripts.front();
  FileFault fault;
  if (ReadFileOrStream(name, streams.In, MaxTableFileBytes, bytes, fault)) return true;
  streams.Err << Program << ": cannot read " << (name == "-" ? "standard input" : name) << ": "
              << fault.Text << '\n';
  return false;
}

// Refuses modes the menu does not have and more answers than the mode asks.
bool CheckModeAndAnswers(int mode, std::size_t answers, const RunStreams& streams) {
  if (!IsConvertMode(mode)) {
    streams.Err << Program << ": unknown conversion mode " << mode << "; the modes are";
    for (const ConvertMenuEntry& entry : ConvertMenuEntries())
      if (entry.Tag != 0) streams.Err << ' ' << entry.Tag;
    streams.Err << '\n';
    return false;
  }
  // The dialog's prompt count is the most answers a mode takes; fewer are accepted.
  const std::size_t asked = ConversionDialogFor(mode, {}).Prompts.size();
  if (answers > asked) {
    streams.Err << Program << ": mode " << mode << " takes " << asked << " answer"
                << (asked == 1 ? "" : "s") << ", not " << answers << '\n';
    return false;
  }
  return true;
}

}  // namespace

int RunConvert(const CliOptions& options, RunStreams streams) {
  const int mode = *options.Convert;
  if (!CheckModeAndAnswers(mode, options.Answers.size(), streams)) return 2;
  std::string bytes;
  if (!ReadTable(options, streams, bytes)) return 2;
  DecodeScriptTextInPlace(bytes);  // a large table is held once
  std::erase(bytes, '\r');          // as the conversion would, without a copy
  std::ostream& out = streams.Out;
  WriteConvertedTable(mode, bytes, options.Answers, [&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  });
  streams.Out.flush();
  // A failed write sets the stream's error state, which after the flush becomes status 2.
  return streams.Out ? 0 : 2;
}

}  // namespace orbisk
