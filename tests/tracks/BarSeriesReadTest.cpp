/*
 * Tests the bar series reader in three steps. ReadBarSeriesKeys turns a block's '|'-separated
 * lines into BarSeriesKeys: the layout, leftover data lines, settings and value lists.
 * BuildBarEntries turns those keys, with the canvas's pen, brush and width, into tBarEntry rows.
 * ScaleBarEntries then finds the value range and may reorder each entry's values. The helpers read
 * a text, build entries with fixed canvas colours and width 3, and compare every field with an
 * expected Entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Colour.h"
#include "model/Limits.h"
#include "model/Orbisk.h"
#include "model/Session.h"
#include "tracks/BarSeries.h"

namespace orbisk {
namespace {

// The canvas colours given to BuildBarEntries; an entry that no line or list colours keeps them.
constexpr Colour Pen = 0x0000AA, Brush = 0x00BB00;
// Colours are stored blue-green-red, as "pencolors=rgb(0,0,255)" giving Blue = 0xFF0000 shows
// below.
constexpr Colour Red = 0x0000FF, Green = 0x008000, Blue = 0xFF0000, Black = 0x000000;

// What an entry should hold; unnamed fields have their start values.
struct Entry {
  // Only y need be given: {5} expects y = 5, zero second value and errors, the canvas's brush and
  // pen, and no name.
  Entry(float y_ = 0, float y2_ = 0, float error_ = 0, float error2_ = 0, Colour b = Brush,
        Colour p = Pen, std::string name = {})
      : y(y_), y2(y2_), error(error_), error2(error2_), bColor(b), pColor(p), Name(std::move(name)) {}
  float y, y2, error, error2;
  Colour bColor, pColor;
  std::string Name;
};

// The entries' names view `keys`, which the caller keeps.
std::vector<tBarEntry> EntriesOf(std::string_view text, BarSeriesKeys& keys,
                                 Session* session = nullptr) {
  // Used only when the caller passes no session, so the simulated-list test can pass its own
  // seeded one and read its log.
  Session own;
  keys = ReadBarSeriesKeys(session != nullptr ? *session : own, text, nullptr);
  // The width 3 is what ExpectEntries checks as pWidth on every entry.
  return BuildBarEntries(keys, Pen, Brush, 3);
}

void ExpectEntries(std::string_view text, const std::vector<Entry>& expected) {
  BarSeriesKeys keys;
  const std::vector<tBarEntry> got = EntriesOf(text, keys);
  // Stops the case before the loop would index past the shorter vector.
  ASSERT_EQ(got.size(), expected.size()) << text;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const tBarEntry& g = got[i];
    const Entry& e = expected[i];
    EXPECT_EQ(g.y, e.y) << text << " entry " << i + 1;
    EXPECT_EQ(g.y2, e.y2) << text << " entry " << i + 1;
    EXPECT_EQ(g.error, e.error) << text << " entry " << i + 1;
    EXPECT_EQ(g.error2, e.error2) << text << " entry " << i + 1;
    EXPECT_EQ(g.bColor, e.bColor) << text << " entry " << i + 1;
    EXPECT_EQ(g.pColor, e.pColor) << text << " entry " << i + 1;
    EXPECT_EQ(g.Name, e.Name) << text << " entry " << i + 1;
    // Entry has no width field, so every entry must carry the 3 passed in EntriesOf.
    EXPECT_EQ(g.pWidth, 3) << text << " entry " << i + 1;
  }
}

// An unknown key=value line leaves its lower-cased key as a data line, and lines without '=' are
// kept whole; data lines are joined with ';' and "//" is dropped, so "1,A|2,B|//|" gives
// "1,a;2,b".
TEST(BarSeriesKeys, TypeLinesSelectTheLayout) {
  struct Case {
    const char* text;
    BarLayout layout;
    const char* dataLines;
  } cases[] = {
      {"", BarLayout::Y, ""},
      {"type=y,error", BarLayout::YError, ""},
      {"type=r,error", BarLayout::YError, ""},
      {"Type=y,color", BarLayout::YColor, ""},  // keys are case-folded
      {"type=r,error,color", BarLayout::YErrorColor, ""},
      {"type=y,error|type=r", BarLayout::Y, ""},  // the last one counts
      {"type=Y", BarLayout::Y, "type"},           // values are not: a data line
      {"type=y, error", BarLayout::Y, "type"},
      {"type = y", BarLayout::Y, "type "},        // blanks make the key unknown
      {"1,A|2,B|//|", BarLayout::Y, "1,a;2,b"},
  };
  // A fresh Session per case keeps one case's reading from affecting the next.
  for (const Case& c : cases) {
    Session s;
    const BarSeriesKeys keys = ReadBarSeriesKeys(s, c.text, nullptr);
    EXPECT_EQ(keys.Layout, c.layout) << c.text;
    EXPECT_EQ(keys.DataLines, c.dataLines) << c.text;
  }
}

// rscale is written straight into the segment passed in, while the other settings land in the
// keys.
TEST(BarSeriesKeys, SettingsAndRadialScaleWrittenAtOnce) {
  Session s;
  tSegment segment;
  const BarSeriesKeys keys = ReadBarSeriesKeys(
      s, "barspacer=0.5|yscale=-2,8|error.color=red|error.width=4|rscale=-1,9|", &segment);
  EXPECT_EQ(keys.BarSpacer, 0.5f);
  EXPECT_EQ(keys.Min, -2.0f);
  EXPECT_EQ(keys.Max, 8.0f);
  EXPECT_EQ(keys.Ecolor, Red);
  EXPECT_EQ(keys.ewidth, 4);
  EXPECT_EQ(segment.RDR1, -1.0f);
  EXPECT_EQ(segment.RDR2, 9.0f);
  // With no segment pointer rscale has nowhere to go; the defaults are spacer 0.1, black error
  // colour, error width 2 and no box whisker.
  const BarSeriesKeys defaults = ReadBarSeriesKeys(s, "", nullptr);
  EXPECT_EQ(defaults.BarSpacer, 0.1f);
  EXPECT_EQ(defaults.Ecolor, Black);
  EXPECT_EQ(defaults.ewidth, 2);
  EXPECT_FALSE(defaults.BoxWhisker);
}

TEST(BarSeriesEntries, DataLinesByLayout) {
  ExpectEntries("type=y,error|21,7,Bar1;62,4,Bar2|//|",
                {{21, 0, 7, 0, Brush, Pen, "bar1"}, {62, 0, 4, 0, Brush, Pen, "bar2"}});
  // In the plain layout the first field is y and the rest of the line, commas included, is the
  // name.
  ExpectEntries("5|3,name,with,commas", {{5}, {3, 0, 0, 0, Brush, Pen, "name,with,commas"}});
  // With colours the second field is the brush and the third the pen. An empty pen takes the brush
  // colour ("5,red,,a" gives red twice). A line with no colours gets black, not the canvas's
  // colours.
  ExpectEntries("type=y,color|5,red,,a|6,red,blue|7",
                {{5, 0, 0, 0, Red, Red, "a"}, {6, 0, 0, 0, Red, Blue}, {7, 0, 0, 0, Black, Black}});
  ExpectEntries("type=y,error,color|5,1,green,blue,n", {{5, 0, 1, 0, Green, Blue, "n"}});
  ExpectEntries("1,2|type=y,error", {{1, 0, 2, 0}});  // the layout applies to every line
  ExpectEntries("3;;4;", {{3}, {4}});                 // empty entries skipped
  // An unreadable number reads as 0 but the entry and its name are kept.
  ExpectEntries("x,label|-2.5", {{0, 0, 0, 0, Brush, Pen, "label"}, {-2.5f}});
  ExpectEntries("type=Y|4", {{0}, {4}});              // the word "type" is an entry of 0
  // yerror only fills entries that already exist, so with none there is nothing.
  ExpectEntries("type=y|yerror=1", {});
}

TEST(BarSeriesEntries, YDataReplacesTheEntriesKeepingNames) {
  // The ydata list replaces the five line entries with three. The names a..c carry over by
  // position, and the errors from the lines are dropped.
  ExpectEntries("type=y,error|1,9,a|2,9,b|3,9,c|4,9,d|5,9,e|ydata=10;20;30",
                {{10, 0, 0, 0, Brush, Pen, "a"}, {20, 0, 0, 0, Brush, Pen, "b"},
                 {30, 0, 0, 0, Brush, Pen, "c"}});
  ExpectEntries("1,a|ydata=5;6", {{5, 0, 0, 0, Brush, Pen, "a"}, {6}});
  // An empty middle item is an entry of 0, and the trailing ';' adds none.
  ExpectEntries("ydata=1;;2;", {{1}, {0}, {2}});
  ExpectEntries("ydata=1;2|ydata=7", {{7}});                  // a later line replaces
  ExpectEntries("ydata=simulate;random;1;2;0", {{0}});      // no values: one entry of 0
  ExpectEntries("4|ydata=", {{4}});                           // empty: no replacement
  ExpectEntries("type=y,color|1,red|ydata=2", {{2}});         // colours back to the canvas's
}

TEST(BarSeriesEntries, SecondValuesAndErrorsFillFromTheFirstEntry) {
  // Each list fills entries from the first onward. yerror2 ";1" gives 0 to entry 1 and 1 to entry
  // 2. ydata2's fourth value has no entry to fill.
  ExpectEntries("ydata=1;2;3|ydata2=4;5;6;7|yerror=0.5|yerror2=;1",
                {{1, 4, 0.5f, 0}, {2, 5, 0, 1}, {3, 6}});
  // A later line replaces the whole list of its slot.
  ExpectEntries("ydata=1;2|whisker1=0;1|yerror=9", {{1, 0, 9}, {2}});
  Session s;
  // Only a whisker2 line switches on BoxWhisker; yerror2 does not.
  EXPECT_TRUE(ReadBarSeriesKeys(s, "whisker2=1", nullptr).BoxWhisker);
  EXPECT_FALSE(ReadBarSeriesKeys(s, "yerror2=1", nullptr).BoxWhisker);
}

TEST(BarSeriesEntries, ColourListsCycleAndNamesDoNot) {
  BarSeriesKeys keys;
  // With the trailing ';' dropped the list holds three colours, so entry i takes cycle[i % 3].
  const std::vector<tBarEntry> ten =
      EntriesOf("ydata=1;1;1;1;1;1;1;1;1;1|colors=red;green;blue;", keys);
  ASSERT_EQ(ten.size(), 10u);
  const Colour cycle[] = {Red, Green, Blue};
  for (std::size_t i = 0; i < ten.size(); ++i) {
    EXPECT_EQ(ten[i].bColor, cycle[i % 3]) << i;
    EXPECT_EQ(ten[i].pColor, cycle[i % 3]) << i;
  }
  // brushcolors and pencolors override colors on their side and cycle on their own: the brushes go
  // green, blue, green.
  ExpectEntries("ydata=1;2;3|colors=red|brushcolors=green;blue|pencolors=rgb(0,0,255)",
                {{1, 0, 0, 0, Green, Blue}, {2, 0, 0, 0, Blue, Blue}, {3, 0, 0, 0, Green, Blue}});
  // Names do not cycle: the fourth name has no entry, and the empty second name leaves entry 2
  // unnamed.
  ExpectEntries("ydata=1;2;3|names=One;;Three;Four",
                {{1, 0, 0, 0, Brush, Pen, "One"}, {2}, {3, 0, 0, 0, Brush, Pen, "Three"}});
  // A list of one empty item gives black on both sides.
  ExpectEntries("ydata=1;2|colors=;", {{1, 0, 0, 0, Black, Black}, {2, 0, 0, 0, Black, Black}});
}

TEST(BarSeriesEntries, SimulatedListsAndTheirLimit) {
  Session s;
  // A fixed seed makes the random values repeatable, so bars[2].error can be expected to be
  // nonzero.
  s.Random.seed(3);
  StringLog log;
  s.Log = &log;
  BarSeriesKeys keys;
  const std::vector<tBarEntry> bars =
      EntriesOf("ydata=simulate;random;2;4;6|yerror=simulate;random;0;1;3", keys, &s);
  ASSERT_EQ(bars.size(), 6u);
  for (const tBarEntry& e : bars) {
    EXPECT_GE(e.y, 2.0f);
    EXPECT_LE(e.y, 4.0f);
  }
  EXPECT_NE(bars[2].error, 0.0f);
  EXPECT_EQ(bars[3].error, 0.0f);
  EXPECT_TRUE(log.Lines.empty());
  // A count of 2000000000 is cut to MaxSimulatedValues, with exactly one log line starting "Limit:
  // ".
  EXPECT_EQ(EntriesOf("ydata=simulate;random;0;1;2000000000", keys, &s).size(),
            static_cast<std::size_t>(MaxSimulatedValues));
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_EQ(log.Lines[0].rfind("Limit: ", 0), 0u);
}

// The automatic range includes 0 and widens the extremes by 10%: values 10, 20, 30 give 0..33, and
// -10, 20 give -11..22.
TEST(BarSeriesScale, AutomaticAndFixed) {
  struct Case {
    const char* text;
    float min, max;
  } cases[] = {
      {"ydata=10;20;30", 0, 33},
      {"ydata=-10;20", -11, 22},
      {"ydata=5", 0, 5.5f},
      {"type=y,error|5,1", 0, 6.6f},
      {"type=y,error|-5,1", -6.6f, 0},              // the error lies away from zero
      {"ydata=8|ydata2=3|yerror=1|yerror2=2", 0, 9.9f},  // swapped: 3-2 .. 8+1
      {"ydata=3|ydata2=8|whisker1=1|whisker2=12", 0, 13.2f},
      {"ydata=3|ydata2=8|whisker1=-4|whisker2=5", -4.4f, 5.5f},
      {"yscale=2,50|ydata=100", 2, 50},              // fixed: as given
      {"yscale=3,3|ydata=0", 0, 3.3f},               // equal bounds: computed from them
  };
  for (const Case& c : cases) {
    Session s;
    const BarSeriesKeys keys = ReadBarSeriesKeys(s, c.text, nullptr);
    std::vector<tBarEntry> entries = BuildBarEntries(keys, Pen, Brush, 1);
    const BarScale scale = ScaleBarEntries(keys, entries);
    EXPECT_FLOAT_EQ(scale.Min, c.min) << c.text;
    EXPECT_FLOAT_EQ(scale.Max, c.max) << c.text;
  }
}

// The automatic scale swaps an entry so that y is the smaller value, with the errors swapped
// alongside: 8/3 with errors 1/2 becomes 3/8 with errors 2/1. A fixed yscale leaves the entry as
// read.
TEST(BarSeriesScale, SwapsOnlyUnderTheAutomaticScale) {
  Session s;
  for (const bool fixed : {false, true}) {
    const BarSeriesKeys keys =
        ReadBarSeriesKeys(s, fixed ? "yscale=0,10|ydata=8|ydata2=3|yerror=1|yerror2=2"
                                   : "ydata=8|ydata2=3|yerror=1|yerror2=2",
                          nullptr);
    std::vector<tBarEntry> entries = BuildBarEntries(keys, Pen, Brush, 1);
    // The returned scale is ignored; only the reordering of the entries is checked.
    ScaleBarEntries(keys, entries);
    EXPECT_EQ(entries[0].y, fixed ? 8.0f : 3.0f);
    EXPECT_EQ(entries[0].y2, fixed ? 3.0f : 8.0f);
    EXPECT_EQ(entries[0].error, fixed ? 1.0f : 2.0f);
    EXPECT_EQ(entries[0].error2, fixed ? 2.0f : 1.0f);
  }
}

}  // namespace
}  // namespace orbisk
