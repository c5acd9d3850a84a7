/*
 * Tests the bar-series conversion of pasted data through the Convert fixture. Modes 10 to 13
 * select the statistic, and expected scripts are built from a fixed banner, a colours line and the
 * statistic lines, with CRLF line ends. The answers ask, in order, for names, segment IDs and
 * colours.
 */
#include <gtest/gtest.h>

#include "ConvertFixture.h"

namespace orbisk {
namespace {

const std::string Banner = "#\n# bar series computed from pasted data ############################\n#\n";

// Wraps the statistic lines in the banner and the default colour list, then applies Crlf so the
// text matches Convert's output.
std::string Bars(std::string_view body) {
  return Crlf(Banner + "feature=type:barseries\ncolors=maroon;green;blue;red;lime;aqua\n" +
              std::string(body) + "//\n#\n");
}

struct BarCase {
  const char* Name;
  int Mode;
  std::string Pasted;
  std::string Lines;  // the statistic lines
};

class BarStatisticsTest : public testing::TestWithParam<BarCase> {};

TEST_P(BarStatisticsTest, OneBarPerColumn) {
  const BarCase& c = GetParam();
  EXPECT_EQ(Convert(c.Mode, c.Pasted), Bars(c.Lines));
}

// Worked numbers: 2, 4, 6, 8 give mean 5 and sample sd sqrt(20/3) = 2.58199, so sem 1.29099. In
// InvalidFieldsSkipped only 3, " 5" and -1e0 are read, giving mean 7/3 = 2.33333. In MedianMad the
// second column 4, 1, 3, 2 has median 2.5, and its deviations 1.5, 1.5, 0.5, 0.5 have median 1.
INSTANTIATE_TEST_SUITE_P(
    Columns, BarStatisticsTest,
    testing::Values(
        BarCase{"MeanSdevSingleValue", 10, "4\r\n", "ydata=4.00000;\nyerror=4.00000;\n"},
        BarCase{"MeanSem", 11, "2\r\n4\r\n6\r\n8\r\n", "ydata=5.00000;\nyerror=1.29099;\n"},
        BarCase{"MeanSdevTwoColumns", 10, "2\t1\n4\t1\n6\t1\n8\t1\n",
                "ydata=5.00000;1.00000;\nyerror=2.58199;0.00000;\n"},
        // The decimal comma, text, a trailing blank and an empty field are no numbers.
        BarCase{"InvalidFieldsSkipped", 10, "1,5\n3\nabc\n 5\n7 \n\n-1e0\n",
                "ydata=2.33333;\nyerror=3.05505;\n"},
        BarCase{"MedianMad", 12, "1\t4\n2\t1\n9\t3\n\t2\n", "ydata=2.00000;2.50000;\nyerror=1.00000;1.00000;\n"},
        BarCase{"BoxWhisker", 13, "10\n3\n7\n1\n9\n5\n2\n8\n4\n6\n",
                "ydata=2.00000;\nydata2=8.00000;\nWhisker1=1.00000;\nWhisker2=9.00000;\n"}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.Name); });

TEST(BarStatisticsTest, NamesAndSegmentIDs) {
  // Rows group by the ID column: segment 1 has rows (1, 2) and (3, 4), giving means 2 and 3 and sd
  // sqrt(2) = 1.41421. Segment 2 has one row, whose values are also written as its errors. The row
  // with ID 77 gives no block.
  const std::string pasted = "ID\tA\tB\r\n2\t5\t6\r\n1\t1\t2\r\n1\t3\t4\r\n77\t9\t9\r\n";
  EXPECT_EQ(Convert(10, pasted, {"yes", "Y", ""}),
            Crlf(Banner +
                 "Segment=segment:1\nfeature=type:barseries\nnames=A;B\n"
                 "ydata=2.00000;3.00000;\nyerror=1.41421;1.41421;\n//\n#\n"
                 "Segment=segment:2\nfeature=type:barseries\nnames=A;B\n"
                 "ydata=5.00000;6.00000;\nyerror=5.00000;6.00000;\n//\n#\n"));
}

TEST(BarStatisticsTest, AnswersCountAsYesWhenTheyHoldAY) {
  const std::string pasted = "a\tb\n1\t2\n";
  // "okay" holds a y; without names the header line is data, and its column
  // holds no number only in the first line.
  EXPECT_NE(Convert(10, pasted, {"okay"}).find("names=a;b\r\n"), std::string::npos);
  EXPECT_EQ(Convert(10, pasted, {"no"}).find("names="), std::string::npos);
  // With segment numbers but no names the header line reads as segment 0.
  const std::string noNames = Convert(10, "seg\tA\n1\t3\n", {"n", "Yes"});
  EXPECT_EQ(noNames.find("A"), std::string::npos);
  EXPECT_NE(noNames.find("ydata=3.00000;"), std::string::npos);
}

TEST(BarStatisticsTest, ColumnWithoutNumberIsWrittenAsZeroWithAComment) {
  // Column 1 holds only "x" and "y", so its bar and error are 0. Column 2 holds 1 and 3, giving
  // mean 2 and sem sqrt(2)/sqrt(2) = 1.
  EXPECT_EQ(Convert(11, "x\t1\ny\t3\n", {"no", "no", "red"}),
            Crlf(Banner + "# column 1 holds no number: its bar is written as 0\n"
                          "feature=type:barseries\ncolors=red\n"
                          "ydata=0.00000;2.00000;\nyerror=0.00000;1.00000;\n//\n#\n"));
  // Even empty input yields one column, written as zeros.
  EXPECT_EQ(Convert(13, ""),
            Crlf(Banner + "# column 1 holds no number: its bar is written as 0\n"
                          "feature=type:barseries\ncolors=maroon;green;blue;red;lime;aqua\n"
                          "ydata=0.00000;\nydata2=0.00000;\nWhisker1=0.00000;\nWhisker2=0.00000;\n//\n#\n"));
  EXPECT_NE(Convert(12, "4\t\n4\tz\n", {"", "yes"}).find("# column 1 of segment 4 holds no number"),
            std::string::npos);
}

TEST(BarStatisticsTest, ColourAnswerBecomesTheBarSeriesList) {
  // Commas become semicolons and the blank after them stays, as " red" shows; an answer already
  // using semicolons passes unchanged.
  EXPECT_NE(Convert(10, "1\n", {"", "", "rgb(1,2,3),navy, red"}).find("\r\ncolors=rgb(1,2,3);navy; red\r\n"),
            std::string::npos);
  EXPECT_NE(Convert(10, "1\n", {"", "", "a;b"}).find("\r\ncolors=a;b\r\n"), std::string::npos);
}

TEST(BarStatisticsTest, ColumnsContributeAtMostTheirValueSlots) {
  std::string pasted;
  for (int i = 1; i <= 1500; ++i) pasted += std::to_string(i) + "\n";
  // Means use 1000 values (slots 0 to 999), medians 999 (slots 1 to 999).
  EXPECT_NE(Convert(10, pasted).find("ydata=500.50000;"), std::string::npos);
  EXPECT_NE(Convert(12, pasted).find("ydata=500.00000;"), std::string::npos);
}

TEST(BarStatisticsTest, FieldsBeyondTheTenthAreDropped) {
  // Eleven fields give ten bars; an empty colour answer leaves out the colors line altogether.
  const std::string script = Convert(10, "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n", {"", "", ""});
  EXPECT_NE(script.find("ydata=1.00000;2.00000;3.00000;4.00000;5.00000;6.00000;7.00000;8.00000;"
                        "9.00000;10.00000;\r\n"),
            std::string::npos);
  EXPECT_EQ(script.find("colors="), std::string::npos);
}

}  // namespace
}  // namespace orbisk
