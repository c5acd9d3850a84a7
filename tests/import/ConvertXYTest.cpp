/*
 * Checks the XY-series modes of ConvertPastedTable. Mode 4 writes one segment with a block per Y
 * column; mode 5 reads a segment number from each line's first field and groups the blocks by
 * segment. Block builds the expected text of one series, and Colours reads the series colours
 * back, so colour tests need not spell out whole scripts. The optional answer is the
 * comma-separated colour list.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ConvertFixture.h"

namespace orbisk {
namespace {

std::string Block(std::string_view colour, std::string_view x, std::string_view y) {
  const std::string c(colour);
  // YScale and the two show flags refer to $1 to $4, which mode 5 defines in Header.
  return "feature=type:xyseries\nYScale=$1,$2\nline.show=$3\nmarker.show=$4\npen.color=" + c +
         "\nmarker.pen.color=" + c + "\nmarker.brush.color=" + c + "\nxdata=" + std::string(x) +
         "\nYdata=" + std::string(y) + "\n//\n#\n";
}

// The series colours in the order the blocks name them.
std::vector<std::string> Colours(const std::string& script) {
  // The match must start right after a line end, so marker.pen.color lines are skipped; [^\r]*
  // stops at the CR of the CR LF end and also matches an empty colour.
  static const std::regex pen("\npen\\.color=([^\r]*)\r");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(script.begin(), script.end(), pen); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

const char* const Header =
    "#\n# transformed pasted data ################################################\n#\n"
    "# define lower y-scaling value for following data\ndefine=$1:-5\n"
    "# define higher y-scaling value for following data\ndefine=$2:5\n"
    "#define: show/hide connecting lines between data points\ndefine=$3:false\n"
    "#define: show hide marker for data points\ndefine=$4:true;\n#\n";

TEST(XYSeriesTest, OneBlockPerYColumn) {
  EXPECT_EQ(Convert(4, "1\t10\t100\r\n2\t20\t200\r\n"),
            Crlf("segment=segment:n\n" + Block("maroon", "1;2;", "10;20;") + Block("green", "1;2;", "100;200;")));
  // An empty table still gives the segment line.
  EXPECT_EQ(Convert(4, ""), Crlf("segment=segment:n\n"));
}

TEST(XYSeriesTest, ColoursRunOutToBlackAndEmptyOnesStayEmpty) {
  // Six default colours, then black for any further column; the first field is X, so five fields
  // give four series.
  EXPECT_EQ(Colours(Convert(4, "0\t1\t2\t3\t4\n")),
            (std::vector<std::string>{"maroon", "green", "blue", "red"}));
  EXPECT_EQ(Colours(Convert(4, "0\t1\t2\t3\t4\t5\t6\t7\n")),
            (std::vector<std::string>{"maroon", "green", "blue", "red", "lime", "aqua", "black"}));
  // A given list is split at commas, and an empty entry stays empty instead of taking a default.
  EXPECT_EQ(Colours(Convert(4, "0\t1\t2\t3\n", {"red,,navy"})),
            (std::vector<std::string>{"red", "", "navy"}));
  // An empty answer gives black for every series.
  EXPECT_EQ(Colours(Convert(4, "0\t1\t2\n", {""})), (std::vector<std::string>{"black", "black"}));
  // Nine Y columns at most: the eleventh field is dropped.
  EXPECT_EQ(Colours(Convert(4, "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n", {"a,b,c,d,e,f,g,h,i,j"})),
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST(SegmentXYSeriesTest, SegmentsInNumberOrderWithColoursRunningOn) {
  // Segment 3 comes first in the text, but segment 1 is written first. Colours run on across
  // segments, and the one-Y line of segment 1 gives a single block.
  const std::string pasted = "3\t1\t10\t100\r\n1\t5\t50\r\n3\t2\t20\t200\r\n";
  EXPECT_EQ(Convert(5, pasted),
            Crlf(std::string(Header) + "segment=segment:1\n" + Block("maroon", "5;", "50;") +
                 "segment=segment:3\n" + Block("green", "1;2;", "10;20;") +
                 Block("blue", "1;2;", "100;200;")));
}

TEST(SegmentXYSeriesTest, LinesOutsideTheSegmentsAreDropped) {
  // Only segment 50 lies in range here; 0, 51, "chr" and -3 are dropped. Its line has X 7 and ten
  // Y fields, 8 to 17.
  const std::string pasted = "0\t1\t2\n51\t1\t2\nchr\t1\t2\n-3\t1\t2\n50\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\n";
  const std::string script = Convert(5, pasted, {"c1,c2,c3,c4,c5,c6,c7,c8,c9,c10"});
  EXPECT_EQ(script.find("segment=segment:"), script.find("segment=segment:50\r\n"));
  EXPECT_EQ(script.rfind("segment=segment:"), script.find("segment=segment:"));
  // Nine Y columns at most: c10 and the value 17 are not used.
  EXPECT_EQ(Colours(script), (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}));
  EXPECT_NE(script.find("Ydata=16;"), std::string::npos);
  EXPECT_EQ(script.find("17;"), std::string::npos);
  // With no rows, only the header is written.
  EXPECT_EQ(Convert(5, ""), Crlf(Header));
}

}  // namespace
}  // namespace orbisk
