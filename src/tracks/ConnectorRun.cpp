#include "tracks/ConnectorRun.h"

#include <span>
#include <string>

#include "model/FeatureTypes.h"
#include "model/Orbisk.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"
#include "tracks/BothAtOnce.h"
#include "tracks/PlotConnector.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

// Connectors computed at once: enough that starting the second thread costs
// little, few enough that their points stay in the cache's reach.
constexpr std::size_t RunLength = 2048;
// Shorter runs are drawn one by one.
constexpr std::size_t ShortestRun = 64;
// The places of every segment are taken for each run; beyond this many
// segments connectors are drawn one by one.
constexpr std::int64_t MostSegments = 4096;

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

void ConnectorRun::Draw(const TrackCall& call, std::string_view text) {
  if (!Holds(call, text) && !Prepare(call, text)) return PlotConnector(call, text);
  const Ahead& a = Ahead_[static_cast<std::size_t>(Next_ - First_)];
  ++Next_;
  if (!a.Ready) return PlotConnector(call, text);
  const std::vector<CanvasPoint>& points = Points_[a.Half];
  DrawConnectorPoints(call, a.Drawn, std::span(points).subspan(a.First, a.Count));
}

// Whether the connector is the next of the run computed last: only
// connectors were drawn since, and they change nothing a connector's
// outline depends on.
bool ConnectorRun::Holds(const TrackCall& call, std::string_view text) const {
  if (call.Band != Band_ || call.Segment != Segment_ || call.Feature != Next_) return false;
  const std::size_t at = static_cast<std::size_t>(Next_ - First_);
  if (at >= Texts_.size()) return false;
  return Texts_[at].data() == text.data() && Texts_[at].size() == text.size();
}

bool ConnectorRun::Prepare(const TrackCall& call, std::string_view text) {
  Band_ = 0;
  Texts_.clear();
  tOrbisk& graph = call.TheSession.Graph;
  if (!HasSecondCore() || graph.SegmentTotal() > MostSegments) return false;
  tSegment* segment = FindSegment(graph, call.Band, call.Segment);
  if (segment == nullptr) return false;
  for (std::int32_t k = call.Feature; Texts_.size() < RunLength; ++k) {
    const tIndicator* f = FindIndicator(*segment, k);
    if (f == nullptr || f->IType != ITypeConnector) break;
    Texts_.push_back(f->List);
  }
  if (Texts_.size() < ShortestRun || Texts_.front().data() != text.data()) return false;
  Band_ = call.Band;
  Segment_ = call.Segment;
  First_ = Next_ = call.Feature;
  Sites_.Take(call);
  Place_ = PlaceOfConnector(call);
  Ahead_.assign(Texts_.size(), Ahead{});
  for (std::vector<CanvasPoint>& points : Points_) points.clear();
  const long long budget = call.TheSession.Frame.OutlinePointsLeft;
  const std::size_t half = Texts_.size() / 2;
  BothAtOnce([this, half, budget] { Compute(0, half, budget > 0, 0); },
             [this, half, budget] { Compute(half, Texts_.size(), budget > 0, 1); });
  if (budget > 0) StraightenPastBudget(budget);
  return true;
}

void ConnectorRun::Compute(std::size_t from, std::size_t to, bool curves, std::uint8_t half) {
  std::vector<CanvasPoint>& points = Points_[half];
  ConnectorPlace place = Place_;
  std::string message;
  for (std::size_t i = from; i < to; ++i) {
    Ahead& a = Ahead_[i];
    a.Ready = false;
    ConnectorSettings cs;
    if (!ReadConnectorSettings(Sites_, Texts_[i], cs, message)) continue;
    if (!cs.Source.Given || !cs.Target.Given) continue;
    place.Feature = First_ + static_cast<std::int32_t>(i);
    a.Half = half;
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
  }
}

// The run was computed with curved sides; from the connector that finds the
// budget spent on, the sides are straight, as drawing one by one makes them.
// The budget only falls, so this happens once in a pass.
void ConnectorRun::StraightenPastBudget(long long budget) {
  for (std::size_t i = 0; i < Ahead_.size(); ++i) {
    if (!Ahead_[i].Ready) continue;
    if (budget <= 0) return Compute(i, Ahead_.size(), false, 0);
    if (Ahead_[i].Drawn != ConnectorDrawn::Line) budget -= static_cast<long long>(Ahead_[i].Count);
  }
}

}  // namespace orbisk
