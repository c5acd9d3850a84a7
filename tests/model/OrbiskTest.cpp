#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/LogSink.h"
#include "model/Orbisk.h"

namespace orbisk {
namespace {

// One band whose segments start with the given capacity counters.
tOrbisk Graph(std::initializer_list<std::int32_t> allocated) {
  tOrbisk g;
  g.ResetBands(1);
  g.ResizeSegments(g.Bands[1], static_cast<std::int32_t>(allocated.size()));
  std::int32_t j = 1;
  for (const std::int32_t a : allocated) g.Bands[1].Segments[j++].AllocatedIndicators = a;
  return g;
}

NewIndicator Feature(float a1) {
  NewIndicator f;
  f.IType = ITypeSegment;
  f.A1 = a1;
  f.PenWidth = 2.5f;
  return f;
}

// A band of many segments is made a part at a time as entries are looked
// at; an entry already looked at must stay where it is while later ones are
// made, and entries dropped by a smaller count come back as new ones.
TEST(LazySegmentsTest, EntriesStayInPlaceAndDroppedOnesComeBackNew) {
  tOrbisk g;
  g.ResetBands(1);
  g.RemakeSegments(g.Bands[1], 100000, SegmentPattern{0, 0.001, 0, 0x0000FF, 0, 1});
  tSegment& second = g.Bands[1].Segments[2];
  second.Name = "kept";
  for (const std::size_t j : {99999u, 1025u, 50000u}) g.Bands[1].Segments[j].Name = "late";
  EXPECT_EQ(&second, &g.Bands[1].Segments[2]);
  EXPECT_EQ(second.Name, "kept");
  EXPECT_EQ(g.Bands[1].Segments[99998].BColor, 0x0000FFu);
  EXPECT_TRUE(second.Indicators.empty());  // no feature storage until one is stored

  g.ResizeSegments(g.Bands[1], 1030);  // drops 1031.. , part of a chunk and whole ones
  g.ResizeSegments(g.Bands[1], 60000);
  EXPECT_EQ(g.Bands[1].Segments[1025].Name, "late");
  EXPECT_EQ(g.Bands[1].Segments[50000].Name, "");
  EXPECT_EQ(g.Bands[1].Segments[50000].BColor, 0u);
  EXPECT_EQ(g.SegmentTotal(), 60000);

  const tOrbisk copy = g;
  g.Bands[1].Segments[2].Name = "changed";
  EXPECT_EQ(copy.Bands[1].Segments[2].Name, "kept");
  EXPECT_THROW(g.Bands[1].Segments.at(60001), std::out_of_range);
}

// Remade bands take the storage of dropped ones: what a dropped band held
// must not show in a new one, and the list counts the bands looked at (what
// dropping them costs).
TEST(LazySegmentsTest, RemadeBandsComeBackNewAndTheMadeOnesAreCounted) {
  tOrbisk g;
  const BandPattern bands{false, 0.01f, 0, 100, 0x0000FF, 0, 1, 0, 0};
  g.ResetBands(10000, bands);
  EXPECT_EQ(g.Bands.Made(), 0u);
  for (const int b : {3, 9999}) {
    g.Bands[b].Segments[1].Name = "old";
    g.Bands[b].Segments[1].Axes.Edit().Minor = 5;
    g.RemakeSegments(g.Bands[b], 600, SegmentPattern{});
    g.Bands[b].Segments[600].Name = "old";
  }
  EXPECT_EQ(g.Bands.Made(), 2u);
  g.ResetBands(10000, bands);
  EXPECT_EQ(g.Bands.Made(), 0u);
  for (const int b : {1, 2, 3, 9999}) {
    const tBands& band = g.Bands[b];
    EXPECT_EQ(band.SegmentNumber, 1);
    EXPECT_EQ(band.Segments[1].Name, "");
    EXPECT_FALSE(band.Segments[1].Axes.Get().HasTicks());
    EXPECT_EQ(band.Segments[1].ADR2, 100.0f);
  }
  g.RemakeSegments(g.Bands[2], 600, SegmentPattern{});
  EXPECT_EQ(g.Bands[2].Segments[600].Name, "");
  EXPECT_EQ(g.Bands.Made(), 4u);
  g.Bands.resize(6);  // makes every band: none is pending any more
  EXPECT_EQ(g.Bands.Made(), 5u);
}

TEST(AddIndicatorTest, LogsEveryFeatureAndGrowsCapacityAtTheCountsTheLogShows) {
  // Segment 1 as made with the bands (capacity 100), segment 2 as made by a
  // segment count (capacity 102): the first growth comes at feature 96 and 98.
  tOrbisk g = Graph({100, 102});
  StringLog log;
  for (int k = 0; k < 200; ++k) {
    AddIndicator(g, 1, 1, Feature(1), &log);
    AddIndicator(g, 1, 2, Feature(1), &log);
  }
  std::vector<int> growthAt1, growthAt2;
  for (std::size_t i = 1; i < log.Lines.size(); ++i) {
    if (log.Lines[i].rfind("Realloc ", 0) != 0) continue;
    const std::string& before = log.Lines[i - 1];  // "<segment>, <count before>"
    const int count = std::stoi(before.substr(before.find(", ") + 2)) + 1;
    (log.Lines[i] == "Realloc 1" ? growthAt1 : growthAt2).push_back(count);
  }
  EXPECT_EQ(growthAt1, (std::vector<int>{96, 196}));
  EXPECT_EQ(growthAt2, (std::vector<int>{98, 198}));
  EXPECT_EQ(log.Lines.front(), "1, 0");
  EXPECT_EQ(g.Bands[1].Segments[1].IndicatorNum, 200);
  EXPECT_EQ(g.Bands[1].Segments[1].AllocatedIndicators, 300);
  EXPECT_EQ(g.Bands[1].Segments[1].Indicators.size(), 201u);
}

TEST(AddIndicatorTest, StoresFieldsAndRoundsPenWidthHalfToEven) {
  tOrbisk g = Graph({100});
  NewIndicator f = Feature(7);
  f.List = "list";
  f.Source = {0, 12};
  ASSERT_TRUE(AddIndicator(g, 1, 1, f, nullptr));
  const tIndicator& stored = g.Bands[1].Segments[1].Indicators[1];
  EXPECT_EQ(stored.IType, ITypeSegment);
  EXPECT_EQ(stored.A1, 7.0f);
  EXPECT_EQ(stored.PenWidth, 2);
  EXPECT_EQ(stored.List, "list");
  EXPECT_EQ(stored.Source.Line, 12);
}

TEST(AddIndicatorTest, DropsFeaturesForMissingBandsOrSegmentsSilently) {
  tOrbisk g = Graph({100});
  StringLog log;
  for (const auto& [b, s] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}, {-999, 1}})
    EXPECT_FALSE(AddIndicator(g, b, s, Feature(1), &log));
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_EQ(g.Bands[1].Segments[1].IndicatorNum, 0);
}

TEST(CopySegmentTest, TargetTakesLookAndFeaturesButKeepsItsPlace) {
  tOrbisk g = Graph({100, 102});
  tSegment& source = g.Bands[1].Segments[1];
  source.A1 = 10, source.A2 = 20, source.R1 = 5, source.R2 = 50;
  source.ADR1 = 1, source.ADR2 = 2, source.RDR1 = 3, source.RDR2 = 4;
  source.BColor = 0x0000FF, source.PColor = 0x00FF00, source.PenWidth = 3;
  for (int k = 0; k < 2; ++k) AddIndicator(g, 1, 1, Feature(static_cast<float>(k)), nullptr);
  tSegment& target = g.Bands[1].Segments[2];
  target.A1 = 30, target.A2 = 40, target.RightBorder = 2;
  for (int k = 0; k < 5; ++k) AddIndicator(g, 1, 2, Feature(9), nullptr);

  g.CopySegment(1, 1, 1, 2);
  EXPECT_EQ(target.A1, 30.0f);
  EXPECT_EQ(target.A2, 40.0f);
  EXPECT_EQ(target.RightBorder, 2.0f);
  EXPECT_EQ(target.ADR2, 2.0f);
  EXPECT_EQ(target.RDR1, 3.0f);
  EXPECT_EQ(target.BColor, 0x0000FFu);
  EXPECT_EQ(target.PenWidth, 3);
  EXPECT_EQ(target.AllocatedIndicators, 100);
  // A target with more features than the source ends with the source's count.
  EXPECT_EQ(target.IndicatorNum, 2);
  EXPECT_EQ(target.Indicators.size(), 3u);
  EXPECT_EQ(target.Indicators[2].A1, 1.0f);
  EXPECT_EQ(source.IndicatorNum, 2);
}

TEST(CopySegmentTest, CopyOntoItselfChangesNothing) {
  tOrbisk g = Graph({100});
  AddIndicator(g, 1, 1, Feature(4), nullptr);
  g.CopySegment(1, 1, 1, 1);
  EXPECT_EQ(g.Bands[1].Segments[1].IndicatorNum, 1);
  EXPECT_EQ(g.Bands[1].Segments[1].Indicators[1].A1, 4.0f);
}

TEST(SegmentTotalTest, FollowsBandAndSegmentChanges) {
  tOrbisk g;
  g.ResetBands(3);
  for (std::int32_t b = 1; b <= 3; ++b) g.ResizeSegments(g.Bands[b], 4);
  EXPECT_EQ(g.SegmentTotal(), 12);
  g.ResizeSegments(g.Bands[2], 1);
  EXPECT_EQ(g.SegmentTotal(), 9);
  g.ResetBands(1);
  EXPECT_EQ(g.SegmentTotal(), 0);
}

}  // namespace
}  // namespace orbisk
