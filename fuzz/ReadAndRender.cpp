// Fuzz entry: decodes arbitrary bytes as a script file is decoded, reads the
// text (with and without the header line) into a fresh session and renders it
// on a recording canvas.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "model/TextDecode.h"
#include "platform/RecordingCanvas.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace {

class SilentMessages final : public orbisk::UserMessages {
 public:
  void ShowError(std::string_view, std::string_view) override {}
};

void ReadAndRender(std::string_view text) {
  orbisk::Session session;
  orbisk::StringLog log;
  SilentMessages messages;
  session.Log = &log;
  session.Messages = &messages;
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
  ReadAndRender(text);
  // Most random inputs lack the header; give the body a chance as well.
  ReadAndRender(std::string("qx-orbisk\n").append(text));
  return 0;
}
