// The style File > "Add data file..." guesses from a file's first data row,
// and the first data row found past comments and headers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "genome/TrackGuess.h"
#include "model/IncludeSource.h"
#include "script/ServedFiles.h"

namespace orbisk {
namespace {

TEST(TrackGuess, TheStyleFollowsTheColumns) {
  const struct {
    std::string_view Row, Style;
  } cases[] = {
      {"chr1\t0\t1000\t5.5", "histogram"},           // bedGraph
      {"hs1 0 1000 -1e-3 color=red", "histogram"},   // a value file
      {"chr1 0 1000 TP53", "text"},                  // BED with names
      {"chr1 0 1000 gene1 0 +", "text"},             // BED6: the strand is no position
      {"chr1 0 1000", "tiles"},                      // BED3
      {"chr1 100 200 chr2 300 400", "links"},        // BEDPE
      {"hs1 100 200 hs2 300 400 color=blue", "links"},
      {"chr - hs1 1 0 248956422 chr1", "tiles"},     // karyotype
      {"band hs1 p36.33 p36.33 0 2300000 gneg", "tiles"},
      {"", "histogram"},
  };
  for (const auto& c : cases) EXPECT_EQ(GuessTrackStyle(c.Row), c.Style) << c.Row;
}

using Served = ServedFiles;

TEST(TrackGuess, TheFirstDataRowSkipsHeadersAndTheBlockNamesTheFile) {
  Served files;
  files.Files["a.bedgraph"] = "track type=bedGraph\n# note\n\nchr1 0 10 2\nchr1 10 20 3\n";
  files.Files["empty.bed"] = "# nothing\n";
  EXPECT_EQ(FirstDataRow("a.bedgraph", &files), "chr1 0 10 2");
  EXPECT_EQ(FirstDataRow("empty.bed", &files), "");
  EXPECT_EQ(FirstDataRow("missing.bed", &files), "");
  EXPECT_EQ(TrackBlockText("data/a.bedgraph", "histogram"),
            "feature=type:track\nfile=data/a.bedgraph\nstyle=histogram\n//\n");
}

}  // namespace
}  // namespace orbisk
