/*
 * Checks the three list modes of ConvertPastedTable through a table of cases. Mode 1 joins every
 * field with ';', mode 2 writes each column as a keyed line, and mode 3 does the same for each
 * line. Each ListCase holds the pasted text and the expected result with "\n" line ends, and
 * GivesTheScriptText turns those into CR LF for every mode but 1.
 */
#include <gtest/gtest.h>

#include "ConvertFixture.h"

namespace orbisk {
namespace {

struct ListCase {
  const char* Name;
  int Mode;
  std::string Pasted;
  std::string Expected;  // "\n" stands for CR LF
};

class ListModesTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListModesTest, GivesTheScriptText) {
  const ListCase& c = GetParam();
  // Mode 1 keeps its result on one line with no line end at all.
  const std::string expected = c.Mode == 1 ? c.Expected : Crlf(c.Expected);
  EXPECT_EQ(Convert(c.Mode, c.Pasted), expected);
}

// Cases are named by their Name field, so each runs as its own test. An empty line or field
// becomes an empty entry between semicolons; mode 2 drops columns past the tenth, while mode 3
// keeps every line.
INSTANTIATE_TEST_SUITE_P(
    Tables, ListModesTest,
    testing::Values(
        ListCase{"OneRow", 1, "1\t2\r\n3\t4\r\n", "1;2;3;4;"},
        ListCase{"OneRowEmpty", 1, "", ""},
        ListCase{"OneRowKeepsEmptyFields", 1, "a\t\tb\n\nc", "a;;b;;c"},
        ListCase{"Columns", 2, "1\t10\r\n2\t20\r\n", "xdata=1;2;\nYdata=10;20;\n"},
        ListCase{"ColumnsEmptyClipboard", 2, "", "xdata=;\n"},
        ListCase{"ColumnsRagged", 2, "1\t2\t3\n4\n\n5\t\t6\n",
                 "xdata=1;4;;5;\nYdata=2;;\nxerror=3;6;\n"},
        ListCase{"ColumnsBeyondTheTenthDropped", 2, "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n",
                 "xdata=1;\nYdata=2;\nxerror=3;\nYerror=4;\nnaydata=5;\nnaydata=6;\n"
                 "naydata=7;\nnaydata=8;\nnaydata=9;\nnaydata=10;\n"},
        ListCase{"Rows", 3, "1\t2\r\n3\t4\r\n5\r\n6\t\t7\r\n8\r\n9\r\n",
                 "xdata=1;2;\nydata=3;4;\nyerror=5;\nxerror=6;;7;\nnnnnn=8;\nnnnnn=9;\n"},
        ListCase{"RowsEmptyLineAndEmptyClipboard", 3, "a\n\nb", "xdata=a;\nydata=;\nyerror=b;\n"},
        ListCase{"RowsEmptyClipboard", 3, "", "xdata=;\n"},
        // From the tenth line on, lines keep all their fields too.
        ListCase{"RowsFromTheTenth", 3, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\t11\t12\n",
                 "xdata=1;\nydata=2;\nyerror=3;\nxerror=4;\nnnnnn=5;\nnnnnn=6;\nnnnnn=7;\n"
                 "nnnnn=8;\nnnnnn=9;\nnnnnn=10;11;12;\n"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.Name); });

// A million fields, each followed by a tab, on a single line.
TEST(ListModesTest, ManyFieldsOnOneLine) {
  std::string line;
  for (int i = 0; i < 1000000; ++i) line += "7\t";
  const std::string columns = Convert(2, line);
  // The first column holds a single value, and its line ends in CR LF.
  EXPECT_EQ(columns.substr(0, 9), "xdata=7;\r");
  // Ten line ends: mode 2 keeps ten of the million columns.
  EXPECT_EQ(std::count(columns.begin(), columns.end(), '\n'), 10);
  const std::string rows = Convert(3, line);
  // 6 characters for "xdata=", 2 for each "7;" and 2 for CR LF, so the empty field after the last
  // tab adds nothing.
  EXPECT_EQ(rows.size(), 6 + 2 * 1000000 + 2);
}

}  // namespace
}  // namespace orbisk
