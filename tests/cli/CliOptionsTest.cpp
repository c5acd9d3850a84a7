/*
 * Tests ParseCliArguments, which turns orbisk-render's command line into a CliParse: either Ok()
 * with filled CliOptions, or an Error text naming the problem. Options may come as separate words
 * or in --name=value form. The picture format follows the output name's extension in any letter
 * case. Scripts are the remaining words, in order.
 */
#include "cli/CliOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisk {
namespace {

CliParse Parse(std::vector<std::string> args) { return ParseCliArguments(args); }

TEST(CliOptions, ReadsEveryOptionInEitherForm) {
  const CliParse parse = Parse({"a.txt", "-o", "out.BMP", "--raw", "--seed", "4294967295",
                                "--log=-", "--save-graph", "g.txt", "-", "--", "--raw"});
  ASSERT_TRUE(parse.Ok()) << parse.Error;
  const CliOptions& o = parse.Options;
  EXPECT_EQ(o.Scripts, (std::vector<std::string>{"a.txt", "-", "--raw"}));
  EXPECT_EQ(o.Output, "out.BMP");
  EXPECT_EQ(o.Format, PictureFormat::Bmp);
  EXPECT_TRUE(o.Raw);
  // The largest 32-bit unsigned value is accepted; one more is refused further down.
  EXPECT_EQ(o.Seed, 4294967295u);
  EXPECT_EQ(o.LogFile, "-");
  EXPECT_EQ(o.SaveGraph, "g.txt");
  EXPECT_FALSE(o.Help);

  const CliParse plain = Parse({"--output=x.png", "b.txt"});
  ASSERT_TRUE(plain.Ok()) << plain.Error;
  EXPECT_EQ(plain.Options.Format, PictureFormat::Png);
  EXPECT_FALSE(plain.Options.Raw);
  EXPECT_FALSE(plain.Options.Seed.has_value());
  EXPECT_TRUE(plain.Options.LogFile.empty());
}

TEST(CliOptions, PublicationOutput) {
  struct Case {
    std::vector<std::string> Args;
    PictureFormat Format;
    std::int32_t Scale;
    bool Smooth;
  };
  // Scale defaults to 1 and smoothing to off. Both are accepted with .png and .bmp, before or
  // after -o.
  const Case cases[] = {
      {{"a.txt", "-o", "x.SVG"}, PictureFormat::Svg, 1, false},
      {{"a.txt", "-o", "x.pdf"}, PictureFormat::Pdf, 1, false},
      {{"a.txt", "-o", "x.png", "--scale", "8", "--smooth"}, PictureFormat::Png, 8, true},
      {{"a.txt", "--scale=2", "-o", "x.bmp"}, PictureFormat::Bmp, 2, false},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.Args);
    ASSERT_TRUE(parse.Ok()) << parse.Error;
    EXPECT_EQ(parse.Options.Format, c.Format) << c.Args[2];
    EXPECT_EQ(parse.Options.Scale, c.Scale) << c.Args[2];
    EXPECT_EQ(parse.Options.Smooth, c.Smooth) << c.Args[2];
  }
}

TEST(CliOptions, HelpNeedsNoScript) {
  for (const char* help : {"-h", "--help"}) {
    const CliParse parse = Parse({help});
    EXPECT_TRUE(parse.Ok()) << help;
    EXPECT_TRUE(parse.Options.Help) << help;
  }
}

TEST(CliOptions, RefusesBadCommandLines) {
  struct Case {
    std::vector<std::string> Args;
    std::string Says;
  };
  // Each case must fail with an Error containing the given text. Scales 0 and 9 are refused while
  // 8 passes above. A seed must be a plain whole number within 32 bits. Flags take no =value, "-"
  // may appear once, and --scale or --smooth with .svg or .pdf is refused.
  const Case cases[] = {
      {{}, "no script"},
      {{"-o", "x.png"}, "no script"},
      {{"a.txt", "--bogus"}, "unknown option --bogus"},
      {{"a.txt", "-x"}, "unknown option -x"},
      {{"a.txt", "-o"}, "needs a value"},
      {{"a.txt", "--log"}, "needs a value"},
      {{"a.txt", "--save-graph"}, "needs a value"},
      {{"--convert", "301", "--save-graph", "g.txt"}, "--save-graph does not apply"},
      {{"a.txt", "-o", "x.jpg"}, "picture format"},
      {{"a.txt", "-o", "png"}, "picture format"},
      {{"a.txt", "--seed", "-1"}, "--seed"},
      {{"a.txt", "--seed", "4294967296"}, "--seed"},
      {{"a.txt", "--seed", "12x"}, "--seed"},
      {{"a.txt", "--seed="}, "--seed"},
      {{"a.txt", "--raw=yes"}, "takes no value"},
      {{"-", "a.txt", "-"}, "only once"},
      {{"a.txt", "-o", "x.png", "--scale", "9"}, "--scale"},
      {{"a.txt", "-o", "x.png", "--scale", "0"}, "--scale"},
      {{"a.txt", "-o", "x.png", "--scale=2x"}, "--scale"},
      {{"a.txt", "-o", "x.svg", "--scale", "2"}, "apply to .png and .bmp"},
      {{"a.txt", "-o", "x.pdf", "--smooth"}, "apply to .png and .bmp"},
      {{"a.txt", "--smooth=1"}, "takes no value"},
  };
  for (const Case& c : cases) {
    const CliParse parse = Parse(c.Args);
    EXPECT_FALSE(parse.Ok()) << c.Says;
    EXPECT_NE(parse.Error.find(c.Says), std::string::npos) << parse.Error;
  }
}

}  // namespace
}  // namespace orbisk
