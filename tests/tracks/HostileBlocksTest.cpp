// Hostile heat-map and bar-series blocks: each draws or stops the render
// with the arithmetic fault; none crashes, hangs or allocates without bound.
#include <gtest/gtest.h>

#include <string>

#include "model/Orbisk.h"
#include "tracks/TrackTestSupport.h"

namespace orbisk {
namespace {

// Only two results are told apart, by whether the render returned a fault, so a render that
// finishes but draws nothing still counts as Draws.
enum class Outcome { Draws, Faults };

// One hostile block: its feature type, its items separated by "|", and whether it should draw or
// fault.
struct Case {
  std::int32_t IType;
  std::string List;
  Outcome Expected;
};

// Builds the long item lists: n copies of item end to end, so Repeated("n;", 3) gives "n;n;n;",
// and n of 0 or less gives an empty string.
std::string Repeated(std::string_view item, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += item;
  return out;
}

TEST(HostileBlocks, DrawOrFaultButNeverCrash) {
  // The lists push sizes past the grid limit, indices beyond the grid, out-of-range numbers such
  // as 1e999, equal scale bounds, and runs of 100000 names or a million values.
  const Case cases[] = {
      {ITypeHeatMap, "DIM=1000000000,1000000000|RD1=1;2|", Outcome::Draws},
      {ITypeHeatMap, "DIM=2147483647,1|RD99999999999=5|", Outcome::Draws},
      {ITypeHeatMap, "DIM=3,3|SCA=1e999,-1e999|RD2=1e999;-1e999;nan|", Outcome::Draws},
      {ITypeHeatMap, "DIM=3,3|SCA=1e-45,1e-45|RD1=0;1;-1|", Outcome::Draws},
      {ITypeHeatMap, "DIM=2,2|PAL=,,|CB=|CN=" + Repeated("n;", 100000) + "|", Outcome::Draws},
      {ITypeHeatMap, "DIM=4|", Outcome::Faults},
      {ITypeHeatMap, "PAL=red,white,blue|", Outcome::Faults},
      {ITypeBarSeries, "ydata=" + Repeated("1.5;", 1000000) + "|", Outcome::Draws},
      {ITypeBarSeries, Repeated("x,|", 1000) + "//|", Outcome::Faults},  // all zero
      {ITypeBarSeries, "barspacer=1e999|ydata=1;2|", Outcome::Draws},
      {ITypeBarSeries, "barspacer=-1e999|ydata=1;2|", Outcome::Draws},
      {ITypeBarSeries, "yscale=-1e999,1e999|ydata=1e999;-1e999|", Outcome::Draws},
      {ITypeBarSeries, "ydata=1e999;-1e999|yerror=1e999;1e999|", Outcome::Draws},
      {ITypeBarSeries, "ydata=1|ydata2=1e999|whisker1=-1e999|whisker2=1e999|", Outcome::Draws},
      {ITypeBarSeries, "error.width=-5|type=y,error|3,1|", Outcome::Draws},
      {ITypeBarSeries, "error.width=2147483647|type=y,error|3,1|", Outcome::Draws},
      {ITypeBarSeries, "yscale=2,2|ydata=2|", Outcome::Draws},
      {ITypeBarSeries, "ydata=simulate;random;1;1;5000000000|", Outcome::Draws},  // cut to the limit
      {ITypeBarSeries, "ydata=simulate;random;0;0;3|", Outcome::Faults},
      {ITypeBarSeries, "type=y,error,color|1,2,rgb(1,2,3),nonsense,|", Outcome::Draws},
  };
  for (const Case& c : cases) {
    // A truthy return from RenderBlock counts as a fault; anything else counts as a drawn block.
    const Outcome got = test::RenderBlock(c.IType, c.List) ? Outcome::Faults : Outcome::Draws;
    // Only the first 80 characters of the list go into a failure message, because some lists run
    // to megabytes.
    EXPECT_EQ(got, c.Expected) << c.List.substr(0, 80);
  }
}

}  // namespace
}  // namespace orbisk
