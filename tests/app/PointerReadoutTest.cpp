#include "app/PointerReadout.h"

#include <gtest/gtest.h>

#include "model/Orbisk.h"

namespace orbisk {
namespace {

TEST(PointerReadout, DistanceAndAngleFromThePicturesMiddle) {
  const tOrbisk graph;
  struct Case {
    std::int32_t X, Y;
    const char* Text;
  };
  const Case cases[] = {
      {500, 100, "X,Y:500,100; R=400; A=0.0; Band=0; S=0"},
      {900, 500, "X,Y:900,500; R=400; A=90.0; Band=0; S=0"},
      {500, 900, "X,Y:500,900; R=400; A=180.0; Band=0; S=0"},
      {100, 500, "X,Y:100,500; R=400; A=270.0; Band=0; S=0"},
      {600, 600, "X,Y:600,600; R=141; A=135.0; Band=0; S=0"},
      {400, 400, "X,Y:400,400; R=141; A=315.0; Band=0; S=0"},
      {500, 500, "X,Y:500,500; R=0; A=0.0; Band=0; S=0"},  // no direction: 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadoutText(ReadPoint(graph, 1000, 1000, c.X, c.Y)), c.Text);
  }
}

class BandZone : public testing::Test {
 protected:
  // One band over the whole zone, four segments of 250 data units each over
  // the graph's 360 degrees.
  BandZone() {
    Graph.A1 = 0;
    Graph.A2 = 360;
    Graph.ResetBands(1);
    tBands& band = Graph.Bands[1];
    band.R1 = 0;
    band.R2 = 100;
    band.OutSpacer = 10;
    Graph.ResizeSegments(band, 4);
    for (int s = 1; s <= 4; ++s) {
      band.Segments[s].A1 = 250.0f * (s - 1);
      band.Segments[s].A2 = 250.0f * s;
    }
  }
  Readout At(std::int32_t x, std::int32_t y) const { return ReadPoint(Graph, 1000, 1000, x, y); }

  tOrbisk Graph;
};

TEST_F(BandZone, BandReachesFromInnerToOuterBorderSpacerIncluded) {
  struct Case {
    std::int32_t Y, Band;
  };
  // Radius 500 - y: the zone runs from 150 to 450 although the ring is drawn
  // only to 420.
  const Case cases[] = {{351, 0}, {350, 1}, {80, 1}, {50, 1}, {49, 0}};
  for (const Case& c : cases) EXPECT_EQ(At(500, c.Y).Band, c.Band) << "y " << c.Y;
}

TEST_F(BandZone, SegmentByAngleWithRotation) {
  EXPECT_EQ(At(700, 300).Segment, 1);  // 45 degrees
  EXPECT_EQ(At(700, 700).Segment, 2);  // 135 degrees
  EXPECT_EQ(At(300, 300).Segment, 4);  // 315 degrees
  Graph.Rot = 100;                     // segment 1 now spans 100 .. 190 degrees
  EXPECT_EQ(At(700, 700).Segment, 1);
  EXPECT_EQ(At(700, 300).Segment, 0);  // 45 degrees lies before every segment
  EXPECT_EQ(At(700, 300).Band, 1);
}

TEST_F(BandZone, GraphWithoutDataRangeNamesTheBandOnly) {
  Graph.DR1 = Graph.DR2 = 5;
  const Readout r = At(700, 300);
  EXPECT_EQ(r.Band, 1);
  EXPECT_EQ(r.Segment, 0);
}

}  // namespace
}  // namespace orbisk
