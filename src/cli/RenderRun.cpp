#include "cli/RenderRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "cli/CliOptions.h"
#include "cli/SaveGraphRun.h"
#include "demos/DemoScripts.h"
#include "model/FileBytes.h"
#include "model/Limits.h"
#include "model/MappedFile.h"
#include "model/Session.h"
#include "model/TextDecode.h"
#include "shell/ConsoleMessages.h"
#include "shell/GraphUpdate.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"

namespace orbisk {

namespace {

constexpr const char* Program = "orbisk-render";

struct Script {
  std::string Name;  // as shown in messages
  std::string Own;   // the text, unless it is used where it is mapped
  MappedFile Mapped;
  bool UseMapped = false;
  std::string Folder;  // relative include names resolve against it; empty: working directory
  std::string ProblemName;  // names the script in problem lines
  std::string_view Text() const { return UseMapped ? Mapped.Bytes() : std::string_view(Own); }
};

// A script file's text: mapped where it needs no decoding (the usual case,
// and no fresh memory for a script of millions of values), else read and
// decoded.
bool ReadScriptFile(const std::string& name, std::FILE* in, Script& script, FileFault& fault) {
  if (name != "-") {
    if (script.Mapped.Map(name, MaxScriptFileBytes, fault)) {
      script.UseMapped = IsDecodedText(script.Mapped.Bytes());
      if (script.UseMapped) return true;
      script.Own.assign(script.Mapped.Bytes());
      script.Mapped = MappedFile();
      DecodeScriptTextInPlace(script.Own);
      return true;
    }
    if (!fault.Text.empty()) return false;
  }
  if (!ReadFileOrStream(name, in, MaxScriptFileBytes, script.Own, fault)) return false;
  DecodeScriptTextInPlace(script.Own);
  return true;
}

// The Info/Log lines, one per line of text.
class StreamLog final : public LogSink {
 public:
  explicit StreamLog(std::ostream& out) : Out_(out) {}
  void Add(std::string_view line) override { Out_ << line << '\n'; }

 private:
  std::ostream& Out_;
};

// Reads every script before the first Update, so that a missing file stops
// the run before anything is drawn.
bool ReadScripts(const CliOptions& options, const RunStreams& streams,
                 std::vector<Script>& scripts) {
  if (!options.Demo.empty()) {
    const DemoScript* demo = FindDemo(options.Demo);
    if (demo == nullptr) {
      streams.Err << Program << ": there is no demo \"" << options.Demo
                  << "\" (the demos are \"features\" and \"radar\")\n";
      return false;
    }
    Script script;
    script.Name = "demo " + options.Demo;
    script.Own = std::string(demo->Text);
    script.ProblemName = options.Demo;
    scripts.push_back(std::move(script));
  }
  for (const std::string& name : options.Scripts) {
    Script script;
    script.Name = name == "-" ? "standard input" : name;
    script.ProblemName = script.Name;
    FileFault fault;
    if (!ReadScriptFile(name, streams.In, script, fault)) {
      streams.Err << Program << ": cannot read " << script.Name << ": " << fault.Text << '\n';
      return false;
    }
    if (name != "-") script.Folder = std::filesystem::path(name).parent_path().string();
    scripts.push_back(std::move(script));
  }
  return true;
}

// The problems of one Update, one line each; returns how many there were.
std::int64_t WriteProblems(const ProblemList& problems, const Script& script, std::ostream& err) {
  for (const Problem& problem : problems.Items())
    err << FormatProblem(problems, problem, script.ProblemName) << '\n';
  if (problems.Dropped() > 0)
    err << script.ProblemName << ": " << problems.Dropped() << " more problems not listed\n";
  return problems.Count();
}

// One Update: read the script into the session, then render. Returns false
// (after saying why) when the script is refused or the render stops.
bool Update(Session& session, Picture& picture, const Script& script, const RunStreams& streams,
            ConsoleMessages& messages, std::int64_t& problemCount, Session* drawn,
            PictureUse use) {
  messages.SetContext(std::string(Program) + ": " + script.Name);
  session.ScriptFolder = script.Folder;
  // Every script is kept until the run ends, after the sessions.
  session.LastingText = script.Text();
  const UpdateResult result = UpdateGraph(session, picture, script.Text(), nullptr, drawn, use);
  if (session.Problems != nullptr) problemCount += WriteProblems(*session.Problems, script, streams.Err);
  if (!result.Ok() && !result.Message.empty()) {
    streams.Err << Program << ": " << script.Name << ": " << result.Message << '\n';
  }
  return result.Ok();
}

// Vector files, scaled and antialiased pictures are drawn anew; the other
// outputs are the shown picture itself.
bool DrawnAnew(const CliOptions& options) {
  if (options.Output.empty()) return false;
  return options.Format == PictureFormat::Svg || options.Format == PictureFormat::Pdf ||
         options.Scale > 1 || options.Smooth;
}

ExportFormat ToExportFormat(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp: return ExportFormat::Bmp;
    case PictureFormat::Svg: return ExportFormat::Svg;
    case PictureFormat::Pdf: return ExportFormat::Pdf;
    default: return ExportFormat::Png;
  }
}

std::string ExportKind(const ExportSettings& settings, const Picture& picture) {
  if (settings.Format == ExportFormat::Svg || settings.Format == ExportFormat::Pdf)
    return "drawn as vectors";
  if (settings.Scale > 1 || settings.Smooth) {
    const std::int32_t scale = FitExportScale(picture.Width(), picture.Height(), settings.Scale);
    return "drawn at scale " + std::to_string(scale) + (settings.Smooth ? ", antialiased" : "");
  }
  return settings.Raw ? "as rendered" : "smoothed";
}

// `spare`: the session is thrown away afterwards, so the export may draw on it.
int WritePicture(const CliOptions& options, Session& session, bool spare, Picture& picture,
                 const RunStreams& streams) {
  const std::string size = std::to_string(picture.Width()) + " x " +
                           std::to_string(picture.Height());
  if (options.Output.empty()) {
    streams.Out << "Rendered " << size << "; no picture written (give -o FILE to write one)\n";
    return 0;
  }
  const ExportSettings settings{ToExportFormat(options.Format), options.Scale, options.Smooth,
                                options.Raw};
  const QString path = QString::fromLocal8Bit(options.Output.c_str());
  QString error;
  const bool written = spare ? ExportPictureOnce(session, picture, path, settings, error)
                             : ExportPicture(session, picture, path, settings, error);
  if (!written) {
    streams.Err << Program << ": cannot write " << options.Output << ": "
                << error.toStdString() << '\n';
    return 2;
  }
  streams.Out << "Wrote " << options.Output << " (" << size << ", "
              << ExportKind(settings, picture) << ")\n";
  return 0;
}

// The log target: none, standard error or a file that `file` keeps open.
bool OpenLog(const CliOptions& options, const RunStreams& streams, std::ofstream& file,
             std::unique_ptr<StreamLog>& log) {
  if (options.LogFile.empty()) return true;
  if (options.LogFile == "-") {
    log = std::make_unique<StreamLog>(streams.Err);
    return true;
  }
  file.open(options.LogFile, std::ios::binary | std::ios::trunc);
  if (!file) {
    streams.Err << Program << ": cannot write the log " << options.LogFile << ": "
                << std::strerror(errno) << '\n';
    return false;
  }
  log = std::make_unique<StreamLog>(file);
  return true;
}

}  // namespace

int RunRender(const CliOptions& options, RunStreams streams) {
  MappedFile::ReportCutFiles(Program);
  std::vector<Script> scripts;
  if (!ReadScripts(options, streams, scripts)) return 2;
  std::ofstream logFile;
  std::unique_ptr<StreamLog> log;
  if (!OpenLog(options, streams, logFile, log)) return 2;

  Session session;
  ConsoleMessages messages(streams.Err);
  session.Log = log.get();
  session.Messages = &messages;
  if (options.Seed) session.Random.seed(*options.Seed);
  ProblemList problems;
  if (options.Warnings || options.Strict) session.Problems = &problems;
  std::int64_t problemCount = 0;
  Picture picture(session.Picture.Width, session.Picture.Height);
  // The session as the last render found it, for an output drawn anew: the
  // render itself changes the session (data ranges, copies, random numbers).
  std::optional<Session> drawn;
  if (DrawnAnew(options) && !scripts.empty()) drawn.emplace();
  // A picture drawn anew is all that is written: the renders before it
  // need not draw.
  const PictureUse use = DrawnAnew(options) ? PictureUse::Unused : PictureUse::Shown;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    Session* last = i + 1 == scripts.size() && drawn ? &*drawn : nullptr;
    if (!Update(session, picture, scripts[i], streams, messages, problemCount, last, use)) return 1;
  }
  if (logFile.is_open() && !logFile.flush()) {
    streams.Err << Program << ": cannot write the log " << options.LogFile << '\n';
    return 2;
  }
  int status = WritePicture(options, drawn ? *drawn : session, drawn.has_value(), picture, streams);
  if (!options.SaveGraph.empty())
    status = std::max(status, SaveGraphFile(session, options.SaveGraph, streams.Out, streams.Err));
  return status == 0 && options.Strict && problemCount > 0 ? 3 : status;
}

}  // namespace orbisk
