// Lines that make and discard many bands or segments, repeated by a script
// or by include files, cost what is drawn, not what was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReaderFixture.h"
#include "model/Limits.h"

namespace orbisk {
namespace {

namespace fs = std::filesystem;

// The lines below took 14 s and minutes when every band and segment was made
// at once. Sanitizer builds run about three times slower (the pasting case
// takes some 3 s there against 1.2 s in Release), so they get more room.
#if defined(__SANITIZE_ADDRESS__)
constexpr double Budget = 15.0;
#else
constexpr double Budget = 5.0;
#endif

class CostlyLines : public ReaderTest {
 protected:
  double SecondsToRead(const std::string& body, bool& read) {
    const auto start = std::chrono::steady_clock::now();
    read = Read(body);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_F(CostlyLines, BandsAndSegmentsMadeAndDiscardedAgainAndAgain) {
  std::string churn;
  for (int i = 0; i < 500; ++i) churn += "graph.bandnum=10000\ngraph.bandnum=2\n";
  churn += "band=band:1\n";
  for (int i = 0; i < 20; ++i) churn += "band.segmentnumber=100000\nband.segmentnumber=1\n";
  bool read = false;
  EXPECT_LT(SecondsToRead(churn, read), Budget);
  ASSERT_TRUE(read);
  EXPECT_EQ(S.Graph.BandNum, 2);
  EXPECT_EQ(S.Graph.SegmentTotal(), 2);
  EXPECT_EQ(Band(1).SegmentNumber, 1);
  EXPECT_EQ(Seg(2, 1).ADR2, 1000.0f);
  EXPECT_TRUE(Log.Lines.empty());
}

// Making bands and segments has a budget per reading, so that what is made
// is bounded even where every made segment is then looked at.
TEST_F(CostlyLines, MakingBandsAndSegmentsHasABudget) {
  std::string lines;
  for (int i = 0; i < 1001; ++i) lines += "graph.bandnum=10000\nband.copysegments=1,2\n";
  lines += "graph.bandnum=3\nband.segmentnumber=5\n";
  bool read = false;
  EXPECT_LT(SecondsToRead(lines, read), Budget);
  ASSERT_TRUE(read);
  EXPECT_EQ(S.Graph.BandNum, 10000);
  const std::string limit = "Limit: graph.bandnum skipped: lines made more than " +
                            std::to_string(MaxSegmentsMadePerReading) +
                            " bands and segments in one reading; later ones are skipped too";
  EXPECT_EQ(Log.Lines, std::vector<std::string>{limit});
  ASSERT_TRUE(Read("graph.bandnum=3"));  // a new reading has its own budget
  EXPECT_EQ(S.Graph.BandNum, 3);
}

// Every line for all segments of a band of 10^5 costs 10^5 steps; such
// lines have a budget per reading, while lines for one segment go on.
TEST_F(CostlyLines, LinesForAllSegmentsHaveABudget) {
  std::string lines = "graph.bandnum=1\nband=band:1\nband.segmentnumber=100000\nsegment=segment:all\n";
  for (int i = 1; i <= 30; ++i) lines += "segment.radius=0," + std::to_string(i) + "\n";
  lines += "segment.colorgradient=red,blue\nsegment=segment:2\nsegment.radius=5,6\n";
  bool read = false;
  EXPECT_LT(SecondsToRead(lines, read), Budget);
  ASSERT_TRUE(read);
  EXPECT_EQ(Seg(1, 1).R2, 20.0f);  // twenty lines of 10^5 segments fill the budget
  EXPECT_EQ(Seg(1, 2).R1, 5.0f);
  EXPECT_EQ(Seg(1, 2).R2, 6.0f);
  const std::string limit = "Limit: segment.radius skipped: lines for all segments set more than " +
                            std::to_string(MaxSegmentsSetPerReading) +
                            " segments in one reading; later ones are skipped too";
  EXPECT_EQ(Log.Lines, std::vector<std::string>{limit});
}

// The same for lines for all bands: each costs as many steps as the graph
// has bands, and the first after "graph.bandnum" makes every band.
TEST_F(CostlyLines, LinesForAllBandsHaveABudget) {
  std::string lines = "graph.bandnum=10000\nband=band:all\n";
  for (int i = 1; i <= 300; ++i) lines += "band.arc=0," + std::to_string(i) + "\n";
  lines += "band.color=red\nband=band:2\nband.arc=5,6\n";
  bool read = false;
  EXPECT_LT(SecondsToRead(lines, read), Budget);
  ASSERT_TRUE(read);
  EXPECT_EQ(Band(1).A2, 200.0f);  // two hundred lines of 10^4 bands fill the budget
  EXPECT_EQ(Band(2).A1, 5.0f);
  EXPECT_EQ(Band(2).A2, 6.0f);
  const std::string limit = "Limit: band.arc skipped: lines for all bands set more than " +
                            std::to_string(MaxBandsSetPerReading) +
                            " bands in one reading; later ones are skipped too";
  EXPECT_EQ(Log.Lines, std::vector<std::string>{limit});
}

// Lines read through include files that include themselves twice: ten
// thousand include files in all, cut off by the include limits.
class CostlyIncludes : public CostlyLines {
 protected:
  double SecondsToReadSelfIncluding(const std::string& body, bool& read,
                                    const std::string& before = "") {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("orbisk-costly-lines-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "self.txt") << body << "inc=self.txt\ninc=self.txt\n";
    S.ScriptFolder = folder.string();
    const double seconds = SecondsToRead(before + "inc=self.txt", read);
    fs::remove_all(folder);
    return seconds;
  }
};

// Ten thousand bands made and dropped in every file.
TEST_F(CostlyIncludes, ASelfIncludingScriptEndsInTime) {
  bool read = false;
  EXPECT_LT(SecondsToReadSelfIncluding("graph.bandnum=10000\ngraph.bandnum=2\n", read), Budget);
  EXPECT_TRUE(read);
  EXPECT_EQ(S.Graph.BandNum, 2);
  EXPECT_EQ(Log.Lines.size(), 3u);  // the two include limits and the one of bands made
}

// Every file remakes ten thousand bands and sets them all: the bands made
// and dropped again were charged as if never looked at, and lines for all
// bands not at all (1000 files, 5 s in Release and a fuzzer timeout).
TEST_F(CostlyIncludes, AnIncludeCycleThatRemakesAndSetsAllBandsEndsInTime) {
  const std::string body =
      "graph.bandnum=10000\nband=band:all\nband.segmentnumber=3\nband.arc=0,100\n"
      "band.color=red\nband.radius=0,50\n";
  bool read = false;
  EXPECT_LT(SecondsToReadSelfIncluding(body, read), Budget);
  EXPECT_TRUE(read);
  EXPECT_EQ(S.Graph.BandNum, 10000);
  const std::string limit = " skipped: lines for all bands set more than " +
                            std::to_string(MaxBandsSetPerReading) + " bands in one reading";
  EXPECT_TRUE(std::any_of(Log.Lines.begin(), Log.Lines.end(), [&](const std::string& line) {
    return line.starts_with("Limit: band.") && line.find(limit) != std::string::npos;
  }));
}

// Every file makes a band of 10^5 segments and then uses it: a feature
// stored in its second segment made the whole band (minutes), a copy made
// every segment with storage of its own.
TEST_F(CostlyIncludes, IncludeCyclesThatUseAHugeBandEndInTime) {
  const std::string make = "graph.bandnum=2\nband=band:1\nband.segmentnumber=100000\n";
  for (const std::string use : {"feature=type:marker;band:1;segment:2;data:10,30,4\n",
                                "band.copysegments=1,2\n"}) {
    SCOPED_TRACE(use);
    S = Session{};
    S.Log = &Log;
    S.Messages = &Messages;
    Log.Lines.clear();
    bool read = false;
    EXPECT_LT(SecondsToReadSelfIncluding(make + use, read), Budget);
    EXPECT_TRUE(read);
    EXPECT_EQ(S.Graph.BandNum, 2);
  }
}

// Forty features a file: ten thousand include files stored 4 * 10^5 of
// them (seconds to read and to draw); the budget of include cycles keeps
// what 2 MiB of the file hold.
TEST_F(CostlyIncludes, ASelfIncludingScriptOfFeaturesStoresWhatTheCycleBudgetReads) {
  std::string features;
  for (int i = 0; i < 20; ++i) {
    features += "feature=type:marker;data:" + std::to_string(i) + ",20,3\n";
    features += "feature=type:text;data:" + std::to_string(i) + ",40,label\n";
  }
  const std::string layout = "graph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n";
  bool read = false;
  EXPECT_LT(SecondsToReadSelfIncluding(features, read, layout), Budget);
  EXPECT_TRUE(read);
  const std::int64_t fileBytes = static_cast<std::int64_t>(features.size()) + 26;
  EXPECT_LE(Seg(1, 1).IndicatorNum, (1 + MaxIncludeCycleBytes / fileBytes) * 40);
  EXPECT_GT(Seg(1, 1).IndicatorNum, MaxIncludeCycleBytes / fileBytes * 40);
}

// Many bands, all given the most segments a band may have: the graph's own
// limit keeps what is made, so the line is not refused as too costly.
TEST_F(CostlyLines, SegmentsForAllOfManyBandsAreChargedAsTheGraphKeepsThem) {
  bool read = false;
  EXPECT_LT(SecondsToRead("graph.bandnum=200\nband=band:all\nband.segmentnumber=100000\n", read),
            Budget);
  ASSERT_TRUE(read);
  EXPECT_EQ(S.Graph.SegmentTotal(), MaxSegmentsInAll);
  for (const std::string& line : Log.Lines) EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
}

// Eight variables that each paste the next eight times make every line that
// names the first one 16 MB long; a thousand such lines stop at the
// reading's budget, and searching the long lines for the later variables
// counts against it too.
TEST_F(CostlyLines, ChainedPastingInManyLinesStaysWithinTheBudget) {
  std::string lines;
  for (int i = 1; i <= 8; ++i) {
    lines += "define=$" + std::to_string(i) + ":";
    for (int k = 0; k < 8; ++k) lines += "$" + std::to_string(i + 1);
    lines += '\n';
  }
  lines += "define=$9:x\n";
  for (int i = 0; i < 1000; ++i) lines += "variables.name=$1\n";
  bool read = false;
  EXPECT_LT(SecondsToRead(lines, read), Budget);
  EXPECT_TRUE(read);
  ASSERT_FALSE(Log.Lines.empty());
  EXPECT_TRUE(Log.Lines.back().starts_with("Limit: variables copied")) << Log.Lines.back();
}

}  // namespace
}  // namespace orbisk
