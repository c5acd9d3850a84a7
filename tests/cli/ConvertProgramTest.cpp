// orbisk-render --convert: the command line and the program on pipes.
#include <gtest/gtest.h>

#include <QStringList>

#include "cli/CliOptions.h"
#include "cli/ProgramRun.h"

namespace orbisk {
namespace {

// Exit keeps -1 for a crashed or unfinished process, as RawProgramRun does. Only standard error is
// decoded to text; standard output stays bytes for exact comparison.
struct ConvertRun {
  int Exit = -1;
  QByteArray Out;
  QString Err;
};

ConvertRun RunConvert(const QStringList& args, const QByteArray& input) {
  const RawProgramRun run = RunRenderProgram(args, input);
  return {run.Exit, run.Out, QString::fromLocal8Bit(run.Err)};
}

// Copies the literals into the std::string vector that ParseCliArguments takes.
CliParse Parse(std::initializer_list<const char*> args) {
  const std::vector<std::string> list(args.begin(), args.end());
  return ParseCliArguments(list);
}

TEST(ConvertOptionsTest, ModeAnswersAndOneTable) {
  const CliParse parse = Parse({"--convert", "201", "--answer", "2", "--answer=", "table.txt"});
  ASSERT_TRUE(parse.Ok()) << parse.Error;
  EXPECT_EQ(parse.Options.Convert, 201);
  // The empty "--answer=" is kept as an answer of its own, and the leftover word becomes the one
  // table.
  EXPECT_EQ(parse.Options.Answers, (std::vector<std::string>{"2", ""}));
  EXPECT_EQ(parse.Options.Scripts, (std::vector<std::string>{"table.txt"}));
  EXPECT_TRUE(Parse({"--convert=4"}).Ok()) << "standard input when no table is named";
}

TEST(ConvertOptionsTest, UsageErrors) {
  // A mode that is missing or not a number makes the line invalid. So do more than one table, an
  // output picture with --convert, and --answer without --convert.
  EXPECT_FALSE(Parse({"--convert", "x1"}).Ok());
  EXPECT_FALSE(Parse({"--convert"}).Ok());
  EXPECT_FALSE(Parse({"--convert", "1", "a.txt", "b.txt"}).Ok());
  EXPECT_FALSE(Parse({"--convert", "1", "-o", "x.png", "a.txt"}).Ok());
  EXPECT_FALSE(Parse({"--answer", "yes", "script.txt"}).Ok());
}

TEST(ConvertProgramTest, WritesTheScriptTextOnly) {
  const ConvertRun run =
      RunConvert({"--convert", "301"}, "1\t100\t200\tX\t300\t400\n#c\n1\t1\t2\tchr5\t3\t4\n");
  EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
  // Of the three input lines only the first yields a connector block. Output lines end in CRLF,
  // and standard error stays empty.
  EXPECT_EQ(run.Out,
            "feature=type:connector\r\ntype=line\r\nsource=1,25,100\r\ntarget=1,23,300\r\n//\r\n");
  EXPECT_TRUE(run.Err.isEmpty());
}

TEST(ConvertProgramTest, AnswersFollowTheDialogOrderAndDefaultsFillTheRest) {
  // Heat map: band, segment, cell border; the rest at the defaults.
  const ConvertRun run =
      RunConvert({"--convert", "201", "--answer", "3", "--answer=", "--answer", "yes", "-"}, "1\t2\n");
  EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out,
            "Band=Band:3\r\nFeature=Type:heatmap\r\npen.color=rgb(232,232,232)\r\npen.width=1\r\n"
            "Palette=green,black,rgb(255,0,0)\r\nCellborder=yes\r\nScale=1,2\r\nDimension=2,1\r\n"
            "RowData1=1;2\r\n// end of heatmap");
}

TEST(ConvertProgramTest, TablesInUtf16ReadLikeUtf8) {
  // A little-endian byte order mark, then the UTF-16 text: 12 code units make 24 bytes, with the
  // literal's terminator left out.
  const QByteArray utf16 = QByteArray("\xFF\xFE", 2) +
                           QByteArray(reinterpret_cast<const char*>(u"1\t10\r\n2\t20\r\n"), 24);
  const ConvertRun run = RunConvert({"--convert", "2"}, utf16);
  EXPECT_EQ(run.Out, "xdata=1;2;\r\nYdata=10;20;\r\n");
}

TEST(ConvertProgramTest, RefusesUnknownModesAndSurplusAnswers) {
  // Exit 2 marks refused runs: a mode with no converter, more answers than the mode asks for, and
  // a table that is missing or a device.
  const ConvertRun unknown = RunConvert({"--convert", "7"}, "1\n");
  EXPECT_EQ(unknown.Exit, 2);
  EXPECT_TRUE(unknown.Err.contains("unknown conversion mode 7")) << unknown.Err.toStdString();
  EXPECT_TRUE(unknown.Out.isEmpty());
  const ConvertRun surplus = RunConvert({"--convert", "301", "--answer", "x"}, "1\n");
  EXPECT_EQ(surplus.Exit, 2);
  EXPECT_TRUE(surplus.Err.contains("mode 301 takes 0 answers")) << surplus.Err.toStdString();
  const ConvertRun missing = RunConvert({"--convert", "1", "/nonexistent/table.txt"}, {});
  EXPECT_EQ(missing.Exit, 2);
  EXPECT_TRUE(missing.Err.contains("cannot read /nonexistent/table.txt"));
  const ConvertRun device = RunConvert({"--convert", "1", "/dev/zero"}, {});
  EXPECT_EQ(device.Exit, 2);
  EXPECT_TRUE(device.Err.contains("cannot read /dev/zero: it is a device, not a file"))
      << device.Err.toStdString();
}

TEST(ConvertProgramTest, BinaryInputGivesAResult) {
  QByteArray bytes;
  // 7919 is odd, so the low byte of i × 7919 runs through all 256 values in each 256 steps. No
  // listed mode may fail on such text.
  for (int i = 0; i < 65536; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
  for (const char* mode : {"1", "2", "3", "4", "5", "10", "11", "12", "13", "201", "301"}) {
    const ConvertRun run = RunConvert({"--convert", mode}, bytes);
    EXPECT_EQ(run.Exit, 0) << mode << run.Err.toStdString();
  }
}

}  // namespace
}  // namespace orbisk
