#pragma once
// One run of orbisk-render: read every script, then for each one Update
// (read into the session, render), then write the picture. Needs a
// QGuiApplication for text.
#include <cstdio>
#include <iosfwd>

namespace orbisk {

struct CliOptions;

struct RunStreams {
  std::FILE* In;  // read when a script is "-"
  std::ostream& Out;
  std::ostream& Err;
};

// Returns the exit status: 0 done, 1 a script refused or a render fault,
// 2 a file that cannot be read or written, 3 problems under --strict.
int RunRender(const CliOptions& options, RunStreams streams);

}  // namespace orbisk
