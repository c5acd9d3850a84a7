#pragma once
// A render pass's connectors, computed ahead in runs on both cores: a
// segment's long run of connector features has its outlines computed at
// once, half on a second thread, and then drawn one by one in their order
// exactly as PlotConnector draws them (the outline budget included). A
// connector that cannot be computed away from the session (a faulty block,
// a fault of its geometry) is drawn by PlotConnector itself in its turn.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"
#include "tracks/ConnectorGeometry.h"
#include "tracks/ConnectorSettings.h"

namespace orbisk {

struct TrackCall;

class ConnectorRun {
 public:
  // Draws connector call.Feature, whose block text is `text`, as
  // PlotConnector(call, text) does.
  void Draw(const TrackCall& call, std::string_view text);

 private:
  // The places of every segment, and which exist, as the graph had them
  // when the run was computed.
  class Sites final : public ConnectorEnds {
   public:
    void Take(const TrackCall& call);
    bool HasBand(std::int32_t b) const override { return b >= 1 && b <= BandNum_; }
    bool HasSegment(std::int32_t b, std::int32_t s) const override;
    const ConnectorSite& At(std::int32_t b, std::int32_t s) const;

   private:
    std::int32_t BandNum_ = 0;
    std::vector<std::size_t> First_;  // per band: where its segments start in Places_
    std::vector<std::int32_t> Count_;  // per band: segments 1..Count_ exist
    std::vector<ConnectorSite> Places_;
  };

  struct Ahead {
    bool Ready = false;  // false: PlotConnector draws it
    ConnectorDrawn Drawn = ConnectorDrawn::Polygon;
    std::uint8_t Half = 0;
    std::size_t First = 0, Count = 0;  // in Points_[Half]
  };

  bool Holds(const TrackCall& call, std::string_view text) const;
  bool Prepare(const TrackCall& call, std::string_view text);
  void Compute(std::size_t from, std::size_t to, bool curves, std::uint8_t half);
  void StraightenPastBudget(long long budget);

  std::int32_t Band_ = 0, Segment_ = 0;
  std::int32_t First_ = 0, Next_ = 0;  // feature numbers: the run's first, the next to draw
  std::vector<std::string_view> Texts_;
  std::vector<Ahead> Ahead_;
  std::array<std::vector<CanvasPoint>, 2> Points_;
  Sites Sites_;
  ConnectorPlace Place_;
};

}  // namespace orbisk
