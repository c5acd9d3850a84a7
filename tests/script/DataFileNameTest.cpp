// Saving a graph into another folder names the data files of its track
// blocks from there, so that the written script finds them again.
#include <gmock/gmock.h>

#include <string>

#include "ReaderFixture.h"
#include "ServedFiles.h"
#include "script/DataFileName.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

TEST(DataFileName, RelativeNamesAreSeenFromTheNewFolder) {
  struct Case {
    const char *Name, *Read, *Write, *Want;
  };
  const Case cases[] = {
      {"d.txt", "/a/b", "/a/b", "d.txt"},                 // same folder: as written
      {"./d.txt", "/a/b", "/a/b/", "./d.txt"},
      {"d.txt", "/a/b", "/a/c", "../b/d.txt"},
      {"d.txt", "/a/b", "/a/b/out", "../d.txt"},
      {"sub/d.txt", "/a/b", "/a", "b/sub/d.txt"},
      {"../d.txt", "/a/b/c", "/a", "b/d.txt"},
      {"/x/d.txt", "/a/b", "/q", "/x/d.txt"},               // absolute: kept
      {"d.txt", "/a/b", "/q/r", "/a/b/d.txt"},              // nothing shared but the root
      {"", "/a/b", "/q", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RelocatedFileName(c.Name, c.Read, c.Write), c.Want) << c.Name << " " << c.Write;
}

class SavedDataFiles : public ReaderTest {
 protected:
  SavedDataFiles() {
    Files.Files["/w/s/parts/part.txt"] = "feature=type:track\nfile=genes.bed\n//\n";
    S.Includes = &Files;
    S.ScriptFolder = "/w/s";
    Read("graph.bandnum=1\nband=band:1\nband.segmentnumber=1\nfeature=type:track\n"
         "file=data/cov.bedgraph\n//\ninc=parts/part.txt\n");
  }

  std::string Files_(std::optional<std::string_view> folder) const {
    std::string out;
    const std::string text = SaveScript(S, folder);
    for (std::size_t at = text.find("file="); at != std::string_view::npos; at = text.find("file=", at + 1))
      out += std::string(text.substr(at, text.find('\r', at) - at)) + ";";
    return out;
  }

  ServedFiles Files;
};

// An included block names its file from the include's folder: written
// beside the script, the name takes that folder in.
TEST_F(SavedDataFiles, TrackFilesOfTheScriptAndItsIncludesAreRenamed) {
  EXPECT_EQ(Files_(std::nullopt), "file=data/cov.bedgraph;file=genes.bed;");
  EXPECT_EQ(Files_("/w/s"), "file=data/cov.bedgraph;file=parts/genes.bed;");
  EXPECT_EQ(Files_("/w/out"), "file=../s/data/cov.bedgraph;file=../s/parts/genes.bed;");
  EXPECT_EQ(Files_("/elsewhere"), "file=/w/s/data/cov.bedgraph;file=/w/s/parts/genes.bed;");
}

}  // namespace
}  // namespace orbisk
