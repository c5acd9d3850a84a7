// The legend block: its lines read, the entries series bring, the colour
// bar's colours, and the placement that keeps the box off the rings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Session.h"
#include "script/ParseGraph.h"
#include "tracks/BarSeries.h"
#include "tracks/Legend.h"
#include "tracks/TrackRender.h"

namespace orbisk {
namespace {

constexpr Colour Red = MakeColour(255, 0, 0), Blue = MakeColour(0, 0, 255);
constexpr Colour White = MakeColour(255, 255, 255);

TEST(Legend, LinesAreReadWithTheirCase) {
  const LegendBlock legend = ReadLegend(test::Block(
      {"Title= Copy Number ", "entry=Red,Gain (CN>2)", "ENTRY=rgb(0,0,255), Loss, deep",
       "colorbar=blue,white,red;-2;2.5", "colorbar=rgb(255,0,0) , rgb(0,0,255);0;1e6;Depth",
       "place=BottomLeft", "unknown=1", "# not a comment here"}));
  EXPECT_EQ(legend.Title, "Copy Number");
  ASSERT_EQ(legend.Items.size(), 4u);
  const LegendItem& gain = legend.Items[0];
  EXPECT_EQ(gain.What, LegendItem::Swatch);
  EXPECT_EQ(gain.Colours, std::vector<Colour>{Red});
  EXPECT_EQ(gain.Text, "Gain (CN>2)");
  EXPECT_EQ(legend.Items[1].Colours, std::vector<Colour>{Blue});  // its commas stay in the colour
  EXPECT_EQ(legend.Items[1].Text, "Loss, deep");
  const LegendItem& bar = legend.Items[2];
  EXPECT_EQ(bar.What, LegendItem::ColourBar);
  EXPECT_EQ(bar.Colours, (std::vector<Colour>{Blue, White, Red}));
  EXPECT_EQ(std::tie(bar.Low, bar.High, bar.Text), std::tuple("-2", "2.5", ""));
  EXPECT_EQ(legend.Items[3].Colours, (std::vector<Colour>{Red, Blue}));
  EXPECT_EQ(std::tie(legend.Items[3].High, legend.Items[3].Text), std::tuple("1e6", "Depth"));
  EXPECT_EQ(legend.Place.Corner, LegendCorner::BottomLeft);
}

TEST(Legend, PlacesAreCornersOrPixels) {
  const struct {
    const char* Line;
    LegendCorner Corner;
    std::int32_t X, Y;
  } cases[] = {
      {"place=topleft", LegendCorner::TopLeft, 0, 0},
      {"place=topright", LegendCorner::TopRight, 0, 0},
      {"place=bottomright", LegendCorner::BottomRight, 0, 0},
      {"place=120, 40", LegendCorner::At, 120, 40},
      {"place=middle", LegendCorner::TopRight, 0, 0},  // unknown: the default
  };
  for (const auto& c : cases) {
    const LegendPlace place = ReadLegend(test::Block({c.Line})).Place;
    EXPECT_EQ(std::tie(place.Corner, place.X, place.Y), std::tie(c.Corner, c.X, c.Y)) << c.Line;
  }
}

TEST(Legend, ColourBarRunsFromItsFirstToItsLastColour) {
  const std::vector<Colour> three = {Blue, White, Red};
  EXPECT_EQ(ColourBarAt(three, 0), Blue);
  EXPECT_EQ(ColourBarAt(three, 0.5), White);
  EXPECT_EQ(ColourBarAt(three, 1), Red);
  EXPECT_EQ(ColourBarAt(three, 0.25), MakeColour(128, 128, 255));
  EXPECT_EQ(ColourBarAt(three, -1), Blue);  // ends hold beyond the bar
  EXPECT_EQ(ColourBarAt(three, 7), Red);
  EXPECT_EQ(ColourBarAt({Red}, 0.7), Red);
  EXPECT_EQ(ColourBarAt({}, 0.5), ColourNone);
}

// Series with "legend=" lines bring their entries in drawing order; the
// bar series does not take the line for a data line.
TEST(Legend, SeriesBringTheirColours) {
  Session s;
  ASSERT_TRUE(ParseGraph(
      s, "qx-orbisk\ngraph.bandnum=2\nband=band:all\nband.segmentnumber=2\n"
         "band=band:2\nsegment=segment:1\npen.color=lime\nfeature=type:xyseries\nydata=1;2\n"
         "legend=GC Content\n//\nband=band:1\nsegment=segment:1\nbrush.color=red\n"
         "pen.color=blue\nfeature=type:barseries\nydata=1;2\nLegend=Copy Number\n//\n"
         "feature=type:heatmap\nPalette=Blue,White,Red\nScale=0,8\nDim=1,1\nrd1=3\n"
         "Legend=Expression\n//\nfeature=type:heatmap\nDim=1,1\nrd1=3\n//\n"
         // The same series on another chromosome adds nothing.
         "segment=segment:2\nfeature=type:heatmap\nPalette=Blue,White,Red\nScale=0,8\n"
         "Legend=Expression\n//\n"));
  const std::vector<LegendItem> items = SeriesLegendItems(s);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(std::tie(items[0].What, items[0].Text), std::tuple(LegendItem::Swatch, "Copy Number"));
  EXPECT_EQ(std::tie(items[0].Colours[0], items[0].Outline), std::tie(Red, Blue));
  EXPECT_EQ(std::tie(items[1].What, items[1].Text), std::tuple(LegendItem::ColourBar, "Expression"));
  EXPECT_EQ(items[1].Colours, (std::vector<Colour>{Blue, White, Red}));
  EXPECT_EQ(std::tie(items[1].Low, items[1].High), std::tuple("0", "8"));
  EXPECT_EQ(items[2].Text, "GC Content");
  EXPECT_EQ(items[2].Colours, std::vector<Colour>{MakeColour(0, 255, 0)});

  const tIndicator& bars = s.Graph.Bands[1].Segments[1].Indicators[1];
  EXPECT_EQ(ReadBarSeriesKeys(s, bars.List, nullptr).DataLines, "");
  // Genome tracks: a heat map its palette, a line its pen, others their brush.
  const struct {
    const char* List;
    LegendItem::Kind What;
    std::vector<Colour> Colours;
    const char* Low;
  } tracks[] = {
      {"style=heatmap|palette=blue,red|scale=0,50|legend=Depth|", LegendItem::ColourBar,
       {Blue, Red}, "0"},
      {"style=heatmap|palette=blue,red|legend=Depth|", LegendItem::ColourBar, {Blue, Red}, ""},
      {"style=line|legend=Depth|", LegendItem::Swatch, {Blue}, ""},
      {"style=scatter|legend=Depth|", LegendItem::Swatch, {Red}, ""},
  };
  for (const auto& t : tracks) {
    tIndicator track;
    track.IType = ITypeTrack;
    track.BColor = Red;
    track.PColor = Blue;
    track.List = t.List;
    LegendItem item;
    ASSERT_TRUE(SeriesLegendItem(track, item)) << t.List;
    EXPECT_EQ(std::tie(item.What, item.Colours, item.Low, item.Text),
              std::tie(t.What, t.Colours, t.Low, "Depth"))
        << t.List;
  }
  // A heat map without a palette or scale shows the default ones.
  LegendItem plain;
  tIndicator heat;
  heat.IType = ITypeHeatMap;
  heat.List = "LEGEND=z|";
  ASSERT_TRUE(SeriesLegendItem(heat, plain));
  EXPECT_EQ(plain.Colours, (std::vector<Colour>{MakeColour(0, 255, 0), 0, Red}));
  EXPECT_EQ(std::tie(plain.Low, plain.High), std::tuple("-3", "3"));
}

// A 1000 x 1000 picture, rings of radius 400 about its centre.
LegendBox Place(const LegendPlace& place, std::int32_t w, std::int32_t h, double rings = 400) {
  return PlaceLegendBox(place, w, h, 1000, 1000, 500, 500, rings, 10);
}

bool Clear(const LegendBox& b, double rings = 400) {
  const double dx = 500 - std::clamp(500.0, 1.0 * b.Left, 1.0 * b.Left + b.Width);
  const double dy = 500 - std::clamp(500.0, 1.0 * b.Top, 1.0 * b.Top + b.Height);
  return std::hypot(dx, dy) >= rings;
}

TEST(Legend, BoxesKeepOffTheRings) {
  const struct {
    LegendPlace Place;
    std::int32_t W, H;
    std::int32_t Left, Top;  // -1: anywhere clear of the rings
    bool ClearOfRings;
  } cases[] = {
      // Small boxes stay in their corners, 10 pixels in.
      {{LegendCorner::TopLeft}, 100, 80, 10, 10, true},
      {{LegendCorner::TopRight}, 100, 80, 890, 10, true},
      {{LegendCorner::BottomLeft}, 100, 80, 10, 910, true},
      {{LegendCorner::BottomRight}, 100, 80, 890, 910, true},
      // One that overlaps 10 pixels in slides further into its corner.
      {{LegendCorner::TopRight}, 210, 210, -1, -1, true},
      // A position on the rings is pushed outward until clear.
      {{LegendCorner::At, 600, 300}, 100, 50, -1, -1, true},
      // Too large for any corner: stays in the corner, not clear.
      {{LegendCorner::BottomLeft}, 400, 300, 0, 700, false},
  };
  for (const auto& c : cases) {
    const LegendBox b = Place(c.Place, c.W, c.H);
    const std::string where = std::to_string(c.W) + "x" + std::to_string(c.H);
    EXPECT_EQ(std::tie(b.Width, b.Height, b.ClearOfRings), std::tie(c.W, c.H, c.ClearOfRings))
        << where;
    EXPECT_EQ(Clear(b), c.ClearOfRings) << where;
    if (c.Left >= 0) EXPECT_EQ(std::tie(b.Left, b.Top), std::tie(c.Left, c.Top)) << where;
  }
  const LegendBox corner = Place({LegendCorner::TopRight}, 210, 210);
  EXPECT_GT(corner.Left, 780);
  EXPECT_LT(corner.Top, 10);
  // Pushed straight outward: up and to the right of where it was asked for.
  const LegendBox pushed = Place({LegendCorner::At, 600, 300}, 100, 50);
  EXPECT_GT(pushed.Left, 600);
  EXPECT_LT(pushed.Top, 300);
  EXPECT_TRUE(Place({LegendCorner::At, 400, 400}, 100, 50, 0).ClearOfRings);  // no rings
}

}  // namespace
}  // namespace orbisk
