#pragma once
// orbisk-render --save-graph FILE: the model after the last reading, written
// as a script.
#include <iosfwd>
#include <string>

namespace orbisk {

struct Session;

// Writes SaveScript's text to `path` through the failure-safe file writing.
// Returns 0, or 2 (after saying why on `err`) when the file cannot be written.
int SaveGraphFile(const Session& session, const std::string& path, std::ostream& out,
                  std::ostream& err);

}  // namespace orbisk
