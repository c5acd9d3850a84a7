#pragma once
// The picture corpus: every script the picture comparisons draw. The
// examples, the built-in demos, the fuzz seeds and the small picture scripts
// of tests/pictures; a regression case is one more script in that folder.
#include <ostream>
#include <string>
#include <vector>

namespace orbisk::test {

struct CorpusScript {
  std::string Name;    // a test name: the folder and the file, letters, digits and "_"
  std::string Text;    // decoded as a script file is
  std::string Folder;  // where its "inc" names resolve; empty for the demos
};

std::vector<CorpusScript> CorpusScripts();

// Test output names the script rather than dumping its text.
inline void PrintTo(const CorpusScript& script, std::ostream* out) { *out << script.Name; }

}  // namespace orbisk::test
