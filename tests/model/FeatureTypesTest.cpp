// The feature type table: lookups by code and word, the block test, the
// marker symbol text, and the glossary's table of fields held to the rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/FeatureFields.h"
#include "model/FeatureTypes.h"

namespace orbisk {
namespace {

TEST(FeatureTypes, RowsAreFoundByCodeAndByWord) {
  std::int32_t previous = -2147483647 - 1;
  for (const FeatureType& t : FeatureTypes()) {
    EXPECT_LT(previous, t.Code) << t.Name << ": codes must ascend";
    previous = t.Code;
    EXPECT_EQ(FindFeatureType(t.Code), &t) << t.Name;
    if (!t.Word.empty()) EXPECT_EQ(FindFeatureWord(t.Word), &t) << t.Name;
  }
  for (std::int32_t code : {-2, 0, previous + 1, -2147483647 - 1, 2147483647})
    EXPECT_EQ(FindFeatureType(code), nullptr) << code;
  // Words compare exactly; the copy request has none.
  for (std::string_view word : {"", "Marker", "marker ", "mark", "copy request"})
    EXPECT_EQ(FindFeatureWord(word), nullptr) << word;
}

// Of the codes up to the connector's (later types say for themselves).
TEST(FeatureTypes, BlocksAreTheDataTracks) {
  for (std::int32_t code = -2; code <= ITypeConnector; ++code) {
    const bool track = code == ITypeHeatMap || code == ITypeBarSeries ||
                       code == ITypeXYSeries || code == ITypeConnector;
    EXPECT_EQ(IsBlockType(code), track) << code;
  }
}

TEST(FeatureTypes, MarkerSymbolsReadOnlyTheirOwnText) {
  for (std::int32_t n = 1; n <= 5; ++n) {
    const MarkerSymbol symbol = static_cast<MarkerSymbol>(n);
    EXPECT_EQ(MarkerSymbolText(symbol), std::to_string(n));
    EXPECT_EQ(MarkerSymbolOf(MarkerSymbolText(symbol)), symbol);
  }
  for (std::string_view list : {"", "0", "6", " 1", "1 ", "01", "11", "x"})
    EXPECT_EQ(MarkerSymbolOf(list), MarkerSymbol::None) << list;
}

// A row of the glossary's field table: "| `word` (code) | A1 | ... |", "|"
// in a text written "\|".
std::string GlossaryLine(const FeatureType& t) {
  std::string line = "| ";
  line += t.Word.empty() ? std::string(t.Name) : "`" + std::string(t.Word) + "`";
  line += " (" + std::to_string(t.Code) + ")";
  for (std::string_view text : {t.Fields.A1, t.Fields.A2, t.Fields.R1, t.Fields.R2, t.Fields.List}) {
    line += " | ";
    for (char c : text) line += c == '|' ? std::string("\\|") : std::string(1, c);
  }
  return line + " |";
}

TEST(FeatureTypes, GlossaryListsTheFieldsOfEveryRow) {
  std::ifstream file(ORBISK_SOURCE_DIR "/docs/glossary.md");
  ASSERT_TRUE(file) << "docs/glossary.md";
  std::stringstream text;
  text << file.rdbuf();
  const std::string glossary = text.str();
  for (const FeatureType& t : FeatureTypes()) {
    const std::string line = GlossaryLine(t);
    EXPECT_NE(glossary.find(line + "\n"), std::string::npos) << "missing:\n" << line;
  }
}

}  // namespace
}  // namespace orbisk
