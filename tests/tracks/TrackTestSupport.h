#pragma once
// Shared by the data-track tests: list items as strings, and one block
// feature rendered alone to see whether it stops the render.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/LogSink.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "render/RenderTestModel.h"
#include "tracks/BlockText.h"

namespace orbisk::test {

inline std::vector<std::string> ItemsOf(std::string_view list) {
  std::vector<std::string> out;
  ListItems items(list);
  std::string_view item;
  while (items.Next(item)) out.emplace_back(item);
  return out;
}

// Renders one block feature as the only feature of segment `segment` of
// band `band` (the layout has that many bands and segments per band); the
// fault it raised, if any.
inline std::optional<ArithmeticFault> RenderBlock(std::int32_t itype, std::string list,
                                                  std::int32_t band = 1,
                                                  std::int32_t segment = 1) {
  Session s = MakeSession();
  StringLog log;
  s.Log = &log;
  MakeBands(s, band, segment);
  Feature f;
  f.IType = itype;
  f.List = std::move(list);
  if (!Add(s, band, segment, f)) ADD_FAILURE() << "feature not stored";
  RecordingCanvas canvas;
  canvas.Keep = false;
  try {
    OrbiskToBM(s, canvas);
  } catch (const ArithmeticFault& fault) {
    return fault;
  }
  return std::nullopt;
}

// The fault names the last band and segment, feature 1, and the track.
inline void ExpectFaultNaming(const std::optional<ArithmeticFault>& fault, std::int32_t band,
                              std::int32_t segment, std::string_view track,
                              std::string_view context) {
  ASSERT_TRUE(fault.has_value()) << "no fault for " << context;
  EXPECT_EQ(fault->Band, band) << context;
  EXPECT_EQ(fault->Segment, segment) << context;
  EXPECT_EQ(fault->Feature, 1) << context;
  EXPECT_NE(std::string_view(fault->what()).find(track), std::string_view::npos) << context;
}

}  // namespace orbisk::test
