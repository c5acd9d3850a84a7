#include <tuple>

#include "FeatureFixture.h"

namespace orbisk {
namespace {

struct Expected {
  int Band, Seg, IType;
  float A1, A2, R1, R2;
  Colour BColor, PColor;
  std::string List;
};

auto Fields(const FeatureTest::Stored& s) {
  const tIndicator& f = s.Feature;
  return std::tie(s.Band, s.Seg, f.IType, f.A1, f.A2, f.R1, f.R2, f.BColor, f.PColor, f.List);
}

struct FeatureCase {
  const char* Lines;
  std::vector<Expected> Stored;
};

constexpr Colour R = 0x0000FF, B = 0xFF0000;

TEST_F(FeatureTest, FeatureLinesStoreTheFieldsOfTheirType) {
  const FeatureCase cases[] = {
      // Filled blocks: angles and radii ordered, radius 0..100 unless given.
      {"feature=Type:Segment;Band:1;Segment:1;Data:260,280,  0,100;325,345, 25, 75",
       {{1, 1, 3, 260, 280, 0, 100, B, R, ""}, {1, 1, 3, 325, 345, 25, 75, B, R, ""}}},
      {"feature=type:segment;data:30,10", {{1, 1, 3, 10, 30, 0, 100, B, R, ""}}},
      {"feature=type:segment;data:30,10,70", {{1, 1, 3, 10, 30, 0, 70, B, R, ""}}},
      {"feature=type:segment;data:1,2,80,20", {{1, 1, 3, 1, 2, 20, 80, B, R, ""}}},
      {"feature=type:segment;data:1,2,,80", {{1, 1, 3, 1, 2, 0, 80, B, R, ""}}},
      // An unknown item is data: "color" reads as 0.
      {"feature=type:segment;color:navy", {{1, 1, 3, 0, 0, 0, 100, B, R, ""}}},
      // Texts: font short form, "|", the text; defaults from the segment.
      {"feature=Type:Text;Band:1;Segment:1;10,120,Par2", {{1, 1, 5, 10, 0, 120, 0, 0, 0, "|par2"}}},
      {"feature=Type:Text;,-15,Segment1", {{1, 1, 5, 20, 0, -15, 0, 0, 0, "|segment1"}}},
      {"feature=type:text;0,50,time: 12", {{1, 1, 5, 0, 0, 50, 0, 0, 0, "|time"}}},
      {"feature=type:text;0,50,a;b", {{1, 1, 5, 0, 0, 50, 0, 0, 0, "|a"}, {1, 1, 5, 0, 0, 50, 0, 0, 0, "|"}}},
      {"feature=type:text;5,,x,y", {{1, 1, 5, 5, 0, 50, 0, 0, 0, "|x,y"}}},
      // Arcs: angles default to the angle data range, radius to half the radius range.
      {"feature=Type:Arc;PenWidth:3;700,800,0",
       {{1, 1, 6, 0, 60, 20, 20, R, R, ""}, {1, 1, 6, 700, 800, 0, 0, R, R, ""}}},
      {"feature=type:arc;80,30", {{1, 1, 6, 30, 80, 20, 20, R, R, ""}}},
      {"feature=type:arc;,", {{1, 1, 6, 20, 60, 20, 20, R, R, ""}}},
      // Radius lines: radii default to the radius data range.
      {"feature=type:radius;50,,", {{1, 1, 7, 50, 50, 10, 50, R, R, ""}}},
      {"feature=type:radius;,90,5", {{1, 1, 7, 0, 0, 5, 90, R, R, ""}}},
      // Markers: size goes on to later markers, a fourth number is R2.
      {"feature=type:marker;data:10,20,5;30,40", {{1, 1, 2, 10, 5, 20, 0, B, R, "1"}, {1, 1, 2, 30, 5, 40, 0, B, R, "1"}}},
      {"feature=type:marker;symbol:diamond;data:1,2,,7", {{1, 1, 2, 1, 2, 2, 7, B, R, "5"}}},
      {"feature=type:marker/error;data:1,2", {}},
      // Lines: the data text and every later item make the point list.
      {"feature=type:line;605,10;610,30;620,10", {{1, 1, 1, 0, 0, 30, 70, R, R, "605,10;610,30;620,10"}}},
      {"feature=type:line;data:1,2;band:2", {{1, 1, 1, 0, 0, 30, 70, R, R, "1,2;band:2"}}},
      // A line without a type item keeps the type; an unknown word changes nothing.
      {"feature=type:arc\nfeature=1,2,3\nfeature=type:circle;4,5,6",
       {{1, 1, 6, 1, 2, 3, 3, R, R, ""}, {1, 1, 6, 4, 5, 6, 6, R, R, ""}}},
      // Keys are trimmed, values are not; empty items are skipped.
      {"feature= type :arc;; data:1,2,3;type: text;9,9", {{1, 1, 6, 1, 2, 3, 3, R, R, ""}, {1, 1, 6, 9, 9, 20, 20, R, R, ""}}},
      {"features=type:arc;1,2,3\nfeature.x=4,5,6", {{1, 1, 6, 1, 2, 3, 3, R, R, ""}, {1, 1, 6, 4, 5, 6, 6, R, R, ""}}},
      // Band and segment items select for the items and lines after them.
      {"feature=type:arc;band:2;segment:2;1,2,3\nfeature=4,5,6",
       {{2, 2, 6, 1, 2, 3, 3, R, R, ""}, {2, 2, 6, 4, 5, 6, 6, R, R, ""}}},
      {"feature=type:radius;band:1;segment:2;1", {{1, 2, 7, 1, 1, 0, 100, R, R, ""}}},
      // Nothing is stored where no segment exists, defaults or not.
      {"segment=segment:all\nfeature=type:arc;1,2,3\nfeature=type:segment;1,2", {}},
      {"feature=type:text;band:9;1,2,x\nfeature=type:radius;segment:0;1\nfeature=type:marker;band:-999;1,2", {}},
      {"feature.markersize=15\nfeature=type:marker;band:1;segment:1;1,2", {{1, 1, 2, 1, 15, 2, 0, B, R, "1"}}},
  };
  for (const FeatureCase& c : cases) {
    Session fresh;
    ASSERT_TRUE(ParseGraph(fresh, std::string("qx-orbisk\n") + Setup + c.Lines));
    const auto stored = Features(fresh);
    ASSERT_EQ(stored.size(), c.Stored.size()) << c.Lines;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const Expected& e = c.Stored[i];
      EXPECT_EQ(Fields(stored[i]),
                std::tie(e.Band, e.Seg, e.IType, e.A1, e.A2, e.R1, e.R2, e.BColor, e.PColor, e.List))
          << c.Lines << " #" << i;
      EXPECT_EQ(stored[i].Feature.PenWidth, 2) << c.Lines;  // 2.5 rounds to even
      EXPECT_EQ(stored[i].Feature.Name, "") << c.Lines;
    }
  }
}

TEST_F(FeatureTest, MarkerSymbolAndSizeLastForLaterLines) {
  using enum MarkerSymbol;
  const std::pair<const char*, MarkerSymbol> symbols[] = {
      {"circle", Circle},     {"rect", Square}, {"triangle", Triangle},
      {"downtriangle", DownTriangle}, {"dia", Diamond}, {"star", Diamond},
  };
  for (const auto& [word, code] : symbols) {
    Read(std::string("feature=type:marker;symbol:") + word);
    EXPECT_EQ(S.Reader.TheMarkerSymbol, code) << word;
  }
  Read("feature=type:marker;1,2,7.5\nfeature=3,4");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Feature.A2, 7.5f);
  EXPECT_EQ(stored[1].Feature.List, "5");
  EXPECT_EQ(S.Reader.MarkerSize, 7.5f);
  EXPECT_EQ(S.Reader.TheIndicator, ITypeMarker);
}

TEST_F(FeatureTest, TextsCarryTheFontCurrentWhenStored) {
  Read("feature=type:text;1,2,before\nfont=face:arial;bold:\nfeature=type:text;1,2,after");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Feature.List, "|before");
  EXPECT_EQ(stored[1].Feature.List, "F:arial;S:;C:;O:;B:T;I:;U:;SO:;BGC:;OL:;OC:;OLW:;|after");
}

TEST_F(FeatureTest, EachStoredFeatureLogsAndKnowsItsLine) {
  Log.Lines.clear();
  Read("# comment\nfeature=type:arc;1,2,3;4,5,6\n\nfeature=type:radius;segment:2;7");
  EXPECT_EQ(Log.Lines, (std::vector<std::string>{"1, 0", "1, 1", "2, 0"}));
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].Feature.Source.Line, 3);
  EXPECT_EQ(stored[1].Feature.Source.Line, 3);
  EXPECT_EQ(stored[2].Feature.Source.Line, 5);
  EXPECT_EQ(stored[2].Feature.Source.Text, 0);
}

// Ranges spanning the whole float scale must not give an infinite default.
TEST_F(FeatureTest, DefaultsOfHugeRangesStayFinite) {
  Read("segment.angledatarange=-3e38,3e38\nsegment.radiusdatarange=-3e38,3e38\n"
       "feature=type:text;,,x\nfeature=type:arc;1,2");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Feature.A1, 3e38f);
  EXPECT_EQ(stored[1].Feature.R1, 3e38f);
}

}  // namespace
}  // namespace orbisk
