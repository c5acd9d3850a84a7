// A render whose picture nobody looks at leaves the session, the Info/Log
// and the problems as a drawing render does, and the picture untouched.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "demos/DemoScripts.h"
#include "model/LogSink.h"
#include "model/Problems.h"
#include "model/Session.h"
#include "script/SaveScript.h"
#include "shell/GraphUpdate.h"
#include "shell/Picture.h"

namespace orbisk {
namespace {

struct Rendered {
  std::vector<std::string> Log;
  std::vector<std::string> Problems;
  std::string Saved;  // the model after the pass, which writes back into it
  QImage Image;
  bool Ok = false;
};

Rendered Render(std::string_view script, PictureUse use) {
  Session session;
  StringLog log;
  ProblemList problems;
  session.Log = &log;
  session.Problems = &problems;
  session.Random.seed(5);
  Picture picture(session.Picture.Width, session.Picture.Height);
  Rendered out;
  out.Ok = UpdateGraph(session, picture, script, nullptr, nullptr, use).Ok();
  out.Log = log.Lines;
  for (const Problem& p : problems.Items()) out.Problems.push_back(FormatProblem(problems, p, "s"));
  out.Saved = SaveScript(session);
  out.Image = picture.Image().copy();
  return out;
}

TEST(GraphUpdate, UnusedPictureRendersTheSameSessionButDrawsNothing) {
  // Labels are placed by their measured sizes; an unknown key and a
  // connector aimed at no segment give problems while drawing.
  const std::string extra =
      "\ngraph.nokey=1\nfeature=type:connector\nsource=9,9,1,2\ntarget=1,1,1,2\n//\n";
  for (const char* demo : {"features", "radar"}) {
    const std::string script = std::string(FindDemo(demo)->Text) + extra;
    const Rendered shown = Render(script, PictureUse::Shown);
    const Rendered unused = Render(script, PictureUse::Unused);
    ASSERT_TRUE(shown.Ok && unused.Ok) << demo;
    EXPECT_EQ(unused.Log, shown.Log) << demo;
    EXPECT_EQ(unused.Problems, shown.Problems) << demo;
    EXPECT_FALSE(shown.Problems.empty()) << demo;
    EXPECT_EQ(unused.Saved, shown.Saved) << demo;
    QImage white(unused.Image.size(), unused.Image.format());
    white.fill(Qt::white);
    EXPECT_EQ(unused.Image, white) << demo;
    EXPECT_NE(shown.Image, white) << demo;
  }
}

}  // namespace
}  // namespace orbisk
