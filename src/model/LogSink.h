#pragma once
// Where the reader and the render pass write their Info / Log lines.
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Add(std::string_view line) = 0;
};

// Keeps the lines in memory (tests, the headless program).
class StringLog final : public LogSink {
 public:
  void Add(std::string_view line) override { Lines.emplace_back(line); }
  std::vector<std::string> Lines;
};

// Shows a message to the user and waits (a message box in the window, standard
// error in the headless program). The core only reports; the shell decides how.
class UserMessages {
 public:
  virtual ~UserMessages() = default;
  virtual void ShowError(std::string_view text, std::string_view caption) = 0;
};

}  // namespace orbisk
