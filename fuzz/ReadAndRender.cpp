// Fuzz entry: decodes arbitrary bytes as a script file is decoded, reads the
// text (with and without the header line, and as orbisk-render reads a
// mapped file, its blocks kept where they lie) into a fresh session and
// renders it on a recording canvas.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "canvas/RecordingCanvas.h"
#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "model/TextDecode.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace {

class SilentMessages final : public orbisk::UserMessages {
 public:
  void ShowError(std::string_view, std::string_view) override {}
};

// Include lines never open files here: every name gets the input itself (so
// that nesting and cycles are explored), an empty name fails.
class InputAsIncludes final : public orbisk::IncludeSource {
 public:
  explicit InputAsIncludes(std::string_view input) : Input_(input) {}
  bool Load(const std::string& path, std::size_t limit, std::string& bytes,
            std::string& error) override {
    if (path.empty()) {
      error = "no name";
      return false;
    }
    bytes.assign(Input_.substr(0, limit + 1));
    return true;
  }

 private:
  std::string_view Input_;
};

void ReadAndRender(std::string_view text, bool lasting) {
  orbisk::Session session;
  if (lasting) session.LastingText = text;
  orbisk::StringLog log;
  SilentMessages messages;
  InputAsIncludes includes(text);
  session.Log = &log;
  session.Messages = &messages;
  session.Includes = &includes;
  session.Random.seed(1);
  if (!orbisk::ParseGraph(session, text)) return;
  orbisk::RecordingCanvas canvas(session.Picture.Width, session.Picture.Height);
  canvas.Keep = false;
  try {
    orbisk::OrbiskToBM(session, canvas);
  } catch (const orbisk::ArithmeticFault&) {
    // A zero divisor stops the pass; that is the expected outcome.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      orbisk::DecodeScriptText({reinterpret_cast<const char*>(data), size});
  ReadAndRender(text, false);
  // Most random inputs lack the header; give the body a chance as well.
  const std::string withHeader = std::string("qx-orbisk\n").append(text);
  ReadAndRender(withHeader, false);
  ReadAndRender(withHeader, true);
  return 0;
}
