#pragma once
// User messages of the headless program: one line on a stream (standard
// error), where the window would show a message box.
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/LogSink.h"

namespace orbisk {

class ConsoleMessages final : public UserMessages {
 public:
  explicit ConsoleMessages(std::ostream& out);

  // Put in front of every message, e.g. the script being read; empty for none.
  void SetContext(std::string_view context) { Context_ = context; }

  // The caption names the window's message box; a console line needs none.
  void ShowError(std::string_view text, std::string_view caption) override;

 private:
  std::ostream& Out_;
  std::string Context_;
};

}  // namespace orbisk
