/*
 * Tests how the reader applies segment keys: choosing which segments of the current band are
 * selected, setting pen, brush, radius, arc and data-range values on them, carrying the right
 * spacer forward, storing copy requests as indicators on the source segment, and spreading colour
 * gradients over every segment of a band. The fixture reads three bands, then band 3 is given
 * three segments and the others keep two, with band 3 current and segment 1 selected. GradientStep
 * is also tested on its own, since the gradient key uses its start value and per-segment step.
 */
#include "ReaderFixture.h"
#include "script/GradientStep.h"

namespace orbisk {
namespace {

class SegmentKeysTest : public ReaderTest {
 protected:
  SegmentKeysTest() {
    // "band=band:all" gives every band two segments before "band=band:3" raises band 3 to three,
    // so the tests can tell band 3 from the others by its segment count.
    Read("graph.datarange=0,100\ngraph.bandnum=3\nband=band:all\nband.segmentnumber=2\n"
         "band=band:3\nband.segmentnumber=3\nsegment=segment:1");
  }
};

TEST_F(SegmentKeysTest, SelectionIsClampedToTheCurrentBand) {
  // The cases run in order on one reader, so each expectation also depends on the one before.
  // Numbers are clamped to band 3's range 1..3: 9 gives 3 and 0 gives 1. "segment=2" comes
  // straight after the "all" case and must leave AllSelected.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"segment=segment:9", 3}, {"segment=segment:0", 1}, {"segment=segment:all", AllSelected},
      {"segment=2", AllSelected}, {"segment=segment:2", 2},
  };
  for (const auto& [line, expected] : cases) {
    Read(line);
    EXPECT_EQ(S.Reader.TheSegment, expected) << line;
  }
  // Without an existing current band a numbered selection does nothing, "all" still works.
  Read("band=band:all\nsegment=segment:1");
  // The value 2 is left from the last case above, because "band:all" leaves no single current band
  // to number the segment in.
  EXPECT_EQ(S.Reader.TheSegment, 2);
  Read("segment=segment:all");
  EXPECT_EQ(S.Reader.TheSegment, AllSelected);
}

TEST_F(SegmentKeysTest, KeysActOnTheSelectedSegmentsOfTheCurrentBand) {
  // Only segment 2 of band 3 is selected, so the checks below also show that segment 1 of band 3
  // and segment 2 of band 2 are left unchanged.
  Read("segment=segment:2\nsegment.pen.color=red\nsegment.brush.color=blue\n"
       "segment.pen.width=2.7\nsegment.radius=90,10\nsegment.arc=40,20");
  const tSegment& seg = Seg(3, 2);
  // Colours pack red into the low byte, so red is 0x0000FF and blue is 0xFF0000.
  EXPECT_EQ(seg.PColor, 0x0000FFu);
  EXPECT_EQ(seg.BColor, 0xFF0000u);
  // The width 2.7 is stored as the whole number 2.
  EXPECT_EQ(seg.PenWidth, 2);
  // The radius pair 90,10 is stored in ascending order, R1 = 10 and R2 = 90. The arc pair 40,20 is
  // also sorted, and it sets both A1 and the angle data range ADR1..ADR2.
  EXPECT_EQ(seg.R1, 10.0f);
  EXPECT_EQ(seg.R2, 90.0f);
  EXPECT_EQ(seg.A1, 20.0f);
  EXPECT_EQ(seg.ADR1, 20.0f);
  EXPECT_EQ(seg.ADR2, 40.0f);
  EXPECT_NE(Seg(3, 1).PColor, 0x0000FFu);
  EXPECT_NE(Seg(2, 2).PColor, 0x0000FFu);
  Read("segment=segment:all\nsegment.color=lime");
  // "segment.color" sets the pen colour, here on all three segments after "segment:all".
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(Seg(3, j).PColor, 0x00FF00u);
}

TEST_F(SegmentKeysTest, DataRangesAreNotReorderedAndLeftTranslateShifts) {
  // The first two keys still act on segment 1 from the fixture. The angle data range 50,10 keeps
  // its written order, and the one-value radius range 5 gives RDR1 = 5 and RDR2 = 0.
  Read("segment.angledatarange=50,10\nsegment.radiusdatarange=5\n"
       "segment=segment:2\nsegment.xdatarange=100,200\nsegment.ydatarange2=3,4\n"
       "segment.lefttranslate");
  EXPECT_EQ(Seg(3, 1).ADR1, 50.0f);
  EXPECT_EQ(Seg(3, 1).ADR2, 10.0f);
  EXPECT_EQ(Seg(3, 1).RDR1, 5.0f);
  EXPECT_EQ(Seg(3, 1).RDR2, 0.0f);
  // lefttranslate moves the x data range 100..200 so that it starts at 1: both ends drop by 99,
  // giving 1..101.
  EXPECT_EQ(Seg(3, 2).ADR1, 1.0f);
  EXPECT_EQ(Seg(3, 2).ADR2, 101.0f);
  EXPECT_EQ(Seg(3, 2).RDR2, 4.0f);
}

TEST_F(SegmentKeysTest, RightSpacerIsKeptForTheRestOfTheReading) {
  // An empty value on segment 1 gives 0. After segment 2 sets 4, the empty value on segment 3
  // reuses that 4.
  Read("segment.rightspacer=\nsegment=segment:2\nsegment.rightspacer=4\n"
       "segment=segment:3\nsegment.rightspacer=");
  EXPECT_EQ(Seg(3, 1).RightBorder, 0.0f);
  EXPECT_EQ(Seg(3, 3).RightBorder, 4.0f);
  Read("segment.rightspacer=");  // a new reading starts from 0 again
  EXPECT_EQ(Seg(3, 3).RightBorder, 0.0f);
}

TEST_F(SegmentKeysTest, CopyRequestIsStoredOnTheSourceWhenBothEndsExist) {
  // Only the first request points at segments that exist. Band 3 has no segment 4, there is no
  // band 0, and band 1 has no segment 3, so the other three requests are not stored and
  // IndicatorNum stays 1.
  Read("pen.color=red\nsegment.copysegment=3,1,1,1\nsegment.copysegment=3,4,1,1\n"
       "segment.copysegment=3,1,0,1\nsegment.copysegment=3,1,1,3");
  const tSegment& source = Seg(3, 1);
  ASSERT_EQ(source.IndicatorNum, 1);
  // Indicators are numbered from 1.
  const tIndicator& copy = source.Indicators[1];
  EXPECT_EQ(copy.IType, ITypeCopy);
  EXPECT_EQ(copy.A1, 1.0f);
  EXPECT_EQ(copy.A2, 1.0f);
  // The copy takes the current pen colour, red, for both its pen and its brush.
  EXPECT_EQ(copy.PColor, 0x0000FFu);
  EXPECT_EQ(copy.BColor, 0x0000FFu);
  EXPECT_EQ(copy.List, "copysegment");
  EXPECT_EQ(copy.Source.Line, 3);
  EXPECT_EQ(Log.Lines.back(), "1, 0");
}

TEST_F(SegmentKeysTest, ColourGradientRunsOverAllSegmentsOfTheBand) {
  // Although only segment 2 is selected, the gradient covers segments 1 to 3 of band 3. The step
  // per segment is (0-255)/2 = -127.5 for red and +127.5 for blue.
  Read("segment=segment:2\nsegment.colorgradient=rgb(255,0,0),rgb(0,0,255)");
  EXPECT_EQ(Seg(3, 1).BColor, 0x0000FFu);
  EXPECT_EQ(Seg(3, 2).BColor, 0x800080u);  // 127.5 rounds to 128
  EXPECT_EQ(Seg(3, 3).BColor, 0xFF0000u);
  // The gradient sets brush colours only.
  EXPECT_NE(Seg(3, 2).PColor, 0x800080u);
}

TEST_F(SegmentKeysTest, ColourGradientOnOneSegmentGivesTheStartColour) {
  // With one segment the step is 0, and the single segment gets rgb(10,20,30), packed as 0x1E140A.
  Read("band=band:1\nband.segmentnumber=1\nsegment.colorgradient=rgb(10,20,30), rgb(0,0,0)");
  EXPECT_EQ(Seg(1, 1).BColor, 0x1E140Au);
}

TEST_F(SegmentKeysTest, ColourGradientKeepsLowBitsOfComponentsBeyondAByte) {
  // The step is (270-250)/2 = 10. The values 260 and 270 do not fit in a byte and keep only their
  // low 8 bits, 4 and 14.
  Read("segment.colorgradient=rgb(250,0,0),rgb(270,0,0)");
  EXPECT_EQ(Seg(3, 1).BColor, 250u);
  EXPECT_EQ(Seg(3, 2).BColor, 4u);   // 260
  EXPECT_EQ(Seg(3, 3).BColor, 14u);  // 270
}

TEST_F(SegmentKeysTest, UnknownSegmentKeysFallThroughToFeatureKeys) {
  // "segment.feature.markersize" falls through to the feature key markersize.
  // "segment.segment.color" is not read as a segment colour, so the brush does not become red.
  Read("segment.feature.markersize=9\nsegment.segment.color=red");
  EXPECT_EQ(S.Reader.MarkerSize, 9.0f);
  EXPECT_NE(Seg(3, 1).BColor, 0x0000FFu);
}

TEST(GradientStepTest, StartReadsFractionsEndReadsIntegers) {
  float r, g, b, rs, gs, bs;
  // The step is (end - start)/(n - 1): (0 - 255)/2 = -127.5 for red and (255 - 0)/2 = 127.5 for
  // blue.
  GradientStep("rgb(255,0,0)", "rgb(0,0,255)", r, g, b, rs, gs, bs, 3);
  EXPECT_EQ(r, 255.0f);
  EXPECT_EQ(rs, -127.5f);
  EXPECT_EQ(gs, 0.0f);
  EXPECT_EQ(bs, 127.5f);
  // The end colour's 10.9 is read as the integer 10, so the step is (10 - 0.5)/1 = 9.5, while the
  // start keeps its fraction 0.5.
  GradientStep("rgb(0.5,0,0)", "rgb(10.9,0,0)", r, g, b, rs, gs, bs, 2);
  EXPECT_EQ(r, 0.5f);
  EXPECT_EQ(rs, 9.5f);
  // With a count of 1 the step is 0, so no division by zero takes place.
  GradientStep("rgb(1,2,3)", "rgb(9,9,9)", r, g, b, rs, gs, bs, 1);
  EXPECT_EQ(rs, 0.0f);
}

}  // namespace
}  // namespace orbisk
