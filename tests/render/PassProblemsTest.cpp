// What the render pass skips or cuts is recorded against the feature's line.
#include <gtest/gtest.h>

#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "canvas/RecordingCanvas.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

// Parses the five header lines plus the given body into a fresh session, runs the render pass and
// returns only the problems marked FromPass, each formatted against the source name "s" on its own
// line; problems the parser itself raises are left out, so a feature the pass draws whole yields
// an empty string.
std::string PassProblems(const std::string& body) {
  Session s;
  ProblemList problems;
  s.Problems = &problems;
  // One band, one segment with the angle data range 0..100; lines 2 to 5.
  EXPECT_TRUE(ParseGraph(s, "QX-Orbisk\ngraph.bandnum=1\nband=band:1\nsegment=segment:1\n"
                            "segment.angledatarange=0,100\n" + body));
  RecordingCanvas canvas;
  OrbiskToBM(s, canvas);
  std::string lines;
  for (const Problem& p : problems.Items())
    if (p.FromPass) lines += FormatProblem(problems, p, "s") + "\n";
  return lines;
}

TEST(PassProblems, SkippedAndCutFeaturesNameTheirLine) {
  struct Case {
    std::string Body, Expected;
  };
  const Case cases[] = {
      {"feature=type:marker;data:50,50\n", ""},
      {"feature=type:marker;data:150,50\n",
       "s:6: marker at angle 150 lies outside the segment's angle range 0..100: not drawn\n"},
      {"feature=type:segment;data:90,120\n",
       "s:6: segment 90..120 cut to the segment's angle range 0..100\n"},
      {"#\nfeature=type:arc;data:200,300,50\n",
       "s:7: arc 200..300 lies outside the segment's angle range 0..100: not drawn\n"},
      {"feature=type:connector\ntarget=1,1,1,2\n//\n",
       "s:6: connector without a \"source\" line: nothing drawn\n"},
  };
  // The body is streamed on failure so that a mismatch shows which case produced it.
  for (const Case& c : cases) EXPECT_EQ(PassProblems(c.Body), c.Expected) << c.Body;
}

}  // namespace
}  // namespace orbisk
