#include <gtest/gtest.h>

#include "ConvertFixture.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

std::string Connector(std::string_view start1, std::string_view segment, std::string_view start2) {
  return "feature=type:connector\ntype=line\nsource=1,25," + std::string(start1) + "\ntarget=1," +
         std::string(segment) + "," + std::string(start2) + "\n//\n";
}

TEST(BedpeTest, ConnectorsToTheSegmentOfTheSecondChromosome) {
  const std::string pasted =
      "# chrom1\tstart1\tend1\tchrom2\tstart2\tend2\r\n"
      "1\t100\t200\t5\t300\t400\tname\t9\r\n"
      "\r\n"
      "2\t 7 \t8\tX\t9\t10\r\n"
      "3\t1\t2\ty\t3\t4\r\n"
      "4\t1\t2\tchr5\t3\t4\r\n"
      "5\t1\t2\t0\t3\t4\r\n"
      "6\t1\t2\t12\r\n"
      "7\t1\t2\n"
      " #8\t1\t2\t3\t4\t5\n";
  EXPECT_EQ(Convert(301, pasted),
            Crlf(Connector("100", "5", "300") + Connector(" 7 ", "23", "9") + Connector("1", "24", "3") +
                 Connector("1", "12", "") + Connector("1", "3", "4")));
  EXPECT_EQ(Convert(301, ""), "");
  EXPECT_EQ(Convert(301, "#only a comment"), "");
}

// orbisk-render converts large tables of these modes a piece at a time:
// pieces that end at line ends give the same text as the whole table.
TEST(LineByLineModes, PiecesEndingAtLineEndsConvertAsTheWhole) {
  const std::string table = "1\t100\t200\t5\t300\t400\n# c\n\n2\t7\t8\tX\t9\t10\n3\t1\t2\ty\n";
  for (const int mode : {1, 2, 3, 201, 301}) {
    if (!ConvertsLineByLine(mode)) continue;
    std::string pieces;
    std::string_view rest = table;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n') + 1;
      pieces += ConvertPastedTable(mode, rest.substr(0, end), {});
      rest.remove_prefix(end);
    }
    EXPECT_EQ(pieces, ConvertPastedTable(mode, table, {})) << mode;
  }
  EXPECT_TRUE(ConvertsLineByLine(301));
  EXPECT_FALSE(ConvertsLineByLine(3));
}

// A table larger than a piece is written in several pieces that join to the
// text of the whole, the heat map's rows included (CR LF lines, too).
TEST(LineByLineModes, LargeTablesAreWrittenInPiecesThatJoinToTheWhole) {
  const std::string rows = "1\t100\t200\t5\t300\t400\r\n# c\n\n2\t7\t8\tX\t9\t10\n";
  std::string table;
  while (table.size() <= PiecewiseOut::Piece) table += rows;
  for (const int mode : {1, 201, 301}) {
    std::string joined;
    int pieces = 0;
    WriteConvertedTable(mode, table, {}, [&](std::string_view piece) {
      joined += piece;
      ++pieces;
    });
    EXPECT_GT(pieces, 1) << mode;
    EXPECT_TRUE(joined == ConvertPastedTable(mode, table, {})) << mode;
  }
}

}  // namespace
}  // namespace orbisk
