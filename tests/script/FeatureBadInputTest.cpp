// Hostile sizes in feature and font lines: each works in time linear in its
// size (a quadratic step would make these tests run for hours).
#include "FeatureFixture.h"
#include "script/FontLine.h"

namespace orbisk {
namespace {

TEST_F(FeatureTest, AMillionLineBlockWithoutItsClosingLineTakesTheRest) {
  std::string script = "feature=type:barseries\n";
  for (int i = 0; i < 1000000; ++i) script += "y=1\n";
  Read(script);
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Feature.List.size(), 4000000u);
  EXPECT_EQ(S.Reader.Position.Line, 1000002);
}

TEST_F(FeatureTest, TenMillionCharacterLinesAreReadWhole) {
  const std::string points = [] {
    std::string p;
    while (p.size() < 10000000) p += "1,2;";
    return p;
  }();
  const std::string words(10000000, 'w');
  Read("feature=type:line;" + points + "\nfeature=type:text;1,2," + words +
       "\nfont=face:" + std::string(5000000, 't') + "true" + "\nfeature=type:barseries\n" + words + "\n//");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].Feature.List, points);
  EXPECT_EQ(stored[1].Feature.List, "|" + words);
  EXPECT_EQ(stored[2].Feature.List.size(), words.size() + 4);
  EXPECT_EQ(S.Reader.TheFont.Face.size(), 5000004u);
  EXPECT_TRUE(StartsWith(S.Reader.TheFont.text.substr(5000001), "tT;"));
}

// Blocks closed by a pasted "//" in a long script keep no more memory than
// their lines need.
TEST_F(FeatureTest, BlocksClosedByAPastedLineKeepOnlyTheirSize) {
  std::string script = "define=$1://\n";
  for (int i = 0; i < 200; ++i) script += "feature=type:barseries\ny=1\n$1\n";
  script += std::string(1000000, '#') + "\n";
  Read(script);
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 200u);
  for (const auto& f : stored) {
    EXPECT_EQ(f.Feature.List, "y=1|//|");
    EXPECT_LT(f.Feature.List.capacity(), 10000u);
  }
}

// Sizes are kept as the text the script gives; the canvas limits what it draws.
TEST_F(FeatureTest, ExtremeFontSizesAreKeptAsText) {
  for (const char* size : {"1000000000", "-5", "1e30", "x"}) {
    Read(std::string("font=size:") + size + "\nfeature=type:text;1,2,t");
    const std::string list = Features().back().Feature.List;
    EXPECT_TRUE(StartsWith(list, std::string("F:;S:") + size + ";")) << list;
    EXPECT_TRUE(StartsWith(FeatureFont2Font(list.substr(0, list.find('|'))),
                           std::string("font=face:;size:") + size + ";"))
        << size;
  }
}

}  // namespace
}  // namespace orbisk
