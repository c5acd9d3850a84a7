#pragma once
// A render pass's connectors, computed ahead in runs on both cores: a
// segment's long run of connector features has its outlines computed at
// once, in pieces that two threads share, and then drawn one by one in their
// order exactly as PlotConnector draws them (the outline budget included).
// While a run is drawn, a second thread computes the next one of the same
// segment, and this one helps once it has drawn the run. A connector that cannot be computed away from the session (a
// faulty block, a fault of its geometry) is drawn by PlotConnector itself in
// its turn.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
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

  // Pieces a run is computed in, at most.
  static constexpr std::size_t MostPieces = 8;

  // Consecutive connectors of one segment and their outlines.
  struct Run {
    std::int32_t First = 0;  // the feature number of the first
    bool Curves = true;      // computed with curved sides
    std::vector<std::string_view> Texts;
    std::vector<Ahead> Shapes;
    std::vector<std::vector<CanvasPoint>> Points;  // per piece
    std::vector<std::vector<CanvasPoint>> Merged;  // per piece
    // Pieces computed (by either thread), and whether the thread computing
    // ahead gave up (out of memory); Progress changes with either, for
    // whoever waits for a piece.
    std::atomic<std::size_t> NextPiece{0};  // the first piece not taken yet
    std::array<std::atomic<bool>, MostPieces> Done{};
    std::atomic<bool> Failed{false};
    std::atomic<std::uint32_t> Progress{0};
    // Wakes whoever waits for a piece, after Done or Failed was set.
    void Announce() {
      Progress.fetch_add(1, std::memory_order_release);
      Progress.notify_all();
    }
  };

  bool Holds(const TrackCall& call, std::string_view text) const;
  // Waits until the piece of connector `at` of the run drawn now is
  // computed, computing it here if the thread computing ahead gave up.
  void AwaitPiece(std::size_t at);
  // Waits until every piece of the run drawn now is computed and its thread
  // is done.
  void AwaitAll();
  // Waits until the thread that computed the run drawn now is done.
  void FinishNow();
  bool Prepare(const TrackCall& call, std::string_view text);
  bool TakeNext(const TrackCall& call, std::string_view text);
  void ComputeNext(const TrackCall& call);
  void StopNext();
  // Gathers the connectors of the segment from feature `first` on; false
  // when they are too few for a run.
  bool Gather(const TrackCall& call, std::int32_t first, Run& run) const;
  // Computes the pieces of `run` not taken yet, taking them one by one.
  void TakePieces(Run& run) const;
  void Compute(Run& run, std::size_t from, std::size_t to, bool curves, std::size_t piece) const;
  void StraightenPastBudget(long long budget);
  void Merge(Run& run, Ahead& a, std::vector<CanvasPoint>& scratch) const;

  std::int32_t Band_ = 0, Segment_ = 0;
  std::int32_t Next_ = 0;  // the feature number of the next to draw
  // Runs are kept where they are made, so that a thread still computing
  // the last piece of the run drawn now goes on while its first pieces are
  // drawn.
  std::unique_ptr<Run> Now_ = std::make_unique<Run>();
  std::thread NowWorker_;  // computed part of *Now_; joined before *Now_ is made again
  // The run after *Now_, computed on its own thread meanwhile.
  std::unique_ptr<Run> Later_ = std::make_unique<Run>();
  std::thread LaterWorker_;
  Sites Sites_;
  ConnectorPlace Place_;
  bool Merges_ = false;  // the canvas wants outlines merged (Canvas::WantsMergedPolygons)
};

}  // namespace orbisk
