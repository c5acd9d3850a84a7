#pragma once
// A render pass's connectors, computed ahead in runs on both cores: a
// segment's long run of connector features has its outlines computed at
// once, in pieces that two threads share, and then drawn one by one in their
// order exactly as PlotConnector draws them (the outline budget included).
// While a run is drawn, a second thread computes the next one of the same
// segment, and this one helps once it has drawn the run. A connector that cannot be computed away from the session (a
// faulty block, a fault of its geometry) is drawn by PlotConnector itself in
// its turn.
#include <atomic>
#include <cstdint>
#include <exception>
#include <string_view>
#include <thread>
#include <vector>

#include "canvas/Canvas.h"
#include "tracks/ConnectorGeometry.h"
#include "tracks/ConnectorSettings.h"

namespace orbisk {

struct TrackCall;

class ConnectorRun {
 public:
  ConnectorRun() = default;
  ~ConnectorRun();
  ConnectorRun(const ConnectorRun&) = delete;
  ConnectorRun& operator=(const ConnectorRun&) = delete;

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
    std::uint16_t Piece = 0;
    std::size_t First = 0, Count = 0;  // in Points[Piece]
    // The outline with its straight runs merged, for a canvas that wants
    // them: in Merged[Piece], none when MergedCount is 0.
    std::size_t MergedFirst = 0, MergedCount = 0;
    CanvasPoint Low, High;
    // The outline points drawing it counts against the pass's budget.
    long long Budgeted() const {
      return Ready && Drawn != ConnectorDrawn::Line ? static_cast<long long>(Count) : 0;
    }
  };

  // Consecutive connectors of one segment and their outlines.
  struct Run {
    std::int32_t First = 0;  // the feature number of the first
    bool Curves = true;      // computed with curved sides
    std::vector<std::string_view> Texts;
    std::vector<Ahead> Shapes;
    std::vector<std::vector<CanvasPoint>> Points;  // per piece
    std::vector<std::vector<CanvasPoint>> Merged;  // per piece
  };

  bool Holds(const TrackCall& call, std::string_view text) const;
  bool Prepare(const TrackCall& call, std::string_view text);
  bool TakeNext(const TrackCall& call, std::string_view text);
  void ComputeNext(const TrackCall& call);
  void StopNext();
  // Gathers the connectors of the segment from feature `first` on; false
  // when they are too few for a run.
  bool Gather(const TrackCall& call, std::int32_t first, Run& run) const;
  // Computes the pieces of `run` not taken yet, taking them one by one.
  void TakePieces(Run& run, std::atomic<std::size_t>& next) const;
  void Compute(Run& run, std::size_t from, std::size_t to, bool curves, std::size_t piece) const;
  void StraightenPastBudget(long long budget);
  void Merge(Run& run, Ahead& a, std::vector<CanvasPoint>& scratch) const;

  std::int32_t Band_ = 0, Segment_ = 0;
  std::int32_t Next_ = 0;  // the feature number of the next to draw
  Run Now_;
  // The run after Now_, computed on its own thread meanwhile.
  Run Later_;
  std::atomic<std::size_t> LaterPiece_{0};  // its first piece not taken yet
  std::thread LaterWorker_;
  std::exception_ptr LaterFailure_;
  Sites Sites_;
  ConnectorPlace Place_;
  bool Merges_ = false;  // the canvas wants outlines merged (Canvas::WantsMergedPolygons)
};

}  // namespace orbisk
