/*
 * Builds the list of corpus scripts in a fixed order: the .txt files of examples, then the
 * built-in demo texts, then the .txt files of fuzz/seeds and tests/pictures. Each script gets a
 * test name. File scripts are read as raw bytes, decoded with DecodeScriptText, and keep their
 * folder; demos keep their text as it is and get no folder.
 */
#include "corpus/CorpusScripts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "demos/DemoScripts.h"
#include "model/TextDecode.h"

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;

std::string TestName(std::string_view group, std::string_view file) {
  std::string name = std::string(group) + "_" + std::string(file);
  for (char& c : name) {
    // Every byte that is not a letter or digit becomes '_', so group "seeds" and file "a-b.v2"
    // give "seeds_a_b_v2".
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

// The ".txt" files of a folder of the source tree, in name order.
void AddFolder(std::vector<CorpusScript>& scripts, std::string_view group, const char* folder) {
  const fs::path path = fs::path(ORBISK_SOURCE_DIR) / folder;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // Sorting fixes the order, which directory_iterator does not guarantee.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    scripts.push_back({TestName(group, file.stem().string()), DecodeScriptText(bytes),
                       path.string()});
  }
}

}  // namespace

std::vector<CorpusScript> CorpusScripts() {
  std::vector<CorpusScript> scripts;
  AddFolder(scripts, "examples", "examples");
  for (const DemoScript& demo : DemoScripts()) {
    scripts.push_back({TestName("demo", demo.Name), std::string(demo.Text), {}});
  }
  AddFolder(scripts, "seeds", "fuzz/seeds");
  AddFolder(scripts, "pictures", "tests/pictures");
  return scripts;
}

}  // namespace orbisk::test
