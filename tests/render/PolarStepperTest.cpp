// PolarStepper carries sin and cos along a run of angles; every point it gives
// must be the very integer PolarPoint gives, also where a coordinate lies on
// or next to a rounding boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "canvas/Canvas.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

// Walks `angles` with one stepper and counts the points that differ from
// PolarPoint.
int Differences(double X, double Y, double r, const std::vector<float>& angles) {
  PolarStepper stepper(X, Y, r);
  int differ = 0;
  for (float a : angles) {
    const CanvasPoint p = stepper.At(a);
    const CanvasPoint e = PolarPoint(X, Y, a, r);
    if (!(p == e)) {
      ++differ;
      ADD_FAILURE() << "X " << X << " Y " << Y << " r " << r << " a " << a << ": (" << p.X
                    << ", " << p.Y << ") instead of (" << e.X << ", " << e.Y << ")";
    }
  }
  return differ;
}

std::vector<float> Angles(float from, float step, int count) {
  std::vector<float> angles;
  float a = from;
  for (int k = 0; k < count; ++k, a += step) angles.push_back(a);
  return angles;
}

TEST(PolarStepper, RandomWalksGiveThePointsOfPolarPoint) {
  std::mt19937 random(20261216);
  std::uniform_real_distribution<double> centre(-2000, 3000), radius(0, 5000);
  std::uniform_real_distribution<float> start(-7, 7), step(-0.13f, 0.13f);
  for (int run = 0; run < 2000; ++run) {
    // Half the runs on a quarter-pixel grid, where ties are common.
    const bool grid = run % 2 == 0;
    const double X = grid ? std::round(centre(random) * 4) / 4 : centre(random);
    const double Y = grid ? std::round(centre(random) * 4) / 4 : centre(random);
    const double r = grid ? std::round(radius(random) * 4) / 4 : radius(random);
    ASSERT_EQ(Differences(X, Y, r, Angles(start(random), step(random), 300)), 0);
  }
}

// Angles whose sin or cos is exactly 0 or +-1 put a coordinate exactly on
// a half integer with a half-integer radius: the carried value, a hair off,
// must not tip the rounding the other way.
TEST(PolarStepper, ExactTiesRoundHalfToEven) {
  const float halfPi = static_cast<float>(std::acos(-1.0) / 2);
  std::vector<float> angles;
  for (int k = 0; k < 200; ++k) {
    angles.push_back(0.0f);
    angles.push_back(0.01f * static_cast<float>(k % 7 + 1));
    angles.push_back(0.0f);
    angles.push_back(-0.003f);
  }
  for (double r : {0.5, 1.5, 2.5, 10.5, 101.5, 999.5, 16777215.5})
    for (double X : {0.0, 0.5, -7.5, 500.0})
      EXPECT_EQ(Differences(X, X, r, angles), 0);
  EXPECT_EQ(Differences(0, 0, 2.5, Angles(halfPi - 0.5f, 0.01f, 200)), 0);
}

// Far angles, long jumps, huge and non-finite radii and angles leave the
// carried path and stay equal to PolarPoint.
TEST(PolarStepper, FarAndNonFiniteInputsMatch) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> angles = {0.1f, 0.2f, 3e7f, 3e7f + 2, 5.0f, 1.0f, inf, 0.3f,
                                     nan,  0.4f, -inf, 0.41f, 3e38f, 0.42f, 0.43f};
  for (double r : {0.0, 1e-30, 400.0, 3e7, -250.0, 1e300,
                   std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(Differences(500, 500, r, angles), 0) << r;
  EXPECT_EQ(Differences(2.1e9, -2.1e9, 400, Angles(0.0f, 0.01f, 100)), 0);
}

// Run over `angles` against PolarPoint, point by point.
int RunDifferences(double X, double Y, double r, const std::vector<float>& angles) {
  std::vector<CanvasPoint> out(angles.size());
  PolarStepper(X, Y, r).Run(angles, out.data());
  int differ = 0;
  for (std::size_t k = 0; k < angles.size(); ++k)
    if (!(out[k] == PolarPoint(X, Y, angles[k], r))) ++differ;
  return differ;
}

// Short arcs, mostly within one or two pixels, as connector ends draw them.
TEST(PolarStepperRun, ShortArcsGiveThePointsOfPolarPoint) {
  std::mt19937 random(1612);
  std::uniform_real_distribution<double> radius(0, 1200), span(-0.01, 0.01);
  std::uniform_real_distribution<float> start(-7, 7);
  for (int run = 0; run < 5000; ++run) {
    const double r = run % 3 == 0 ? std::round(radius(random) * 2) / 2 : radius(random);
    const float from = start(random);
    const float step = static_cast<float>(span(random) / 99);
    ASSERT_EQ(RunDifferences(0, 0, r, Angles(from, step, 100)), 0) << r << " " << from;
  }
}

// Ends in one pixel do not make the whole run that pixel when sin or cos
// turns between them: at radius 100.50001 both ends of an arc 0.008 wide
// about pi/2 give (100.4992, +-0.40), rounding to (100, 0), while its middle
// reaches x = 100.50001, which rounds to 101; likewise y about 0.
TEST(PolarStepperRun, TurnBetweenTheEndsIsNotOnePixel) {
  const float halfPi = static_cast<float>(std::acos(-1.0) / 2);
  const double r = 100.50001;
  const float e = 0.004f;
  EXPECT_EQ(RunDifferences(0, 0, r, Angles(halfPi - e, 2 * e / 99, 100)), 0);
  EXPECT_EQ(RunDifferences(0, 0, r, Angles(-e, 2 * e / 99, 100)), 0);
  // Angles out of order, or NaN among them, are each computed.
  EXPECT_EQ(RunDifferences(0, 0, 100.7, {0.01f, 0.5f, 0.0f}), 0);
  EXPECT_EQ(RunDifferences(0, 0, 100.7, {0.01f, std::nanf(""), 0.0101f}), 0);
}

}  // namespace
}  // namespace orbisk
