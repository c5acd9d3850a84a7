/*
 * Checks that a band.karyotype line turns a chromosome list, served from memory, into named
 * segments of the selected band, each sized in proportion to its chromosome's length. The fixture
 * serves three list layouts: chr and band lines, name and size columns, and a five-column index.
 * It first reads a two-band layout with a 0 to 360 data range, spacers of 4 and band 1 selected,
 * so each test reads only its karyotype lines on top of that.
 */
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "ReaderFixture.h"
#include "ServedFiles.h"

namespace orbisk {
namespace {

constexpr const char* ThreeChromosomes =
    "# a karyotype\n"
    "chr - hs1 1 0 1000 chr1\n"
    "chr - hs2 2 0 500 chr2\n"
    "chr - hs3 3 100 600 chr3\n"
    "band hs1 p1 p1 0 400 gneg\n"
    "band hs1 q1 q1 400 1000 gpos100\n";

class KaryotypeTest : public ReaderTest {
 protected:
  KaryotypeTest() {
    Files.Files["k.txt"] = ThreeChromosomes;
    Files.Files["sizes.txt"] = "chr1\t1000\nchr2\t500\r\nchrX\t500\n";
    Files.Files["genome.fa.fai"] = "chr1\t1000\t6\t60\t61\nchr2\t500\t1030\t60\t61\n";
    S.Includes = &Files;
    Read("graph.datarange=0,360\ngraph.segmentspacer=4\ngraph.bandnum=2\nband=band:1");
  }

  // Name, angle data range and arc of each segment of band 1.
  void ExpectSegments(const std::vector<std::tuple<std::string, float, float, float, float>>& want) {
    // ASSERT returns from this helper only, so a wrong count skips the per-segment checks that
    // would reach past the band's segments.
    ASSERT_EQ(Band(1).SegmentNumber, static_cast<int>(want.size()));
    for (std::size_t j = 0; j < want.size(); ++j) {
      const tSegment& seg = Seg(1, static_cast<int>(j) + 1);
      const auto& [name, adr1, adr2, a1, a2] = want[j];
      EXPECT_EQ(seg.Name, name) << j;
      EXPECT_EQ(seg.ADR1, adr1) << name;
      EXPECT_EQ(seg.ADR2, adr2) << name;
      EXPECT_FLOAT_EQ(seg.A1, a1) << name;
      EXPECT_FLOAT_EQ(seg.A2, a2) << name;
      EXPECT_EQ(seg.RightBorder, 0.0f) << name;
    }
  }

  ServedFiles Files;
};

// 360 data units, three spacers of 4: 348 shared 1000 : 500 : 500.
TEST_F(KaryotypeTest, EachFormatGivesNamedSegmentsInProportionToLength) {
  Read("band.karyotype=k.txt");
  ExpectSegments({{"hs1", 0, 1000, 0, 174}, {"hs2", 0, 500, 178, 265}, {"hs3", 100, 600, 269, 356}});
  Read("band.karyotype=sizes.txt");
  ExpectSegments({{"chr1", 0, 1000, 0, 174}, {"chr2", 0, 500, 178, 265}, {"chrX", 0, 500, 269, 356}});
  Read("graph.segmentspacer=0\nband.karyotype=genome.fa.fai");
  // With no spacers, 360 is split 1000 : 500, which gives arcs of 240 and 120.
  ExpectSegments({{"chr1", 0, 1000, 0, 240}, {"chr2", 0, 500, 240, 360}});
  EXPECT_EQ(Band(2).SegmentNumber, 1);  // only the selected band
}

TEST_F(KaryotypeTest, OptionsChooseOrderReverseAndScale) {
  Read("band.karyotype.select=chr3, 1\nband.karyotype.reverse=hs3\n"
       "band.karyotype.scale=1:0.5\nband.karyotype=k.txt");
  // hs3 (500) and hs1 (1000 halved) share 360 - 8 equally.
  ExpectSegments({{"hs3", 600, 100, 0, 176}, {"hs1", 0, 1000, 180, 356}});
}

TEST_F(KaryotypeTest, AllBandsTakeTheLayoutAndNamesRoundTrip) {
  Read("band=band:all\nband.karyotype=k.txt");
  EXPECT_EQ(Band(2).SegmentNumber, 3);
  EXPECT_EQ(Seg(2, 3).Name, "hs3");
  Read("band=band:1\nsegment=segment:2\nsegment.name=ChrY");
  EXPECT_EQ(Seg(1, 2).Name, "ChrY");  // the case is kept
}

TEST_F(KaryotypeTest, AMissingFileEndsTheReadingWithAMessage) {
  EXPECT_FALSE(Read("band.karyotype=nothere.txt\ngraph.bandnum=5"));
  EXPECT_EQ(S.Graph.BandNum, 2);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].first,
            "Cannot read the karyotype file \"nothere.txt\" (line 2): No such file or directory");
}

TEST_F(KaryotypeTest, UnreadableLinesAreCountedInTheLog) {
  // Of the four lines only chr1 and chr3 become segments; the log counts the other two as skipped
  // and names the first of them.
  Files.Files["bad.txt"] = "chr1 1000\nchr2 x\nchr - a a 10 5 red\nchr3 300\n";
  Read("band.karyotype=bad.txt");
  EXPECT_EQ(Band(1).SegmentNumber, 2);
  EXPECT_THAT(Log.Lines, ::testing::Contains(
                            "karyotype bad.txt: 2 chromosomes, 0 bands, 2 lines skipped (first: line 2)"));
}

}  // namespace
}  // namespace orbisk
