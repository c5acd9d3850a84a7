/*
 * Checks that graph keys set their fields, that the picture size moves the centre, that bandnum
 * rebuilds the bands, and that oversized counts are cut with a log line. Table cases each read one
 * line into a fresh Session behind the header, so no case sees another's state.
 */
#include <functional>

#include "ReaderFixture.h"

namespace orbisk {
namespace {

// Field reads one value as a double, so float, int and colour fields can share one table.
struct GraphCase {
  const char* Line;
  std::function<double(const Session&)> Field;
  double Expected;
};

TEST_F(ReaderTest, GraphKeysSetTheirFields) {
  const auto inborder = [](const Session& s) { return s.Graph.InBorder; };
  const auto dr1 = [](const Session& s) { return s.Graph.DR1; };
  const auto dr2 = [](const Session& s) { return s.Graph.DR2; };
  const auto rot = [](const Session& s) { return s.Graph.Rot; };
  // As the angleoffset cases show, one 360 is taken off or added: -400 gives -40 and 800 gives
  // 440, not a value wrapped into 0..360. A single datarange value is the upper end with 0 below
  // it, and a third value is ignored.
  const GraphCase cases[] = {
      {"graph.inborder=12.5", inborder, 12.5},
      {"graph.outborder=5", [](const Session& s) { return s.Graph.OutBorder; }, 5},
      {"graph.ori.x=7", [](const Session& s) { return s.Graph.OriX; }, 7},
      {"graph.ori.y=x10", [](const Session& s) { return s.Graph.OriY; }, 16},
      {"graph.bandspacer=10.5", [](const Session& s) { return s.Graph.BandSpacer; }, 10},
      {"graph.segmentspacer=2.5", [](const Session& s) { return s.Graph.RightSegmentBorder; }, 2.5},
      {"graph.band=7", [](const Session& s) { return s.Reader.TheBand; }, 7},
      {"graph.bandcolor=red", [](const Session& s) { return s.Graph.PColor; }, 0x0000FF},
      {"graph.angleoffset=-400", rot, -40},
      {"graph.angleoffset=800", rot, 440},
      {"graph.angleoffset=-45.5", rot, -45.5},
      {"graph.arc=360", [](const Session& s) { return s.Graph.A2; }, 359.99f},
      {"graph.arc=180", [](const Session& s) { return s.Graph.A2; }, 180},
      {"graph.datarange=100", dr1, 0},
      {"graph.datarange=100", dr2, 100},
      {"graph.datarange=7,", dr2, 7},
      {"graph.datarange=1,3070094703", dr1, 1},
      {"graph.datarange=1,3070094703", dr2, static_cast<float>(3070094703.0)},
      {"graph.datarange=5,10,20", dr2, 10},
      // Unknown sub-keys change nothing.
      {"Graph.Offset=0", rot, 0},
      {"graph.type=circular", inborder, 30},
      {"graph.brush.color=red", [](const Session& s) { return s.Graph.BColor; }, 0},
  };
  for (const auto& c : cases) {
    Session fresh;
    ASSERT_TRUE(ParseGraph(fresh, std::string("qx-orbisk\n") + c.Line));
    EXPECT_EQ(c.Field(fresh), c.Expected) << c.Line;
  }
}

// The centre is half of each size in whole numbers: 800 gives 400, and 601 gives 300.
TEST_F(ReaderTest, PictureSizeMovesTheCentre) {
  Read("graph.width=800\ngraph.height=601");
  EXPECT_EQ(S.Picture.Width, 800);
  EXPECT_EQ(S.Graph.Width, 800);
  EXPECT_EQ(S.Graph.OriX, 400);
  EXPECT_EQ(S.Picture.Height, 601);
  EXPECT_EQ(S.Graph.OriY, 300);
}

// An arc of 0 leaves A2 at 315 and stops reading, so the inborder line after it never applies and
// InBorder stays 30.
TEST_F(ReaderTest, ArcBelowOneDegreeEndsTheReading) {
  Read("graph.arc=0\ngraph.inborder=5");
  EXPECT_EQ(S.Graph.A1, 0.0f);
  EXPECT_EQ(S.Graph.A2, 315.0f);
  EXPECT_EQ(S.Graph.InBorder, 30.0f);
}

// Three bands split the radius 0..100 into equal thirds, so band 2 starts at 33.33. Each band
// takes its angles from the data range 10..50, its pen colour from the brush (red), and its outer
// spacer from bandspacer. Each new segment takes its border from segmentspacer and its pen colour
// (blue) from the pen.
TEST_F(ReaderTest, BandNumberCreatesBandsFromTheCurrentState) {
  Read("graph.datarange=10,50\ngraph.bandspacer=4\ngraph.segmentspacer=2\n"
       "brush.color=red\npen.color=blue\npen.width=2.5\ngraph.bandnum=3");
  ASSERT_EQ(S.Graph.BandNum, 3);
  EXPECT_EQ(Band(1).R1, 0.0f);
  EXPECT_FLOAT_EQ(Band(2).R1, 100.0f / 3);
  EXPECT_FLOAT_EQ(Band(3).R2, 100.0f);
  const tBands& b = Band(2);
  EXPECT_EQ(b.A1, 10.0f);
  EXPECT_EQ(b.A2, 50.0f);
  EXPECT_EQ(b.BColor, 0x0000FFu);
  EXPECT_EQ(b.PColor, 0x0000FFu);  // the brush colour, not the pen's
  EXPECT_EQ(b.PenWidth, 2);
  EXPECT_EQ(b.OutSpacer, 4.0f);
  ASSERT_EQ(b.SegmentNumber, 1);
  const tSegment& seg = Seg(2, 1);
  EXPECT_EQ(seg.A2, 100.0f);
  EXPECT_EQ(seg.RDR2, 100.0f);
  EXPECT_EQ(seg.ADR1, 10.0f);
  EXPECT_EQ(seg.ADR2, 50.0f);
  EXPECT_EQ(seg.RightBorder, 2.0f);
  EXPECT_EQ(seg.PColor, 0xFF0000u);
  EXPECT_EQ(seg.AllocatedIndicators, 100);
}

// A second bandnum rebuilds every band with one segment, so the five segments of band 1 are lost:
// 4 bands give 4 segments.
TEST_F(ReaderTest, BandNumberDiscardsEarlierBands) {
  Read("graph.bandnum=2\nband=band:1\nband.segmentnumber=5\ngraph.bandnum=4");
  EXPECT_EQ(S.Graph.BandNum, 4);
  EXPECT_EQ(Band(1).SegmentNumber, 1);
  EXPECT_EQ(S.Graph.SegmentTotal(), 4);
}

// int64 holds totals such as SegmentTotal without overflow.
struct LimitCase {
  const char* Line;
  std::function<std::int64_t(const Session&)> Field;
  std::int64_t Expected;
};

// Sizes are cut to 1..10000, bands to 0..10000, segments per band to 0..100000 and all segments to
// 1000000. For example, 20 bands × 100000 segments is 2000000, which is cut to 1000000.
TEST_F(ReaderTest, SizesBeyondTheLimitsAreCutWithALogLine) {
  const auto bands = [](const Session& s) { return s.Graph.BandNum; };
  const auto segments = [](const Session& s) { return s.Graph.SegmentTotal(); };
  const LimitCase cases[] = {
      {"graph.width=2000000000", [](const Session& s) { return s.Picture.Width; }, 10000},
      {"graph.height=-5", [](const Session& s) { return s.Picture.Height; }, 1},
      {"graph.width=0", [](const Session& s) { return s.Graph.Width; }, 1},
      {"graph.bandnum=2000000000", bands, 10000},
      {"graph.bandnum=-3", bands, 0},
      {"graph.bandnum=1\nband=band:1\nband.segmentnumber=2000000000", segments, 100000},
      {"graph.bandnum=1\nband=band:1\nband.segmentnumber=-1", segments, 0},
      {"graph.bandnum=20\nband=band:all\nband.segmentnumber=100000", segments, 1000000},
  };
  for (const auto& c : cases) {
    Session fresh;
    StringLog log;
    fresh.Log = &log;
    ASSERT_TRUE(ParseGraph(fresh, std::string("qx-orbisk\n") + c.Line));
    EXPECT_EQ(c.Field(fresh), c.Expected) << c.Line;
    ASSERT_FALSE(log.Lines.empty()) << c.Line;
    // rfind at position 0 only matches at the start, so this checks that the last log line begins
    // with "Limit: ".
    EXPECT_EQ(log.Lines.back().rfind("Limit: ", 0), 0u) << log.Lines.back();
  }
}

// With no bands left, band:1 sets TheBand to 0, band.color changes nothing and nothing is logged.
TEST_F(ReaderTest, BandNumberZeroLeavesNoBands) {
  Read("graph.bandnum=3\ngraph.bandnum=0\nband=band:1\nband.color=red");
  EXPECT_EQ(S.Graph.BandNum, 0);
  EXPECT_EQ(S.Reader.TheBand, 0);
  EXPECT_TRUE(Log.Lines.empty());
}

}  // namespace
}  // namespace orbisk
