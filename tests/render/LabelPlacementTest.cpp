/*
 * Feeds seeded random and hand-built label sets to PlaceLabels and checks the result with the
 * independent geometry helpers. Draw turns each placed label into a box quad, a leader, its anchor
 * and its final angle, all at the label's index, and ExpectSound runs every check on them. The
 * other tests pin exact behaviour: repeatability, labels with room left unmoved, crowds spreading
 * evenly, rings added outward, and NaN, infinite or negative input.
 */
#include "render/LabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "LabelGeometry.h"

namespace orbisk {
namespace {

using testing::FirstLeaderCrossing;
using testing::FirstLeaderThroughBox;
using testing::FirstOverlap;
using testing::Leader;
using testing::LabelQuad;
using testing::OrderKept;
using testing::Quad;

// Anchors of `count` labels: within one range, or spread over 24 segments
// of 13 degrees with 2-degree gaps between them; sizes like gene names.
std::vector<LabelBox> RandomLabels(std::size_t count, bool segments, bool tangential,
                                   unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<LabelBox> boxes(count);
  for (LabelBox& b : boxes) {
    // Widths of 20 to 90 stand for text length and heights of 11 to 15 for line height. A
    // tangential label runs along the circle, so its length goes across; a radial label has its
    // length pointing outward.
    const double width = 20 + 70 * unit(random), height = 11 + 4 * unit(random);
    b.Across = tangential ? width : height;
    b.Depth = tangential ? height : width;
    // Segment starts lie 15 degrees apart and anchors fill the first 13 degrees of each, leaving
    // 2-degree gaps; the other mode packs all anchors into 30 to 60 degrees.
    b.Anchor = segments ? 15.0 * static_cast<double>(random() % 24) + 13 * unit(random)
                        : 30 + 30 * unit(random);
  }
  return boxes;
}

struct Drawn {
  std::vector<Quad> Quads;
  std::vector<Leader> Leaders;
  std::vector<double> Anchors, Angles;
};

// Placed labels are read in box order. Each leader starts at the anchor radius and ends at the
// box's near edge, the end FirstLeaderThroughBox walks to.
Drawn Draw(std::span<const LabelBox> boxes, const LabelPlacement& placed, const LabelRings& rings) {
  Drawn d;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const PlacedLabel& p = placed.Labels[i];
    d.Quads.push_back(LabelQuad(p.Angle, p.Near, p.Far, boxes[i].Across));
    d.Leaders.push_back({boxes[i].Anchor, p.Move, rings.AnchorRadius, p.Bend, p.Knee, p.Near});
    d.Anchors.push_back(boxes[i].Anchor);
    d.Angles.push_back(p.Angle);
  }
  return d;
}

// Every geometric promise of the placement at once.
void ExpectSound(std::span<const LabelBox> boxes, const LabelRings& rings) {
  const LabelPlacement placed = PlaceLabels(boxes, rings);
  ASSERT_TRUE(placed.Fits);
  ASSERT_EQ(placed.Labels.size(), boxes.size());
  const Drawn d = Draw(boxes, placed, rings);
  EXPECT_EQ(FirstOverlap(d.Quads), "");
  EXPECT_EQ(FirstLeaderCrossing(d.Leaders), "");
  EXPECT_EQ(FirstLeaderThroughBox(d.Leaders, d.Quads), "");
  EXPECT_TRUE(OrderKept(d.Anchors, d.Angles));
  // The nearest ring has the smallest near edge outside the anchors, or the largest one inside;
  // the starting values are the opposite extremes.
  double firstRing = rings.Inside ? -1e300 : 1e300;
  for (const PlacedLabel& p : placed.Labels) {
    firstRing = rings.Inside ? std::max(firstRing, p.Near) : std::min(firstRing, p.Near);
  }
  for (const PlacedLabel& p : placed.Labels) {
    // Bends lie between the anchors and the first ring, so no slant meets a box.
    EXPECT_LT(std::abs(p.Bend - rings.AnchorRadius), std::abs(firstRing - rings.AnchorRadius));
    EXPECT_LT(std::abs(p.Knee - rings.AnchorRadius), std::abs(firstRing - rings.AnchorRadius));
    // std::remainder folds the difference into [-180, 180], so angles that differ by whole turns
    // compare as equal. The pointer difference gives the label's index.
    EXPECT_NEAR(std::remainder(p.Angle - p.Move - boxes[&p - placed.Labels.data()].Anchor, 360.0),
                0.0, 1e-6);
  }
}

struct DenseCase {
  std::size_t Count;
  bool Segments, Tangential, Inside;
};

class DenseLabels : public ::testing::TestWithParam<DenseCase> {};

TEST_P(DenseLabels, NoneOverlapNoneDroppedOrderKeptLeadersApart) {
  const DenseCase c = GetParam();
  const auto boxes = RandomLabels(c.Count, c.Segments, c.Tangential, 17);
  // Inside cases anchor on a smaller circle, 380, than outside ones, 420; all use a 12-pixel gap
  // and seed 17.
  ExpectSound(boxes, {.AnchorRadius = c.Inside ? 380.0 : 420.0, .Gap = 12, .Inside = c.Inside});
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DenseLabels,
    ::testing::Values(DenseCase{100, false, false, false}, DenseCase{1000, false, false, false},
                      DenseCase{10000, false, false, false}, DenseCase{100, true, false, false},
                      DenseCase{1000, true, false, false}, DenseCase{10000, true, false, false},
                      DenseCase{100, false, true, false}, DenseCase{1000, true, true, false},
                      DenseCase{100, false, false, true}, DenseCase{40, true, true, true},
                      DenseCase{120, true, false, true}));

TEST(LabelPlacement, SameInputSamePlaces) {
  const auto boxes = RandomLabels(1000, true, false, 5);
  const LabelRings rings{.AnchorRadius = 400, .Gap = 10};
  // Two runs on the same input must agree bit for bit, hence exact comparisons on doubles.
  const LabelPlacement a = PlaceLabels(boxes, rings), b = PlaceLabels(boxes, rings);
  ASSERT_EQ(a.Labels.size(), b.Labels.size());
  for (std::size_t i = 0; i < a.Labels.size(); ++i) {
    EXPECT_EQ(a.Labels[i].Angle, b.Labels[i].Angle);
    EXPECT_EQ(a.Labels[i].Near, b.Labels[i].Near);
    EXPECT_EQ(a.Labels[i].Bend, b.Labels[i].Bend);
    EXPECT_EQ(a.Labels[i].Knee, b.Labels[i].Knee);
  }
}

TEST(LabelPlacement, LabelsWithRoomStayOnTheirAnchors) {
  std::vector<LabelBox> boxes;
  // 36 anchors 10 degrees apart leave room, so each label stays on one ring without moving. Its
  // near edge at 410 lies 10 pixels out from the anchor radius, and its far edge lies 60 further,
  // the label's depth.
  for (int k = 0; k < 36; ++k) boxes.push_back({k * 10.0 + 3, 12, 60});
  const LabelPlacement placed = PlaceLabels(boxes, {.AnchorRadius = 400});
  EXPECT_EQ(placed.Rings, 1);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    EXPECT_NEAR(placed.Labels[k].Move, 0.0, 1e-9) << k;
    EXPECT_DOUBLE_EQ(placed.Labels[k].Near, 410.0);
    EXPECT_DOUBLE_EQ(placed.Labels[k].Far, 470.0);
  }
}

// A crowd on one anchor spreads evenly to both sides of it; one straddling
// 0/360 degrees spreads across the top, not round the circle.
TEST(LabelPlacement, CrowdsSpreadAboutTheirAnchorAlsoAcrossTheTop) {
  for (const double anchor : {90.0, 0.0, 359.9}) {
    // 21 labels on one anchor: each moves under 20 degrees, the moves sum to zero and index 10
    // stays put. Index 0 ends up counterclockwise of index 20. Anchors 0 and 359.9 test the wrap
    // at the top.
    std::vector<LabelBox> boxes(21, LabelBox{anchor, 12, 50});
    const LabelPlacement placed = PlaceLabels(boxes, {.AnchorRadius = 400});
    double sum = 0;
    for (const PlacedLabel& p : placed.Labels) {
      sum += p.Move;
      EXPECT_LT(std::abs(p.Move), 20.0) << anchor;
    }
    EXPECT_NEAR(sum, 0.0, 1e-6) << anchor;
    EXPECT_NEAR(placed.Labels[10].Move, 0.0, 1e-9) << anchor;
    EXPECT_LT(placed.Labels[0].Move, placed.Labels[20].Move);
  }
  std::vector<LabelBox> across;
  // 40 anchors 0.25 degrees apart run from 355 round to 4.75, across the top.
  for (int k = 0; k < 40; ++k) across.push_back({std::fmod(355.0 + k * 0.25, 360.0), 12, 50});
  ExpectSound(across, {.AnchorRadius = 400});
}

TEST(LabelPlacement, FullRingsGoOutwardAndInnerRoomRunsOut) {
  std::vector<LabelBox> boxes(2000, LabelBox{0, 14, 40});
  // Anchors every 0.18 degrees cover 0 to 359.82, more than one ring at radius 300 can hold.
  for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k].Anchor = static_cast<double>(k) * 0.18;
  const LabelPlacement out = PlaceLabels(boxes, {.AnchorRadius = 300});
  EXPECT_GT(out.Rings, 1);
  ExpectSound(boxes, {.AnchorRadius = 300});
  // Inside there is no room for this set: the placement reports no fit and returns no labels at
  // all.
  const LabelPlacement in = PlaceLabels(boxes, {.AnchorRadius = 300, .Inside = true});
  EXPECT_FALSE(in.Fits);
  EXPECT_TRUE(in.Labels.empty());
}

TEST(LabelPlacement, OddSizesAndAnchorsAreTamed) {
  const double inf = std::numeric_limits<double>::infinity();
  // NaN, infinite, negative, huge and out-of-range anchors and sizes must still yield finite
  // places and angles in [0, 360).
  const std::vector<LabelBox> boxes{{std::nan(""), -5, 10}, {inf, 1e12, 1e12}, {-725, 10, std::nan("")},
                                    {1e300, 10, 10}};
  const LabelPlacement placed = PlaceLabels(boxes, {.AnchorRadius = 100});
  ASSERT_EQ(placed.Labels.size(), 4u);
  for (const PlacedLabel& p : placed.Labels) {
    EXPECT_TRUE(std::isfinite(p.Angle) && std::isfinite(p.Near) && std::isfinite(p.Far));
    EXPECT_GE(p.Angle, 0.0);
    EXPECT_LT(p.Angle, 360.0);
  }
  EXPECT_TRUE(PlaceLabels({}, {}).Labels.empty());
}

}  // namespace
}  // namespace orbisk
