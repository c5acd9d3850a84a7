#pragma once
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "model/ScriptText.h"

namespace orbisk {

// Two bands of two segments; band 1, segment 1 is current, with the angle data
// range 20..60, the radius data range 10..50, the current radius pair 30..70,
// a red pen of width 2.5 and a blue brush.
class FeatureTest : public ReaderTest {
 public:
  struct Stored {
    int Band, Seg;
    tIndicator Feature;
  };

 protected:
  static constexpr const char* Setup =
      "graph.datarange=0,100\ngraph.bandnum=2\nband=band:all\nband.segmentnumber=2\n"
      "band=band:1\nband.radius=30,70\nsegment=segment:1\nsegment.angledatarange=20,60\n"
      "segment.radiusdatarange=10,50\npen.color=red\nbrush.color=blue\npen.width=2.5\n";
  static constexpr Colour Red = 0x0000FF, Blue = 0xFF0000;

  FeatureTest() { Read(Setup); }

  // Every stored feature, band by band and segment by segment.
  static std::vector<Stored> Features(const Session& session) {
    const tOrbisk& g = session.Graph;
    std::vector<Stored> all;
    for (int b = 1; b <= g.BandNum; ++b)
      for (int s = 1; s <= g.Bands[b].SegmentNumber; ++s)
        for (int i = 1; i <= g.Bands[b].Segments[s].IndicatorNum; ++i)
          all.push_back({b, s, g.Bands[b].Segments[s].Indicators[i]});
    return all;
  }
  std::vector<Stored> Features() const { return Features(S); }
};

}  // namespace orbisk
