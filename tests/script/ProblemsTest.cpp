// Problems the reader records: each kind from a small script, with its line;
// recording them never changes the model.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/IncludeSource.h"
#include "script/ReaderFixture.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

// Two bands of two segments, band 1 and segment 1 selected; lines 2 to 5.
constexpr const char* Layout =
    "graph.bandnum=2\nband=band:all\nband.segmentnumber=2\nband=band:1\nsegment=segment:1\n";

// Reads scripts with a ProblemList attached and prints what it kept as "s.txt:LINE: text" lines,
// so each expectation covers the whole report.
class ProblemsTest : public ReaderTest {
 protected:
  // Without this pointer the reader records nothing, so a test that replaces S must set it again.
  ProblemsTest() { S.Problems = &Problems; }

  // Reads the layout and then `body` (its first line is line 7).
  void ReadAfterLayout(const std::string& body) { Read(std::string(Layout) + body); }

  // Formats every kept problem as if the script were called s.txt, one per line, so an empty
  // string means no problem was kept.
  std::string Lines() const {
    std::string all;
    for (const Problem& p : Problems.Items())
      all += FormatProblem(Problems, p, "s.txt") + "\n";
    return all;
  }

  ProblemList Problems;
};

TEST_F(ProblemsTest, EachKindOfProblemNamesItsLine) {
  struct Case {
    std::string Body;
    std::string Expected;  // the one problem line
  };
  // Each body yields exactly one problem. Slips in keys, font items, feature types and colour
  // names get a suggestion. An out-of-range rgb part is still read, so 300 shows as 44, which is
  // 300 − 256. A number with trailing text keeps its leading digits, so 12px is 12 and 1,5 is 1. A
  // band or segment number that is too large selects the last one.
  const Case cases[] = {
      {"segmnet.color=red", "s.txt:7: unknown key \"segmnet.color\": did you mean segment.color?"},
      {"graph.widht=800", "s.txt:7: unknown key \"graph.widht\": did you mean graph.width?"},
      {"band.colour=red", "s.txt:7: unknown key \"band.colour\": did you mean band.color?"},
      {"zzzz=1", "s.txt:7: unknown key \"zzzz\""},
      {"segment.brush.penwidth=3",
       "s.txt:7: segment.brush.penwidth is written by \"Save graph as\" but not read: the pen "
       "width current when the bands and segments are made is used"},
      {"font=face:arial;sise:12", "s.txt:7: unknown font key \"sise\": did you mean size?"},
      {"font=size:12px", "s.txt:7: number \"12px\" was only partly read: taken as 12"},
      {"pen.color=gren", "s.txt:7: colour \"gren\" is not known, black is used: did you mean green?"},
      {"segment.color=rgb(300,0,0)",
       "s.txt:7: colour \"rgb(300,0,0)\" is not rgb(R,G,B) with R, G and B from 0 to 255: read as "
       "rgb(44,0,0)"},
      {"brush.color=rgb(1,2,3);", "s.txt:7: colour \"rgb(1,2,3);\": the text after \")\" is ignored"},
      {"brush.color=rgba(1,2,3)",
       "s.txt:7: colour \"rgba(1,2,3)\" is not rgba(R,G,B,A) with R, G, B and A from 0 to 255: "
       "read as rgba(1,2,3,0)"},
      {"pen.color=rgba(1,2,3,256)",
       "s.txt:7: colour \"rgba(1,2,3,256)\" is not rgba(R,G,B,A) with R, G, B and A from 0 to 255: "
       "read as rgba(1,2,3,0)"},
      {"pen.color=rgba(1,2,3,4)x", "s.txt:7: colour \"rgba(1,2,3,4)x\": the text after \")\" is ignored"},
      {"graph.inborder=1,5", "s.txt:7: number \"1,5\" was only partly read: taken as 1"},
      {"segment.radiusdatarange=0,12px", "s.txt:7: number \"12px\" was only partly read: taken as 12"},
      {"feature=type:segment;data:10,20x", "s.txt:7: number \"20x\" was only partly read: taken as 20"},
      {"feature=type:sgement", "s.txt:7: unknown feature type \"sgement\": did you mean segment?"},
      {"feature=type:marker;symbol:star;data:1,2",
       "s.txt:7: unknown marker symbol \"star\""},
      {"feature=type:marker;colr:red",
       "s.txt:7: unknown feature item \"colr\" (read as data)"},
      {"feature=type:segment;band:5;data:1,2",
       "s.txt:7: feature not stored: band 5 does not exist (the graph has 2 bands)"},
      {"feature=type:segment;segment:7;data:1,2",
       "s.txt:7: feature not stored: segment 7 does not exist in band 1 (it has 2 segments)"},
      {"feature=type:arc;band:0;data:1,2,3", "s.txt:7: feature not stored: no band is selected"},
      {"band=3", "s.txt:7: \"band=3\" selects nothing: write band=band:N or band=band:all"},
      {"band=band:9",
       "s.txt:7: band 9 does not exist (the graph has 2 bands): band 2 is selected"},
      {"segment=segment:5",
       "s.txt:7: segment 5 does not exist in band 1 (it has 2 segments): segment 2 is selected"},
      {"feature=type:text;band:4\nsegment.color=red",
       "s.txt:8: \"segment.color\" changes nothing: band 4 does not exist (the graph has 2 bands)"},
      {"segment.copysegment=1,1,2,9",
       "s.txt:7: \"segment.copysegment\" changes nothing: segment 9 does not exist in band 2 (it "
       "has 2 segments)"},
      {"feature=type:barseries\nydata=1;2\n",
       "s.txt:7: the block has no closing \"//\" line: it took the rest of the script"},
      {"goto=later\npen.color=red", "s.txt:7: goto: no \"label=\" line with \"later\" follows: the "
                                    "rest of the script was skipped"},
      {"//", "s.txt:7: \"//\" closes no block here"},
  };
  // A fresh Session for each case keeps one body's bands, selection and current pen from reaching
  // the next. It replaces the session whose Problems pointer the constructor set, so the pointer
  // is set again and the list is cleared.
  for (const Case& c : cases) {
    Session fresh;
    S = std::move(fresh);
    S.Problems = &Problems;
    Problems.Clear();
    ReadAfterLayout(c.Body);
    EXPECT_EQ(Lines(), c.Expected + "\n") << c.Body;
  }
}

TEST_F(ProblemsTest, FeatureItemsSuggestKnownItems) {
  // "colr" is near no item; "segmnet" is.
  ReadAfterLayout("feature=type:segment;segmnet:1;data:1,2");
  // An item near a known name gets a suggestion and is still read as data, like any other unknown
  // item.
  EXPECT_EQ(Lines(),
            "s.txt:7: unknown feature item \"segmnet\": did you mean segment? (read as data)\n");
}

TEST_F(ProblemsTest, ACleanScriptHasNone) {
  // Every line here is meant as written: empty font values, a goto whose label follows (so zzz=1
  // is skipped, not reported), a closed heatmap block and a push and pop of variables must record
  // nothing.
  ReadAfterLayout(
      "# every kind of line, written as meant\n"
      "define=$1:red\npen.color=$1\nbrush.color=rgb(1, 2, 3)\npen.width=2.5\n"
      "band.pen.color=rgba(1,2,3,4)\nbrush.color=rgba(10, 20, 30, 0)\n"
      "graph.datarange=0,1000\nband.color=navy\nsegment.colorgradient=rgb(0,0,0),rgb(255,255,255)\n"
      "segment.angledatarange=0,100\nfont=face:arial;size:12;color:red;bold\n"
      "font=face:arial;size:9;color:;orientation:;bold:false;bgcolor:;outcolor:;outlinewidth:;\n"
      "feature=type:segment;data:10,20;30,40,50,60\nfeature=type:marker;symbol:tri;data:5,5,3\n"
      "feature=type:line;data:1,2;3,4\nfeature=type:text;10,20,hello, world\n"
      "feature=type:arc;,,\nfeature=type:radius;50\nfeature.markersize=4\n"
      "feature=type:heatmap\nDim=2,2\nRD1=1;2\n//\ngoto=end\nzzz=1\nlabel=end\n"
      "variables.push\nvariables.pop\nsegment=segment:all\nsegment.color=red\n");
  EXPECT_EQ(Lines(), "");
}

// A host serving include texts from memory.
class MemoryIncludes final : public IncludeSource {
 public:
  // The size argument is ignored, and at() throws for a path not in Files, so a test must list
  // every file it includes.
  bool Load(const std::string& path, std::size_t, std::string& bytes, std::string&) override {
    bytes = Files.at(path);
    return true;
  }
  std::map<std::string, std::string> Files;
};

TEST_F(ProblemsTest, AnIncludedLineNamesItsFileAndLeadsBackToTheIncLine) {
  MemoryIncludes files;
  files.Files["parts.txt"] = "pen.color=red\npen.colr=red\n";
  S.Includes = &files;
  ReadAfterLayout("pen.color=blue\ninc=parts.txt\nzzz=1");
  ASSERT_EQ(Lines(),
            "parts.txt:2: unknown key \"pen.colr\": did you mean pen.color?\n"
            "s.txt:9: unknown key \"zzz\"\n");
  EXPECT_EQ(Problems.InScript(Problems.Items()[0].Where).Line, 8);
  EXPECT_EQ(Problems.InScript(Problems.Items()[0].Where).Text, 0);
}

TEST_F(ProblemsTest, RecordingChangesNothingInTheModel) {
  // The header is part of the text here because ParseGraph is called directly, not through Read.
  const std::string script = std::string("QX-Orbisk_v1.00a\n") + Layout +
                             "segmnet.color=red\npen.color=gren\nfeature=type:segment;data:1,2x\n"
                             "feature=type:marker;band:7;data:1,1\nsegment.radius=5,12px\n"
                             "font=sise:3;size:4q\nfeature=type:xyseries\nydata=1;2\n";
  Session plain, noted;
  ProblemList list;
  noted.Problems = &list;
  ASSERT_TRUE(ParseGraph(plain, script));
  ASSERT_TRUE(ParseGraph(noted, script));
  // At least six of the slips must be recorded for the comparison to mean anything; equal saved
  // texts then show that recording left both models alike.
  EXPECT_GE(list.Items().size(), 6u);
  EXPECT_EQ(SaveScript(noted), SaveScript(plain));
}

TEST_F(ProblemsTest, AFloodIsCountedNotKept) {
  std::string body;
  // Five more identical unknown keys than MaxKept: the list stops at MaxKept and only counts the
  // rest.
  for (std::size_t i = 0; i < ProblemList::MaxKept + 5; ++i) body += "zzz=1\n";
  ReadAfterLayout(body);
  EXPECT_EQ(Problems.Items().size(), ProblemList::MaxKept);
  EXPECT_EQ(Problems.Dropped(), 5);
}

TEST(NearestWord, FindsSlipsOnly) {
  const std::vector<std::string_view> known = {"segment.color", "segment.arc", "size"};
  EXPECT_EQ(NearestWord("segmnet.color", known), "segment.color");  // two letters swapped
  EXPECT_EQ(NearestWord("segment.colors", known), "segment.color");
  EXPECT_EQ(NearestWord("sze", known), "size");
  // Appending "gradient" is too many edits to count as a slip, so nothing is suggested.
  EXPECT_EQ(NearestWord("segment.colorgradient", known), "");
  EXPECT_EQ(NearestWord("size", known), "");  // a known word is no slip
}

}  // namespace
}  // namespace orbisk
