#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestModel.h"
#include "canvas/RecordingCanvas.h"
#include "model/ArithmeticFault.h"
#include "model/ScriptText.h"
#include "pass/LinePoints.h"
#include "render/PlotLine.h"

namespace orbisk {
namespace {

// What a coordinate becomes when written by the general formatter with three
// decimals and read back by the script's number reader.
float ThroughText(float v) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, static_cast<double>(v), std::chars_format::fixed, 3)
          .ptr;
  return ToFloat(ReadNumber(std::string_view(text, end)));
}

float Next(float v, float towards) { return std::nextafter(v, towards); }

// Bit for bit, so that a zero keeps its sign.
void ExpectSameAsText(float v) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(ThreeDecimals(v)),
            std::bit_cast<std::uint32_t>(ThroughText(v)))
      << "value " << v << " gives " << ThreeDecimals(v) << ", text " << ThroughText(v);
}

TEST(ThreeDecimals, EqualsTheTextRoundTrip) {
  constexpr float Inf = std::numeric_limits<float>::infinity();
  const float tricky[] = {
      // Exact ties in thousandths go to the even one.
      0.0625f, -0.0625f, 0.1875f, -0.1875f, 0.3125f, 1024.0625f, 1.4375f,
      // Both sides of half a thousandth.
      0.0005f, Next(0.0005f, 0), Next(0.0005f, 1), -0.0005f, Next(-0.0005f, 0),
      Next(-0.0005f, -1), 2.0005f, Next(2.0005f, 0), Next(2.0005f, 3), 359.9995f,
      Next(359.9995f, 0), Next(359.9995f, 360), 0.0015f, 0.0025f, 999.9995f,
      // Zeros and tiny values that become (negative) zero.
      0.0f, -0.0f, -0.0001f, 0.0001f, 1e-40f, -1e-40f, FLT_MIN, -FLT_MIN,
      // Everyday coordinates.
      27.0f, -27.0f, 123.4567f, 204.0f, 151.35f, 4.05f, 96.0f, 65535.9999f,
      // Where the thousandths stop being exact (2^53 / 1000) and far beyond.
      9.007199e12f, 9.0071993e12f, Next(9.0071993e12f, 0), Next(9.0071993e12f, Inf), 8.9e12f,
      9.1e12f, -9.1e12f, 1e20f, 3e38f, -3e38f, FLT_MAX, -FLT_MAX,
      // Not numbers: the text path keeps them as the reader reads "inf" and "nan".
      Inf, -Inf, std::numeric_limits<float>::quiet_NaN()};
  for (const float v : tricky) ExpectSameAsText(v);
  // Random bit patterns cover every exponent.
  std::uint32_t bits = 0x3F800000;
  for (int k = 0; k < 200000; ++k) {
    bits = bits * 1664525u + 1013904223u;
    ExpectSameAsText(std::bit_cast<float>(bits));
  }
}

// The render pass draws a line without the text; it must draw exactly what
// the converted text draws.
class LinePointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeBands(s, 1);
    s.Frame = RenderFrame{.AngleRes = 0.27f, .SR1 = 150, .DY = 270, .SDR = 100,
                          .SegmentAngleRes = 2.7f, .Band = 1, .Segment = 1};
  }
  std::vector<CanvasCall> Direct(std::string_view list) {
    RecordingCanvas c;
    PlotLinePoints(c, s, 1, 1, 500, 500, list);
    return c.Calls;
  }
  std::vector<CanvasCall> ViaText(std::string_view list) {
    RecordingCanvas c;
    PlotLine(c, 1, 500, 500, ConvertLinePoints(s, 1, 1, list));
    return c.Calls;
  }
  void ExpectSameCalls(std::string_view list) {
    const std::vector<CanvasCall> direct = Direct(list), text = ViaText(list);
    ASSERT_EQ(direct.size(), text.size()) << list.substr(0, 80);
    for (std::size_t k = 0; k < direct.size(); ++k) {
      EXPECT_EQ(direct[k].What, text[k].What) << k;
      EXPECT_EQ(direct[k].Points, text[k].Points) << k;
    }
  }
  Session s = test::MakeSession();
};

TEST_F(LinePointsTest, DrawsWhatTheConvertedTextDraws) {
  const char* lists[] = {"", ";", "10,20;30,40", "10,20;30,40;", "a,b;,;;10", "-10,-20;1.5,0.5",
                         "1e300,-1e300;-1e300,1e300", "0.0001851,0.0001851;99.99981,0.00018",
                         "1e-7,1e-7;3.3333333,6.6666667"};
  for (const char* list : lists) ExpectSameCalls(list);
}

TEST_F(LinePointsTest, LongLinesAcrossBatchesDrawWhatTheTextDraws) {
  // Odd steps put many points near half a pixel and half a thousandth.
  std::string list;
  for (int k = 0; k < 10000; ++k)
    list += std::to_string(k * 0.0137) + "," + std::to_string(100 - k * 0.00731) + ";";
  const std::vector<CanvasCall> calls = Direct(list);
  EXPECT_GT(calls.size(), 10000u);  // every point, plus a MoveTo per batch
  ExpectSameCalls(list);
}

TEST_F(LinePointsTest, ZeroRadiusRangeFaultsBeforeDrawing) {
  s.Frame.SDR = 0;
  RecordingCanvas c;
  EXPECT_THROW(PlotLinePoints(c, s, 1, 1, 500, 500, "10,20"), ArithmeticFault);
  EXPECT_TRUE(c.Calls.empty());
}

}  // namespace
}  // namespace orbisk
