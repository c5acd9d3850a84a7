#include "demos/DemoScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "canvas/RecordingCanvas.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

TEST(DemoScripts, TextsAreKeptByteForByte) {
  struct Case {
    std::string_view Name;
    std::int32_t Tag;
    std::size_t Lines, Bytes;
    std::uint64_t Digest;  // catches a blank lost at a line end, a quirk "fixed"
  };
  const Case cases[] = {
      {"features", 0, 208, 5567, 0x34ab4fbdd7cc4233ULL},
      {"radar", 2, 100, 2748, 0x461824db01d18bcaULL},
  };
  for (const Case& c : cases) {
    const DemoScript* demo = FindDemo(c.Name);
    ASSERT_NE(demo, nullptr) << c.Name;
    const std::string_view text = demo->Text;
    EXPECT_EQ(demo->Tag, c.Tag);
    EXPECT_EQ(DemoTextForTag(c.Tag), text);
    EXPECT_TRUE(text.starts_with("QX-Orbisk_v1.00a\n")) << c.Name;
    EXPECT_FALSE(text.ends_with('\n')) << c.Name;
    EXPECT_EQ(text.find('\r'), std::string_view::npos) << c.Name;
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, c.Lines);
    EXPECT_EQ(text.size(), c.Bytes) << c.Name;
    EXPECT_EQ(Fnv1a(text), c.Digest) << c.Name;
  }
  EXPECT_EQ(FindDemo("Radar"), nullptr);
  EXPECT_EQ(DemoTextForTag(7), FindDemo("features")->Text);
}

// Circles of the XY series: boxes `size` pixels across, with `brush`.
std::size_t Circles(const RecordingCanvas& canvas, std::int32_t size) {
  std::size_t n = 0;
  for (const CanvasCall& c : canvas.Calls)
    if (c.What == CanvasCall::Ellipse && c.Points[1].X - c.Points[0].X == size) ++n;
  return n;
}

TEST(DemoScripts, BothRenderWithTheirSeries) {
  struct Case {
    std::string_view Name;
    std::int32_t CircleSize;
    std::size_t Circles;
  };
  // The feature collection's XY series has five points with the default
  // marker size; the radar graph three simulated series of fifteen, size 2.
  const Case cases[] = {{"features", 10, 5}, {"radar", 4, 45}};
  for (const Case& c : cases) {
    Session session;
    session.Random.seed(7);
    StringLog log;
    session.Log = &log;
    ASSERT_TRUE(ParseGraph(session, FindDemo(c.Name)->Text)) << c.Name;
    RecordingCanvas canvas(session.Picture.Width, session.Picture.Height);
    ASSERT_NO_THROW(OrbiskToBM(session, canvas)) << c.Name;
    EXPECT_GE(Circles(canvas, c.CircleSize), c.Circles) << c.Name;
  }
}

}  // namespace
}  // namespace orbisk
