#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "model/ScriptText.h"
#include "script/BlockCollect.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

TEST_F(FeatureTest, BlocksCollectTheirLinesUpToTheClosingLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"feature=type:xyseries\nmarker.size=2\nydata=simulate;random;3;100;15\n//",
       "marker.size=2|ydata=simulate;random;3;100;15|//|"},
      // Comments are skipped, empty lines kept as empty entries.
      {"feature=type:barseries\nydata=1;2\n# note\n\n//", "ydata=1;2||//|"},
      // Trimmed at both ends, case kept, "#" only counts at the start.
      {"feature=type:connector\n  Link=A;B \t\n x#y\n#//\n// End", "Link=A;B|x#y|// End|"},
      // Without a closing line the rest of the text is the block.
      {"feature=type:barseries\nydata=1\npen.color=lime", "ydata=1|pen.color=lime|"},
      {"feature=type:barseries", ""},
      // Variables are pasted before trimming and the closing test, case kept.
      {"define=$1:Ab\ndefine=$2://\nfeature=type:barseries\n  $1;X  \n$2 end\nz=1", "Ab;X|// end|"},
      {"feature=type:legend\nTitle=Copy Number\nentry=Red,Gain\n//", "Title=Copy Number|entry=Red,Gain|//|"},
  };
  for (const auto& [lines, list] : cases) {
    Session fresh;
    ASSERT_TRUE(ParseGraph(fresh, std::string("qx-orbisk\n") + Setup + lines));
    const auto stored = Features(fresh);
    ASSERT_EQ(stored.size(), 1u) << lines;
    EXPECT_EQ(stored[0].Feature.List, list) << lines;
    EXPECT_EQ(fresh.Reader.ThePenColor, Red) << lines;  // the swallowed line did nothing
  }
}

std::vector<std::string_view> ListLines(std::string_view rest) {
  std::vector<std::string_view> lines;
  while (!rest.empty()) lines.push_back(GetListLine(rest));
  return lines;
}

// An XY series read from a text that lasts is kept where it lies when its
// lines need no change; either way its lines read, draw and are written back
// as the copy's, and the reader goes on after the same line.
TEST_F(FeatureTest, SeriesKeptWhereTheyLieReadAsTheirCopies) {
  const std::pair<const char*, bool> cases[] = {
      {"ydata=1;2\nmarker.size=2\n//\npen.color=lime\nfeature=type:arc;1,2,3", true},
      {"ydata=1;2|xdata=3;4\n\n\nline.show=false\n// end\nfeature=type:arc;1,2,3", true},
      {"ydata=1;2\n//", true},
      {"ydata=1;2\npen.color=lime\n", true},  // unclosed, to the end
      {"ydata=1;2\npen.color=lime", true},
      {"", false},
      {"  ydata=1;2\n//\nfeature=type:arc;1,2,3", false},  // trimmed in the copy
      {"ydata=1;2 \n//\nfeature=type:arc;1,2,3", false},
      {"ydata=1;2\n# note\n//\nfeature=type:arc;1,2,3", false},
      {"ydata=$1\n//\nfeature=type:arc;1,2,3", false},
  };
  for (const auto& [lines, kept] : cases) {
    const std::string text =
        std::string("qx-orbisk\ndefine=$1:5;6\n") + Setup + "feature=type:xyseries\n" + lines;
    Session copied, lasting;
    lasting.LastingText = text;
    ASSERT_TRUE(ParseGraph(copied, text));
    ASSERT_TRUE(ParseGraph(lasting, text));
    const auto a = Features(copied), b = Features(lasting);
    ASSERT_EQ(a.size(), b.size()) << lines;
    EXPECT_EQ(b[0].Feature.LastingList.data() != nullptr, kept) << lines;
    if (kept) EXPECT_TRUE(b[0].Feature.List.empty()) << lines;
    EXPECT_EQ(ListLines(ListOf(a[0].Feature)), ListLines(ListOf(b[0].Feature))) << lines;
    EXPECT_EQ(SaveScript(copied), SaveScript(lasting)) << lines;
    EXPECT_EQ(copied.Reader.ThePenColor, lasting.Reader.ThePenColor) << lines;
    EXPECT_EQ(copied.Reader.Position.Line, lasting.Reader.Position.Line) << lines;
    if (a.size() > 1) EXPECT_EQ(a[1].Feature.Source.Line, b[1].Feature.Source.Line) << lines;
  }
}

TEST(BlockCollect, ListLinesEndAtABarOrALineEnd) {
  const std::pair<const char*, std::vector<std::string_view>> cases[] = {
      {"a|b\nc\n", {"a", "b", "c"}},
      {"a||\n", {"a", "", ""}},
      {"a", {"a"}},
      {"\n", {""}},
      {"", {}},
  };
  for (const auto& [list, expected] : cases) {
    EXPECT_EQ(ListLines(list), expected) << list;
  }
  // Lines longer than a search window, either way round.
  const std::string longLine(10000, 'x');
  for (const std::string& list : {longLine + "|" + longLine + "\n|", longLine + "\n" + longLine + "|\n"}) {
    std::string_view rest = list;
    EXPECT_EQ(GetListLine(rest), longLine);
    EXPECT_EQ(GetListLine(rest), longLine);
    EXPECT_EQ(GetListLine(rest), "");
    EXPECT_TRUE(rest.empty());
  }
}

// A script of megabytes has its blocks taken ahead of the reader on a
// second core: every feature is stored with the list text and line it has
// when its block is read in a short script, whatever the block's lines hold.
TEST_F(FeatureTest, BlocksOfALongScriptAreStoredAsInAShortOne) {
  std::string series = "feature=type:xyseries\n";
  for (int k = 0; k < 9000; ++k) series += "ydata=" + std::to_string(k) + "\n";
  series += "//";
  const std::vector<std::string> blocks = {
      "feature=type:connector\nsource=1,1,2,3\ntarget=1,2,4,5\n//",
      "FEATURE=Type:Connector\n  Link=A;B \t\n x#y\n#//\n\n// End",
      "define=$1:Ab\ndefine=$2://\nfeature=type:barseries\n  $1;X  \n$2 end\nz=1\n//",
      "feature=type:connector;band:1\nsource=1,1,2,3\n//",
      "feature=type:heatmap\nPalette=Green,Black,Red\nrd1=1;2\n// end",
      "feature=type:legend\nTitle=Copy Number\nentry=Red,Gain\n//",
      "define=$1:7\nfeature=type:marker;1,2,3\nfeature=type:connector\nsource=1,1,$1,3\n//",
      "feature=type:barseries\nydata=1\npen.color=lime",  // left open: the script's end
      series,
  };
  const std::string head = std::string("qx-orbisk\n") + Setup;
  const auto lines = [](std::string_view text) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
  };
  // Each block's features read alone, their lines counted from the block's first.
  std::vector<std::vector<std::pair<std::string, std::int32_t>>> alone;
  for (const std::string& block : blocks) {
    Session fresh;
    ASSERT_TRUE(ParseGraph(fresh, head + block));
    alone.emplace_back();
    for (const Stored& f : Features(fresh))
      alone.back().emplace_back(f.Feature.List, f.Feature.Source.Line - lines(head));
  }
  const std::size_t openBlock = 7, longSeries = 8;
  std::string script = head;
  std::int32_t before = lines(head);  // lines of the script so far
  std::vector<std::pair<std::string, std::int32_t>> expected;
  const auto add = [&](std::size_t which) {
    for (const auto& [list, line] : alone[which]) expected.emplace_back(list, before + line);
    script += blocks[which] + "\n";
    before += lines(blocks[which]) + 1;
  };
  add(longSeries);
  for (std::size_t k = 0; script.size() < (3u << 20); ++k)
    if (k % blocks.size() < openBlock) add(k % blocks.size());
  add(openBlock);
  script.pop_back();
  Session whole;
  ASSERT_TRUE(ParseGraph(whole, script));
  const std::vector<Stored> stored = Features(whole);
  EXPECT_EQ(stored.size(), expected.size());
  for (std::size_t i = 0; i < std::min(stored.size(), expected.size()); ++i) {
    EXPECT_EQ(stored[i].Feature.List, expected[i].first) << "feature " << i;
    EXPECT_EQ(stored[i].Feature.Source.Line, expected[i].second) << "feature " << i;
    if (HasFailure()) break;
  }
}

TEST(BlockCollect, HeatMapLinesAreTaggedByKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"Palette=Green,Black,Red", "PAL=Green,Black,Red|"},
      {"Dim=10,4", "DIM=10,4|"},
      {"Scale=Log", "SCA=Log|"},
      {"CB=false", "CB=f|"},
      {"CellBorder=true", "CB=t|"},
      {"cellborder", "CB=|"},
      {"cbx=1", "cbx"},
      {"ColumnNames=A;B", "CN=A;B|"},
      {"cn=A", "CN=A|"},
      {"RowNames=X", "RN=X|"},
      {"rn=X", "RN=X|"},
      {"RowData3=1;2", "RD3=1;2|"},
      {"rd4=-3;-1", "RD4=-3;-1|"},
      {"ColumnData2=5=6", "CD2=5=6|"},
      {"cd=7", "CD=7|"},
      {"Legend=Expression (Log2)", "LEGEND=Expression (Log2)|"},
      {"# Palette=Red", ""},
      {"Unknown=5", "unknown"},
      {"", ""},
      {"// End Of Heatmap", "// end of heatmap"},
  };
  for (const auto& [line, added] : cases) {
    std::string list;
    const bool closed = AddHeatMapLine(list, line);
    EXPECT_EQ(list, added) << line;
    EXPECT_EQ(closed, StartsWith(line, "//")) << line;
  }
}

TEST_F(FeatureTest, HeatMapIsStoredWhereTheLineStartedAndSelectsAfterwards) {
  Read("feature=type:heatmap;band:2;segment:2;1,2,3\n Palette=Blue,White,Red\nCB=t\n"
       "RowData1=2;1\n// end of heatmap\nfeature=type:arc;4,5,6\n"
       "feature=type:barseries;band:1\nydata=1\n//\nfeature=type:segment;1,2");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 4u);
  const tIndicator& heat = stored[0].Feature;
  EXPECT_EQ(std::tie(stored[0].Band, stored[0].Seg), std::tuple(1, 1));
  EXPECT_EQ(heat.IType, ITypeHeatMap);
  EXPECT_EQ(heat.List, "PAL=Blue,White,Red|CB=t|RD1=2;1|// end of heatmap");
  EXPECT_EQ(std::tie(heat.BColor, heat.PColor, heat.A1, heat.R2), std::tuple(Red, Red, 0.0f, 0.0f));
  EXPECT_EQ(heat.Source.Line, 2);
  // Listed band by band: band 1 segment 2 (after the series' band item)
  // before band 2 segment 2, selected by the heat-map line.
  EXPECT_EQ(std::tie(stored[1].Band, stored[1].Seg), std::tuple(1, 2));
  EXPECT_EQ(stored[1].Feature.Source.Line, 11);
  EXPECT_EQ(std::tie(stored[2].Band, stored[2].Seg), std::tuple(2, 2));
  EXPECT_EQ(stored[2].Feature.IType, ITypeArc);
  EXPECT_EQ(stored[2].Feature.Source.Line, 7);
  const tIndicator& bars = stored[3].Feature;
  EXPECT_EQ(std::tie(stored[3].Band, stored[3].Seg), std::tuple(2, 2));
  EXPECT_EQ(std::tie(bars.IType, bars.BColor, bars.PColor), std::tuple(ITypeBarSeries, Blue, Red));
  EXPECT_EQ(std::tie(bars.A1, bars.A2, bars.R1, bars.R2), std::tuple(1.0f, 1.0f, 2.0f, 2.0f));
  EXPECT_EQ(bars.Source.Line, 8);
}

TEST_F(FeatureTest, BlockLinesAreSwallowedEvenWhereNothingIsStored) {
  Read("segment=segment:all\nfeature=type:xyseries\nsegment=segment:1\n//\n"
       "feature=type:arc;1,2,3");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 0u);  // the selection inside the block was data
  EXPECT_EQ(S.Reader.TheSegment, AllSelected);
}

}  // namespace
}  // namespace orbisk
