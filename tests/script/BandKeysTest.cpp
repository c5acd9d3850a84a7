/*
 * Tests of the band keys, each run on a fixture that has already read a graph of three bands over
 * the data range 0..100. Read is called more than once in a test on the same session, so later
 * lines see what earlier ones set, such as the current selection or brush. Colours are compared as
 * BGR values, so red is 0x0000FF and blue is 0xFF0000.
 */
#include "ReaderFixture.h"

namespace orbisk {
namespace {

class BandKeysTest : public ReaderTest {
 protected:
  BandKeysTest() { Read("graph.datarange=0,100\ngraph.bandnum=3"); }
};

// Numbers above the band count clamp to 3, zero and negatives to 1, and a trailing ';' is ignored;
// "all", a bare number or a wrong prefix select all bands.
TEST_F(BandKeysTest, SelectionIsClampedToExistingBands) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"band=band:7", 3}, {"band=band:0", 1}, {"band=band:-4", 1}, {"band=band:2;", 2},
      {"band=band:all", AllSelected}, {"band=2", AllSelected}, {"band=bands:1", AllSelected},
  };
  for (const auto& [line, expected] : cases) {
    Read(line);
    EXPECT_EQ(S.Reader.TheBand, expected) << line;
  }
}

TEST_F(BandKeysTest, AllBandsSelectionColoursEveryBand) {
  Read("band=band:all\nband.brush.color=red");
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(Band(b).BColor, 0x0000FFu);
  // band.color after band.pen.color sets both pen and brush, so lime replaces the blue pen.
  Read("band=band:2\nband.pen.color=blue\nband.color=lime");
  EXPECT_EQ(Band(2).BColor, 0x00FF00u);
  EXPECT_EQ(Band(2).PColor, 0x00FF00u);
  EXPECT_EQ(Band(1).PColor, 0xC0C0C0u);  // band 2 only
}

// 750,250 is stored as 250,750, and a lone 300 as 0,300.
TEST_F(BandKeysTest, ArcAndRadiusAreOrderedAndLoneNumbersPairWithZero) {
  Read("band=band:1\nband.arc=750,250\nband=band:2\nband.arc=300\nband.radius=80,20");
  EXPECT_EQ(Band(1).A1, 250.0f);
  EXPECT_EQ(Band(1).A2, 750.0f);
  EXPECT_EQ(Band(2).A1, 0.0f);
  EXPECT_EQ(Band(2).A2, 300.0f);
  EXPECT_EQ(Band(2).R1, 20.0f);
  EXPECT_EQ(Band(2).R2, 80.0f);
  EXPECT_EQ(S.Graph.R1, 20.0f);  // the current radius pair follows
  EXPECT_EQ(S.Graph.R2, 80.0f);
}

TEST_F(BandKeysTest, BandKeysDoNothingWithoutAnExistingBand) {
  Read("graph.band=0\nband.color=red\ngraph.band=9\nband.segmentnumber=4");
  for (int b = 1; b <= 3; ++b) {
    EXPECT_NE(Band(b).BColor, 0x0000FFu);
    EXPECT_EQ(Band(b).SegmentNumber, 1);
  }
}

// The range 0..100 splits into four data ranges 25 wide; the spacer of 5 cuts the end of each arc,
// giving 0..20 and 25..45. The current brush and pen width go into each new segment.
TEST_F(BandKeysTest, SegmentNumberCutsTheArcAndTheSpacer) {
  Read("graph.segmentspacer=5\nbrush.color=red\npen.width=3\nband=band:1\n"
       "band.segmentnumber=4");
  ASSERT_EQ(Band(1).SegmentNumber, 4);
  const float expected[4][4] = {{0, 20, 0, 25}, {25, 45, 25, 50}, {50, 70, 50, 75},
                                {75, 95, 75, 100}};
  for (int j = 1; j <= 4; ++j) {
    const tSegment& seg = Seg(1, j);
    EXPECT_EQ(seg.A1, expected[j - 1][0]) << j;
    EXPECT_EQ(seg.A2, expected[j - 1][1]) << j;
    EXPECT_EQ(seg.ADR1, expected[j - 1][2]) << j;
    EXPECT_EQ(seg.ADR2, expected[j - 1][3]) << j;
    EXPECT_EQ(seg.BColor, 0x0000FFu);
    EXPECT_EQ(seg.PenWidth, 3);
    EXPECT_EQ(seg.AllocatedIndicators, 102);
  }
}

TEST_F(BandKeysTest, SegmentNumberKeepsBordersOfSegmentsThatExisted) {
  Read("band=band:1\nband.segmentnumber=2\nsegment=segment:all\nsegment.rightspacer=3\n"
       "band.segmentnumber=3");
  EXPECT_EQ(Seg(1, 2).RightBorder, 3.0f);
  EXPECT_EQ(Seg(1, 3).RightBorder, 0.0f);
}

// Segments are made only when first looked at; remaking them again before
// that still keeps the borders of the segments that existed, and only of
// those that existed all along.
TEST_F(BandKeysTest, SegmentsRemadeBeforeAnyoneLooksKeepWhatExisted) {
  // Segment 3 existed at first but not after the cut to 2, so it loses its border; segment 4 is
  // made after the red brush. The total of 6 is the four segments of band 1 plus one in each other
  // band.
  Read("band=band:1\nband.segmentnumber=3\nsegment=segment:all\nsegment.rightspacer=3\n"
       "band.segmentnumber=500\nband.segmentnumber=2\nbrush.color=red\n"
       "band.segmentnumber=4");
  ASSERT_EQ(Band(1).SegmentNumber, 4);
  ASSERT_EQ(Band(1).Segments.size(), 5u);
  EXPECT_EQ(Seg(1, 2).RightBorder, 3.0f);
  EXPECT_EQ(Seg(1, 3).RightBorder, 0.0f);
  EXPECT_EQ(Seg(1, 4).BColor, 0x0000FFu);
  EXPECT_EQ(Seg(1, 4).ADR2, 100.0f);
  EXPECT_EQ(S.Graph.SegmentTotal(), 6);
}

TEST_F(BandKeysTest, CopySegmentsCopiesLayoutWithoutFeatures) {
  // Band 3 gets band 1's layout but none of segment 2's copied feature; copying to band 9 changes
  // nothing, so the total is 3 + 1 + 3.
  Read("band=band:1\nband.segmentnumber=3\nsegment=segment:2\nsegment.color=red\n"
       "segment.copysegment=1,2,1,1\nband.copysegments=1,3\nband.copysegments=1,9");
  ASSERT_EQ(Band(3).SegmentNumber, 3);
  EXPECT_EQ(Seg(3, 2).BColor, 0x0000FFu);
  EXPECT_EQ(Seg(3, 3).ADR1, Seg(1, 3).ADR1);
  EXPECT_EQ(Seg(3, 2).IndicatorNum, 0);
  EXPECT_EQ(Seg(3, 2).AllocatedIndicators, 102);
  EXPECT_EQ(Seg(1, 2).IndicatorNum, 1);
  EXPECT_EQ(S.Graph.SegmentTotal(), 7);
}

TEST_F(BandKeysTest, UnknownBandKeysFallThroughToSegmentKeys) {
  Read("band=band:1\nband.segment=segment:1\nband.segment.color=red\nband.band.color=blue");
  EXPECT_EQ(Seg(1, 1).BColor, 0x0000FFu);
  EXPECT_NE(Band(1).BColor, 0xFF0000u);
}

}  // namespace
}  // namespace orbisk
