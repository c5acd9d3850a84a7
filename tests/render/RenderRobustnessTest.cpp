// Models with extreme, non-finite and inconsistent values render without
// crashing, hanging or undefined behaviour (run it under the sanitizers);
// the only way a pass may stop early is an ArithmeticFault.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "model/ArithmeticFault.h"
#include "model/Limits.h"
#include "pass/OrbiskToBM.h"
#include "render/RenderTestModel.h"

namespace orbisk {
namespace {

// Returns one value from a pool of zero, ordinary sizes, values near the float limits, a tiny
// value, both infinities and NaN.
float Pick(std::mt19937& random) {
  static constexpr float inf = std::numeric_limits<float>::infinity();
  static constexpr float pool[] = {0.0f,  1.0f,   -1.0f, 0.5f,   50.0f,  100.0f, 360.0f,
                                   1e30f, -1e30f, 3e38f, -3e38f, 1e-30f, inf,    -inf,
                                   std::numeric_limits<float>::quiet_NaN()};
  return pool[random() % std::size(pool)];
}

TEST(RenderRobustness, RandomExtremeModelsRenderOrFault) {
  std::mt19937 random(12345);
  int faults = 0;
  for (int round = 0; round < 100; ++round) {
    Session s = test::MakeSession();
    tOrbisk& g = s.Graph;
    // The origin falls anywhere in -500 to 1499 on each axis.
    g.OriX = static_cast<std::int32_t>(random() % 2000) - 500;
    g.OriY = static_cast<std::int32_t>(random() % 2000) - 500;
    test::MakeBands(s, 1 + random() % 3, 1 + random() % 3);
    // Each listed field is replaced with chance one in four, so most rounds mix start values with
    // extreme ones.
    for (float* v : {&g.Rot, &g.DR1, &g.DR2, &g.A1, &g.A2, &g.InBorder, &g.OutBorder})
      if (random() % 4 == 0) *v = Pick(random);
    for (std::int32_t i = 1; i <= g.BandNum; ++i) {
      tBands& b = g.Bands[i];
      for (float* v : {&b.A1, &b.A2, &b.R1, &b.R2, &b.OutSpacer})
        if (random() % 4 == 0) *v = Pick(random);
      for (std::int32_t j = 1; j <= b.SegmentNumber; ++j) {
        tSegment& seg = b.Segments[j];
        for (float* v : {&seg.A1, &seg.A2, &seg.R1, &seg.R2, &seg.RightBorder, &seg.ADR1,
                         &seg.ADR2, &seg.RDR1, &seg.RDR2})
          if (random() % 4 == 0) *v = Pick(random);
        // Each segment gets zero to five features, and IType spans -2 to 12.
        const int features = random() % 6;
        for (int k = 0; k < features; ++k) {
          test::Feature f;
          f.IType = static_cast<std::int32_t>(random() % 15) - 2;
          f.A1 = Pick(random);
          f.A2 = Pick(random);
          f.R1 = Pick(random);
          f.R2 = Pick(random);
          // For copy features, half the time A1 and A2 become whole numbers 1 to 3 instead of pool
          // values.
          if (f.IType == ITypeCopy && random() % 2 == 0) {
            f.A1 = static_cast<float>(1 + random() % 3);
            f.A2 = static_cast<float>(1 + random() % 3);
          }
          test::Add(s, i, j, f);
        }
      }
    }
    RecordingCanvas c;
    // Only CallCount is kept, so memory stays flat over a round's drawing.
    c.Keep = false;
    try {
      OrbiskToBM(s, c);
    } catch (const ArithmeticFault&) {
      ++faults;
    }
    // At least one canvas call must happen before a pass ends, whether it completes or faults.
    EXPECT_GE(c.CallCount, 1u);
  }
  EXPECT_GT(faults, 0);  // the pool makes some zero divisors
}

}  // namespace
}  // namespace orbisk
