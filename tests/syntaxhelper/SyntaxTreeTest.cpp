/*
 * Checks the syntax helper's flat list of 63 entries, whose Level fields form an outline, and
 * InsertionFor, which maps an entry's text to the text to insert into a script. Heading entries
 * and the empty entry give nothing, and the demonstration script is the only case here that goes
 * to the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "syntaxhelper/SyntaxTree.h"

namespace orbisk {
namespace {

TEST(SyntaxTree, EntriesInOrderWithTheirLevels) {
  std::span<const SyntaxEntry> entries = SyntaxTreeEntries();
  ASSERT_EQ(entries.size(), 63u);
  std::string outline;
  for (const SyntaxEntry& e : entries) {
    // Only headings and non-empty first-level entries go into the outline. Deeper entries and
    // empty ones are checked through their indices below.
    if (e.Level == 0 || (e.Level == 1 && !e.Text.empty())) {
      outline += std::to_string(e.Level) + ":" + std::string(e.Text) + "|";
    }
  }
  EXPECT_EQ(outline,
            "0:graph:|0:band|0:segment|0:feature:|1:lines|1:xyseries|1:barseries|1:legend|"
            "0:colors:|1:pen.color=rgba(255,0,0,128)|1:brush.color=rgba(0,0,255,128)|"
            "0:axes and texts:|1:segment.ticks=1000000,5000000|1:segment.relativeticks=5,25|"
            "1:segment.ticklabels=1000000, Mb|1:segment.grid=4|1:graph.textcase=keep|0:|");
  EXPECT_EQ(entries[5].Text, "radius");
  EXPECT_EQ(entries[29].Text, "Demo: xyseries graph");
  EXPECT_EQ(entries[40].Text, "pencolors=red;green;blue;");
  // The level never jumps by more than one going down.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Each entry is at most one level deeper than the entry before it, so every nested entry has a
    // parent.
    EXPECT_LE(entries[i].Level, entries[i - 1].Level + 1) << i;
  }
}

TEST(SyntaxTree, InsertionByEntry) {
  // Entries ending in ':' and the empty entry are headings and insert nothing. Feature types
  // insert a template closed by a "//" line, while other entries insert their own text exactly as
  // written.
  const struct {
    const char* Entry;
    const char* Text;  // nullptr: nothing
  } cases[] = {
      {"graph:", nullptr},
      {"feature:", nullptr},
      {"", nullptr},
      {"radius", "feature=type:radius;x,y1,y2\n\n//\n"},
      {"arc", "feature=type:arc;x1,x2,y1\n\n//\n"},
      {"line", "feature=type:line;x1,x2,y1,y2\n\n//\n"},
      {"xyseries", "feature=type:xyseries\n\n//\n"},
      {"barseries", "feature=type:barseries\n\n//\n"},
      {"legend", "feature=type:legend\ntitle=\nplace=topright\n//\n"},
      {"band", "band"},
      {"-", "-"},
      {"marker.size=5", "marker.size=5"},
      {"colors:", nullptr},
      {"brush.color=rgba(0,0,255,128)", "brush.color=rgba(0,0,255,128)"},
      {"Radius", "Radius"},  // the choice is case-sensitive
  };
  for (const auto& c : cases) {
    std::optional<SyntaxInsertion> insertion = InsertionFor(c.Entry);
    ASSERT_EQ(insertion.has_value(), c.Text != nullptr) << c.Entry;
    if (!insertion) continue;
    EXPECT_EQ(insertion->Text, c.Text);
    // None of these cases goes to the top of the script.
    EXPECT_FALSE(insertion->AtTop);
  }
}

TEST(SyntaxTree, DemonstrationGoesToTheTop) {
  std::optional<SyntaxInsertion> demo = InsertionFor("Demo: xyseries graph");
  ASSERT_TRUE(demo);
  EXPECT_TRUE(demo->AtTop);
  EXPECT_EQ(demo->Text.substr(0, 17), "QX-Orbisk_v1.00a\n");
  EXPECT_NE(demo->Text.find("\nsegment.arc=0,100\n\nfeatures=Type:xyseries;\n"), std::string::npos);
  EXPECT_EQ(demo->Text.substr(demo->Text.size() - 10), "\n//\nexit\n\n");
  // The demonstration text is 34 lines long.
  EXPECT_EQ(std::count(demo->Text.begin(), demo->Text.end(), '\n'), 34);
}

}  // namespace
}  // namespace orbisk
