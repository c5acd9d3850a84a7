// Fuzz entry for the pasted-table conversion: the first byte picks the mode;
// when the rest holds a byte 0x1E, the text before it gives the dialog's
// answers (separated by 0x1F) and the text after it the table. The script
// text that comes out is read and rendered as the editor's Update would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "import/Conversion.h"
#include "model/ArithmeticFault.h"
#include "model/IncludeSource.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "model/TextDecode.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace {

constexpr int Modes[] = {1, 2, 3, 4, 5, 10, 11, 12, 13, 201, 301};

// Bands and segments that the conversions address (segments up to 50).
constexpr std::string_view Layout =
    "qx-orbisk\ngraph.bandnum=2\nband=band:1\nband.segmentnumber=50\n";

class SilentMessages final : public orbisk::UserMessages {
 public:
  void ShowError(std::string_view, std::string_view) override {}
};

// A pasted line may become an "inc" line; no file is ever opened.
class NoIncludes final : public orbisk::IncludeSource {
 public:
  bool Load(const std::string&, std::size_t, std::string&, std::string& error) override {
    error = "no files here";
    return false;
  }
};

void ReadAndRender(const std::string& script) {
  orbisk::Session session;
  orbisk::StringLog log;
  SilentMessages messages;
  NoIncludes includes;
  session.Log = &log;
  session.Messages = &messages;
  session.Includes = &includes;
  session.Random.seed(1);
  if (!orbisk::ParseGraph(session, script)) return;
  orbisk::RecordingCanvas canvas(session.Picture.Width, session.Picture.Height);
  canvas.Keep = false;
  try {
    orbisk::OrbiskToBM(session, canvas);
  } catch (const orbisk::ArithmeticFault&) {
    // A zero-width range stops the render; that is an expected outcome.
  }
}

std::vector<std::string> Answers(std::string_view text) {
  std::vector<std::string> answers;
  while (!text.empty()) answers.emplace_back(orbisk::GetArgument(text, "\x1F"));
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = Modes[data[0] % std::size(Modes)];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> answers;
  if (const std::size_t mark = rest.find('\x1E'); mark != std::string_view::npos) {
    answers = Answers(rest.substr(0, mark));
    rest.remove_prefix(mark + 1);
  }
  const orbisk::ConversionDialog dialog = orbisk::ConversionDialogFor(mode, rest);
  if (answers.size() > dialog.Prompts.size()) answers.resize(dialog.Prompts.size());
  const std::string table = orbisk::DecodeScriptText(rest);
  const std::string script = orbisk::ConvertPastedTable(mode, table, answers);
  // Every mode but the first ends its lines with CR LF; only the heat map's
  // closing line has none.
  if (mode != 1 && mode != 201 && !script.empty() && !script.ends_with("\r\n")) std::abort();
  if (mode == 201 && !script.ends_with("// end of heatmap")) std::abort();
  if (script.size() < (1 << 16)) ReadAndRender(std::string(Layout) + script);
  return 0;
}
