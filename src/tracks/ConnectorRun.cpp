#include "tracks/ConnectorRun.h"

#include <algorithm>
#include <span>
#include <string>
#include <system_error>

#include "canvas/StraightRuns.h"
#include "model/BothAtOnce.h"
#include "model/FeatureTypes.h"
#include "model/Orbisk.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"
#include "tracks/PlotConnector.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

// Connectors computed at once: enough that starting the second thread costs
// little, few enough that their points stay in the cache's reach.
constexpr std::size_t RunLength = 2048;
// Connectors a thread takes at once.
constexpr std::size_t PieceLength = 256;
// Shorter runs are drawn one by one.
constexpr std::size_t ShortestRun = 64;
// The places of every segment are taken for each run; beyond this many
// segments connectors are drawn one by one.
constexpr std::int64_t MostSegments = 4096;

// The same text in the same place: the block a run was gathered from.
bool SameText(std::string_view a, std::string_view b) {
  return a.data() == b.data() && a.size() == b.size();
}

}  // namespace

void ConnectorRun::Sites::Take(const TrackCall& call) {
  const tOrbisk& graph = call.TheSession.Graph;
  BandNum_ = graph.BandNum;
  First_.assign(static_cast<std::size_t>(BandNum_) + 1, 0);
  Count_.assign(static_cast<std::size_t>(BandNum_) + 1, 0);
  Places_.clear();
  for (std::int32_t b = 1; b <= BandNum_; ++b) {
    First_[static_cast<std::size_t>(b)] = Places_.size();
    std::int32_t s = 1;
    for (; SegmentExists(graph, b, s); ++s)
      Places_.push_back(SiteOfSegment(call.TheSession, b, s, call.OriX, call.OriY));
    Count_[static_cast<std::size_t>(b)] = s - 1;
  }
}

bool ConnectorRun::Sites::HasSegment(std::int32_t b, std::int32_t s) const {
  return HasBand(b) && s >= 1 && s <= Count_[static_cast<std::size_t>(b)];
}

const ConnectorSite& ConnectorRun::Sites::At(std::int32_t b, std::int32_t s) const {
  return Places_[First_[static_cast<std::size_t>(b)] + static_cast<std::size_t>(s) - 1];
}

ConnectorRun::~ConnectorRun() {
  StopNext();
  FinishNow();
}

void ConnectorRun::Draw(const TrackCall& call, std::string_view text) {
  if (!Holds(call, text) && !Prepare(call, text)) return PlotConnector(call, text);
  const std::size_t at = static_cast<std::size_t>(Next_ - Now_->First);
  AwaitPiece(at);
  const Ahead& a = Now_->Shapes[at];
  ++Next_;
  if (!a.Ready) return PlotConnector(call, text);
  const std::span<const CanvasPoint> outline = std::span(Now_->Points[a.Piece]).subspan(a.First, a.Count);
  if (a.MergedCount == 0) return DrawConnectorPoints(call, a.Drawn, outline);
  const Canvas::MergedPolygon merged{
      std::span(Now_->Merged[a.Piece]).subspan(a.MergedFirst, a.MergedCount), a.Low, a.High};
  DrawConnectorPoints(call, a.Drawn, outline, &merged);
}

void ConnectorRun::AwaitPiece(std::size_t at) {
  Run& run = *Now_;
  const std::size_t piece = at / PieceLength;
  while (true) {
    const std::uint32_t seen = run.Progress.load(std::memory_order_acquire);
    if (run.Done[piece].load(std::memory_order_acquire)) return;
    if (run.Failed.load(std::memory_order_acquire)) break;
    run.Progress.wait(seen, std::memory_order_acquire);
  }
  // The thread gave up in the middle of this piece (every other one is
  // done): it is computed here, where a fault surfaces in its turn.
  FinishNow();
  const std::size_t from = piece * PieceLength;
  run.Points[piece].clear();
  run.Merged[piece].clear();
  Compute(run, from, std::min(run.Texts.size(), from + PieceLength), run.Curves, piece);
  run.Done[piece].store(true, std::memory_order_release);
}

void ConnectorRun::AwaitAll() {
  for (std::size_t at = 0; at < Now_->Texts.size(); at += PieceLength) AwaitPiece(at);
  FinishNow();
}

void ConnectorRun::FinishNow() {
  if (NowWorker_.joinable()) NowWorker_.join();
}

// Whether the connector is the next of the run computed last: only
// connectors were drawn since, and they change nothing a connector's
// outline depends on.
bool ConnectorRun::Holds(const TrackCall& call, std::string_view text) const {
  if (call.Band != Band_ || call.Segment != Segment_ || call.Feature != Next_) return false;
  const std::size_t at = static_cast<std::size_t>(Next_ - Now_->First);
  if (at >= Now_->Texts.size()) return false;
  return SameText(Now_->Texts[at], text);
}

bool ConnectorRun::Prepare(const TrackCall& call, std::string_view text) {
  if (TakeNext(call, text)) {
    ComputeNext(call);
    return true;
  }
  StopNext();
  FinishNow();
  Band_ = 0;
  Now_->Texts.clear();
  tOrbisk& graph = call.TheSession.Graph;
  if (!HasSecondCore() || graph.SegmentTotal() > MostSegments) return false;
  if (!Gather(call, call.Feature, *Now_) || Now_->Texts.front().data() != text.data()) return false;
  Band_ = call.Band;
  Segment_ = call.Segment;
  Next_ = call.Feature;
  Sites_.Take(call);
  Place_ = PlaceOfConnector(call);
  Merges_ = call.TheCanvas.WantsMergedPolygons();
  const long long budget = call.TheSession.Frame.OutlinePointsLeft;
  Now_->Curves = budget > 0;
  BothAtOnce([this] { TakePieces(*Now_); }, [this] { TakePieces(*Now_); });
  if (budget > 0) StraightenPastBudget(budget);
  ComputeNext(call);
  return true;
}

// Makes the run computed meanwhile the one drawn now when the connector is
// its first and everything before it was drawn from the run before: the
// sites it was computed from still hold. False leaves nothing computed ahead.
// Its thread may still be computing a last piece, which is waited for only
// when a connector of it comes to be drawn.
bool ConnectorRun::TakeNext(const TrackCall& call, std::string_view text) {
  if (!LaterWorker_.joinable()) return false;
  const long long budget = call.TheSession.Frame.OutlinePointsLeft;
  const bool follows = call.Band == Band_ && call.Segment == Segment_ &&
                       call.Feature == Later_->First && Next_ == Later_->First &&
                       !Later_->Texts.empty() && SameText(Later_->Texts.front(), text);
  // Straight sides computed for a budget that is not spent after all.
  if (!follows || (!Later_->Curves && budget > 0)) {
    StopNext();
    return false;
  }
  try {
    TakePieces(*Later_);
  } catch (...) {
    StopNext();
    throw;
  }
  FinishNow();  // the run drawn so far: its thread ended long ago
  std::swap(Now_, Later_);
  NowWorker_ = std::move(LaterWorker_);
  Later_->Texts.clear();
  if (Now_->Curves) {
    AwaitAll();
    StraightenPastBudget(budget);
  }
  return true;
}

// Starts computing the run that follows the one drawn now, on its own
// thread, with the budget that drawing the run now leaves.
void ConnectorRun::ComputeNext(const TrackCall& call) {
  if (Now_->Texts.size() < RunLength) return;  // the segment's connectors end in it
  if (!Gather(call, Now_->First + static_cast<std::int32_t>(Now_->Texts.size()), *Later_)) return;
  long long budget = call.TheSession.Frame.OutlinePointsLeft;
  // A budget spent stays spent; one not spent yet is what the whole run
  // drawn now leaves of it.
  if (budget > 0) {
    AwaitAll();
    for (const Ahead& a : Now_->Shapes) budget -= a.Budgeted();
  }
  Later_->Curves = budget > 0;
  Run* const run = Later_.get();
  try {
    LaterWorker_ = std::thread([this, run] {
      try {
        TakePieces(*run);
      } catch (...) {
        // Its piece is computed again when its turn comes, where the fault
        // surfaces (AwaitPiece).
        run->Failed.store(true, std::memory_order_release);
        run->Announce();
      }
    });
  } catch (const std::system_error&) {
    Later_->Texts.clear();  // no thread to be had: computed in its turn
  }
}

void ConnectorRun::StopNext() {
  Later_->NextPiece = Later_->Points.size();
  if (LaterWorker_.joinable()) LaterWorker_.join();
  Later_->Texts.clear();
}

bool ConnectorRun::Gather(const TrackCall& call, std::int32_t first, Run& run) const {
  static_assert(RunLength / PieceLength <= MostPieces);
  run.Texts.clear();
  tSegment* segment = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  if (segment == nullptr) return false;
  for (std::int32_t k = first; run.Texts.size() < RunLength; ++k) {
    const tIndicator* f = FindIndicator(*segment, k);
    if (f == nullptr || f->IType != ITypeConnector) break;
    run.Texts.push_back(ListOf(*f));
  }
  if (run.Texts.size() < ShortestRun) return false;
  run.First = first;
  run.Shapes.assign(run.Texts.size(), Ahead{});
  run.Points.resize((run.Texts.size() + PieceLength - 1) / PieceLength);
  for (std::vector<CanvasPoint>& points : run.Points) points.clear();
  run.Merged.resize(run.Points.size());
  for (std::vector<CanvasPoint>& points : run.Merged) points.clear();
  for (std::atomic<bool>& done : run.Done) done.store(false, std::memory_order_relaxed);
  run.Failed.store(false, std::memory_order_relaxed);
  run.NextPiece.store(0, std::memory_order_relaxed);
  return true;
}

void ConnectorRun::TakePieces(Run& run) const {
  const std::size_t pieces = run.Points.size();
  for (std::size_t p = run.NextPiece.fetch_add(1); p < pieces; p = run.NextPiece.fetch_add(1)) {
    const std::size_t from = p * PieceLength;
    Compute(run, from, std::min(run.Texts.size(), from + PieceLength), run.Curves, p);
    run.Done[p].store(true, std::memory_order_release);
    run.Announce();
  }
}

void ConnectorRun::Compute(Run& run, std::size_t from, std::size_t to, bool curves,
                           std::size_t piece) const {
  std::vector<CanvasPoint>& points = run.Points[piece];
  ConnectorPlace place = Place_;
  std::string message;
  std::vector<CanvasPoint> scratch;
  for (std::size_t i = from; i < to; ++i) {
    Ahead& a = run.Shapes[i];
    a.Ready = false;
    a.MergedCount = 0;
    ConnectorSettings cs;
    if (!ReadConnectorSettings(Sites_, run.Texts[i], cs, message)) continue;
    if (!cs.Source.Given || !cs.Target.Given) continue;
    place.Feature = run.First + static_cast<std::int32_t>(i);
    a.Piece = static_cast<std::uint16_t>(piece);
    a.First = points.size();
    try {
      a.Drawn = ConnectorOutline(place, cs, Sites_.At(cs.Source.Band, cs.Source.Segment),
                                 Sites_.At(cs.Target.Band, cs.Target.Segment), curves, points);
    } catch (...) {
      // Drawn in its turn by PlotConnector, which meets the same fault.
      points.resize(a.First);
      continue;
    }
    a.Count = points.size() - a.First;
    a.Ready = true;
    if (Merges_ && a.Drawn == ConnectorDrawn::Polygon && a.Count > 0) Merge(run, a, scratch);
  }
}

// The outline merged here, on the thread that computed it, rather than by
// the canvas on the thread that draws. `scratch` keeps its room from one
// outline to the next.
void ConnectorRun::Merge(Run& run, Ahead& a, std::vector<CanvasPoint>& scratch) const {
  if (scratch.size() < a.Count) scratch.resize(a.Count);
  const CanvasPoint* const out = scratch.data();
  a.MergedCount = MergeStraightRuns(std::span(run.Points[a.Piece]).subspan(a.First, a.Count), scratch.data());
  std::vector<CanvasPoint>& merged = run.Merged[a.Piece];
  a.MergedFirst = merged.size();
  merged.insert(merged.end(), out, out + a.MergedCount);
  BoxOf({out, a.MergedCount}, a.Low, a.High);
}

// The run was computed with curved sides; from the connector that finds the
// budget spent on, the sides are straight, as drawing one by one makes them.
// The budget only falls, so this happens once in a pass.
void ConnectorRun::StraightenPastBudget(long long budget) {
  for (std::size_t i = 0; i < Now_->Shapes.size(); ++i) {
    const Ahead& a = Now_->Shapes[i];
    if (!a.Ready) continue;
    if (budget <= 0) return Compute(*Now_, i, Now_->Shapes.size(), false, 0);
    budget -= a.Budgeted();
  }
}

}  // namespace orbisk
