// "graph.textcase=keep": texts keep the case they were typed in, while keys,
// colour words and numbers are read as before.
#include "FeatureFixture.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

struct TextCase {
  const char* Lines;
  const char* Text;  // the text of the last stored text feature
};

TEST_F(FeatureTest, TextsKeepTheirCaseOnlyWhenAsked) {
  const TextCase cases[] = {
      {"feature=type:text;1,2,BRCA1 Gene", "brca1 gene"},
      {"graph.textcase=keep\nfeature=type:text;1,2,BRCA1 Gene", "BRCA1 Gene"},
      {"GRAPH.TextCase=KEEP\nFEATURE=Type:Text;Data:1,2,TP53", "TP53"},
      {"graph.textcase=keep\nfeature=type:text;1,2,Time: 12", "Time"},
      {"graph.textcase=keep\nfeature=type:text;,,Mixed", "Mixed"},
      // Pasted variables keep their case too.
      {"graph.textcase=keep\nDEFINE=$1:Chr1\nfeature=type:text;1,2,$1 (Human)", "Chr1 (Human)"},
      {"DEFINE=$1:Chr1\nfeature=type:text;1,2,$1", "chr1"},
      // Any other value is the default.
      {"graph.textcase=keep\ngraph.textcase=lower\nfeature=type:text;1,2,ABC", "abc"},
      // Keys reach the segment's features through a band key as before.
      {"graph.textcase=keep\nband.feature=type:text;1,2,Via Band", "Via Band"},
  };
  for (const auto& c : cases) {
    Session fresh;
    ParseGraph(fresh, std::string("qx-orbisk\n") + Setup + c.Lines);
    const auto stored = Features(fresh);
    ASSERT_FALSE(stored.empty()) << c.Lines;
    std::string_view list = stored.back().Feature.List;
    EXPECT_EQ(list.substr(list.find('|') + 1), c.Text) << c.Lines;
  }
}

TEST_F(FeatureTest, KeptCaseLeavesKeysAndColoursAsTheyWere) {
  Read("graph.textcase=keep\nPen.Color=Red\nBRUSH.COLOR=rgb(0,0,255)\n"
       "font=Color:Navy;Face:Arial\nFeature=Type:Arc;1,2,3\nfeature=type:text;1,2,Label");
  EXPECT_TRUE(S.Graph.KeepTextCase);
  EXPECT_EQ(S.Reader.ThePenColor, Red);
  EXPECT_EQ(S.Reader.TheBrushColor, Blue);
  EXPECT_EQ(S.Reader.TheFont.Face, "arial");
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Feature.IType, ITypeArc);
  EXPECT_EQ(stored[1].Feature.List, "F:arial;S:;C:navy;O:;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;|Label");
}

TEST_F(FeatureTest, KeptCaseIsWrittenAndReadBack) {
  Read("graph.textcase=keep\nfeature=type:text;1,2,Gene X");
  const std::string text = SaveScript(S);
  EXPECT_NE(text.find("graph.datarange=0,100\r\ngraph.textcase=keep\r\n\r\n"), std::string::npos);
  Session again;
  ASSERT_TRUE(ParseGraph(again, text));
  const auto stored = Features(again);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NE(stored[0].Feature.List.find("|Gene X"), std::string::npos);

  Session plain;
  ParseGraph(plain, "qx-orbisk\ngraph.bandnum=1");
  EXPECT_EQ(SaveScript(plain).find("textcase"), std::string::npos);
}

}  // namespace
}  // namespace orbisk
