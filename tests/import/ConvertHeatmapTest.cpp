/*
 * Checks mode 201 of ConvertPastedTable, which turns a pasted table into a heat map script driven
 * by nine dialog answers. Answers takes the defaults ConversionDialogFor offers for mode 201 and
 * changes single places, and Heatmap runs the conversion with them. Expected scripts are written
 * with "\n" and passed through Crlf, but the closing "// end of heatmap" is appended afterwards
 * and so has no line end.
 */
#include <gtest/gtest.h>

#include "ConvertFixture.h"

namespace orbisk {
namespace {

// The nine answers with some replaced by place (0-based).
std::vector<std::string> Answers(std::initializer_list<std::pair<int, std::string>> changes) {
  // With an empty stored text the dialog offers its default answers, the ones
  // DefaultsGiveBandSegmentPaletteAutomaticScaleAndRows expects.
  std::vector<std::string> answers = ConversionDialogFor(201, "").Values;
  // Each place must be below the number of answers the dialog gives, nine here.
  for (const auto& [at, value] : changes) answers[at] = value;
  return answers;
}

std::string Heatmap(std::string_view pasted, const std::vector<std::string>& answers) {
  return ConvertPastedTable(201, pasted, answers);
}

TEST(HeatmapTest, DefaultsGiveBandSegmentPaletteAutomaticScaleAndRows) {
  // Cells 1 to 4 give Scale=1,4 as the lowest and highest value, and Dimension gives columns, then
  // rows.
  EXPECT_EQ(Heatmap("1\t2\r\n3\t4\r\n", Answers({})),
            Crlf("Band=Band:1\nSegment=Segment:1\nFeature=Type:heatmap\n"
                 "Palette=green,black,rgb(255,0,0)\nScale=1,4\nDimension=2,2\n"
                 "RowData1=1;2\nRowData2=3;4\n") +
                "// end of heatmap");
}

TEST(HeatmapTest, CellBorderNamesAndGivenScale) {
  // With names on, the first line gives the column names and each row's first field its row name;
  // "corner" is dropped and the empty line is skipped, leaving a 3 by 2 grid.
  const std::string pasted = "corner\tc1\tc2\tc3\nr1\t1\t2\t3\n\nr2\t-4\t5\t6\n";
  // Place 0 "B7" is written lowercase, and the empty place 1 drops the Segment line. Place 2 "Yes"
  // gives Cellborder, and here also the pen lines from places 3 and 4. The empty place 5 gives the
  // palette Green,Black,Red, and place 6 fixes the scale.
  const auto answers = Answers({{0, "B7"}, {1, ""}, {2, "Yes"}, {3, "2"}, {4, "red"},
                                {5, ""}, {6, "-3,3"}, {7, "y"}, {8, "yes"}});
  EXPECT_EQ(Heatmap(pasted, answers),
            Crlf("Band=Band:b7\nFeature=Type:heatmap\npen.color=red\npen.width=2\n"
                 "ColumnNames=c1;c2;c3;\nPalette=Green,Black,Red\nCellborder=Yes\nScale=-3,3\n"
                 "Dimension=3,2\nRowNames=r1;r2;\nRowData1=1;2;3\nRowData2=-4;5;6\n") +
                "// end of heatmap");
}

TEST(HeatmapTest, AnswersCountAsYesOnlyWhenTheyBeginWithY) {
  // Neither "okay" nor "ny" begins with y, so no border, pen or names are written.
  const std::string script = Heatmap("1\n", Answers({{2, "okay"}, {3, ""}, {7, "ny"}}));
  EXPECT_EQ(script.find("pen."), std::string::npos);
  EXPECT_EQ(script.find("Cellborder"), std::string::npos);
  EXPECT_EQ(script.find("ColumnNames"), std::string::npos);
  // A border answer of "y" is written as given, and with an empty width and colour no pen lines
  // appear.
  const std::string bordered = Heatmap("1\n", Answers({{2, "y"}, {3, ""}, {4, ""}}));
  EXPECT_EQ(bordered.find("pen."), std::string::npos);
  EXPECT_NE(bordered.find("Cellborder=y\r\n"), std::string::npos);
}

TEST(HeatmapTest, AutomaticScaleReadsFieldsLenientlyAndWritesAPoint) {
  // "2x" counts as 2, "abc" as 0; the last row's field count is kept.
  EXPECT_NE(Heatmap("2x\tabc\t0.1\n0.5\n", Answers({})).find("Scale=0,2\r\nDimension=1,2\r\n"),
            std::string::npos);
  // Values pass through float, so 0.1 comes out as 0.100000001490116; the lowest value is written
  // first.
  EXPECT_NE(Heatmap("0.1\t-2.5e3\n", Answers({})).find("Scale=-2500,0.100000001490116\r\n"),
            std::string::npos);
  // Very large and very small limits are written with an E exponent.
  EXPECT_NE(Heatmap("1e20\t1e-7\n", Answers({})).find("Scale=1.0000000116861E-7,1.00000002004088E20\r\n"),
            std::string::npos);
}

TEST(HeatmapTest, NoDataRowsGiveOneEmptyCellAndAComment) {
  // Empty text, blank lines alone and a lone CR LF all count as no data rows. The automatic scale
  // then becomes -1,1, and the cleared places 0 and 1 drop the Band and Segment lines.
  for (const char* pasted : {"", "\n\n", "\r\n"}) {
    EXPECT_EQ(Heatmap(pasted, Answers({{0, ""}, {1, ""}})),
              Crlf("# the pasted table holds no data rows: one empty cell\nFeature=Type:heatmap\n"
                   "Palette=green,black,rgb(255,0,0)\nScale=-1,1\nDimension=1,1\n") +
                  "// end of heatmap");
  }
  // A header line alone, with names on, also leaves one empty cell but keeps the given scale.
  EXPECT_NE(Heatmap("a\tb\n", Answers({{7, "yes"}, {6, "0,9"}})).find("Scale=0,9\r\nDimension=1,1\r\n"),
            std::string::npos);
}

TEST(HeatmapParameterTest, AnswersAreKeptAndRestored) {
  const std::vector<std::string> answers = {"2", "3", "yes", "1", "navy", "a,b,c", "0,5", "no", "no"};
  // Each answer is followed by '|', the last one included.
  const std::string parameter = HeatmapParameter(answers);
  EXPECT_EQ(parameter, "2|3|yes|1|navy|a,b,c|0,5|no|no|");
  EXPECT_EQ(ConversionDialogFor(201, parameter).Values, answers);
  // A shorter stored text leaves the rest empty, not at the defaults.
  EXPECT_EQ(ConversionDialogFor(201, "7|").Values,
            (std::vector<std::string>{"7", "", "", "", "", "", "", "", ""}));
}

TEST(HeatmapTest, RowsOfAMillionFields) {
  // Each row ends in a tab, yet Dimension gives 1000000 columns: the empty field after the last
  // tab is not counted.
  std::string row;
  for (int i = 0; i < 1000000; ++i) row += "1\t";
  const std::string script = Heatmap(row + "\n" + row, Answers({}));
  EXPECT_NE(script.find("Dimension=1000000,2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace orbisk
