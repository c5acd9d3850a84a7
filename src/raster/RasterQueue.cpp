#include "raster/RasterQueue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "raster/RasterOutline.h"

namespace orbisk {

namespace {

// Points (or line ends) a batch collects before it is handed over: large
// enough that handing over costs little, small enough that the worker starts
// early.
constexpr std::size_t BatchPoints = 1 << 15;
constexpr std::size_t BatchCommands = 4096;
// A batch ending in a run of stamps grows larger: the longer the run, the
// more of its stamps fall on places stamped again later in it.
constexpr std::size_t BatchStamps = 1 << 17;
// Runs shorter than this are drawn stamp by stamp.
constexpr std::size_t FewStamps = 64;
// Pictures larger than this (pixels) keep no map of stamped places.
constexpr std::int64_t MaxStampedMap = std::int64_t{1} << 28;

bool IsOpaque(std::uint32_t pixel) { return pixel >> 24 == 0xFF; }

// Whether every pixel the stamp sets is opaque, so that it hides what was
// there before.
bool HidesBelow(const SpanStamp& stamp, std::uint32_t fill, std::uint32_t pen) {
  return std::all_of(stamp.Runs.begin(), stamp.Runs.end(),
                     [&](const StampRun& run) { return IsOpaque(run.Pen ? pen : fill); });
}

}  // namespace

void RasterQueue::Batch::Clear() {
  Commands.clear();
  Points.clear();
  Ends.clear();
}

RasterQueue::RasterQueue(const PixelTarget& target) : Target_(target), Stroke_(target) {
  Scratch_.Target = target;
}

RasterQueue::~RasterQueue() {
  try {
    Submit(false);
  } catch (...) {
    // Nothing more can be drawn; the worker still has to stop.
  }
  if (!Worker_.joinable()) return;
  {
    const std::lock_guard lock(Mutex_);
    Stop_ = true;
  }
  Changed_.notify_all();
  Worker_.join();
}

RasterQueue::Command& RasterQueue::Add(Kind shape, const std::uint32_t* fill, const Pen* pen) {
  Command& command = Filling_.Commands.emplace_back();
  command.Shape = shape;
  command.Filled = fill != nullptr;
  command.Fill = fill ? *fill : 0;
  command.Outlined = pen != nullptr;
  command.Outline = pen ? *pen : Pen{};
  return command;
}

void RasterQueue::Polygon(std::span<const CanvasPoint> points, const std::uint32_t* fill,
                          const Pen* pen, bool merge) {
  Command& command = Add(Kind::Polygon, fill, pen);
  command.Merge = merge;
  command.First = Filling_.Points.size();
  command.Count = points.size();
  Filling_.Points.insert(Filling_.Points.end(), points.begin(), points.end());
  SubmitWhenFull();
}

void RasterQueue::Lines(std::span<const ClipPoint> ends, Pen pen) {
  Command& command = Add(Kind::Lines, nullptr, &pen);
  command.First = Filling_.Ends.size();
  command.Count = ends.size();
  Filling_.Ends.insert(Filling_.Ends.end(), ends.begin(), ends.end());
  SubmitWhenFull();
}

void RasterQueue::Box(ClipPoint low, ClipPoint high, bool ellipse, const std::uint32_t* fill,
                      const Pen* pen) {
  Command& command = Add(ellipse ? Kind::Ellipse : Kind::Box, fill, pen);
  command.First = Filling_.Ends.size();
  command.Count = 2;
  Filling_.Ends.push_back(low);
  Filling_.Ends.push_back(high);
  SubmitWhenFull();
}

void RasterQueue::Stamp(const SpanStamp& stamp, CanvasPoint at, std::uint32_t fill,
                        std::uint32_t pen) {
  if (!Filling_.Commands.empty()) {
    Command& last = Filling_.Commands.back();
    if (last.Shape == Kind::Stamp && last.Runs == &stamp && last.Fill == fill &&
        last.Outline.Pixel == pen) {
      ++last.Count;
      Filling_.Points.push_back(at);
      SubmitWhenFull();
      return;
    }
  }
  Command& command = Add(Kind::Stamp, &fill, nullptr);
  command.Outline.Pixel = pen;
  command.Runs = &stamp;
  command.First = Filling_.Points.size();
  command.Count = 1;
  Filling_.Points.push_back(at);
  SubmitWhenFull();
}

void RasterQueue::SubmitWhenFull() {
  if (Filling_.Points.size() + Filling_.Ends.size() >= BatchPoints ||
      Filling_.Commands.size() >= BatchCommands) {
    Submit(true);
  }
}

// Hands the collected batch to the worker once it has drawn the one before.
// A batch that is not full while no worker runs (a small picture), or any
// batch without a second core, is drawn here and now.
void RasterQueue::Submit(bool full) {
  if (Filling_.Empty()) return;
  if (!Worker_.joinable()) {
    if (!full || std::thread::hardware_concurrency() < 2) {
      Execute(Filling_);
      Filling_.Clear();
      return;
    }
    Worker_ = std::thread([this] { Work(); });
  }
  std::unique_lock lock(Mutex_);
  Behind_ = Waiting_ == LineLength;
  Changed_.wait(lock, [this] { return Waiting_ < LineLength; });
  std::swap(Filling_, Line_[(First_ + Waiting_) % LineLength]);
  ++Waiting_;
  lock.unlock();
  Changed_.notify_all();
  Filling_.Clear();
}

void RasterQueue::Drain() {
  Submit(false);
  if (!Worker_.joinable()) return;
  std::unique_lock lock(Mutex_);
  Changed_.wait(lock, [this] { return Waiting_ == 0; });
  // A failure on the worker (out of memory) surfaces where the painter
  // would have drawn.
  if (Failure_) std::rethrow_exception(std::exchange(Failure_, nullptr));
}

void RasterQueue::Work() {
  std::unique_lock lock(Mutex_);
  while (true) {
    Changed_.wait(lock, [this] { return Waiting_ > 0 || Stop_; });
    if (Waiting_ == 0) return;
    const Batch& batch = Line_[First_];
    lock.unlock();
    std::exception_ptr failure;
    try {
      Execute(batch);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) Failure_ = failure;
    First_ = (First_ + 1) % LineLength;
    --Waiting_;
    Changed_.notify_all();
  }
}

void RasterQueue::Execute(const Batch& batch) {
  for (const Command& command : batch.Commands) Draw(batch, command);
}

void RasterQueue::Draw(const Batch& batch, const Command& c) {
  if (c.Shape == Kind::Stamp) {
    DrawStamps({batch.Points.data() + c.First, c.Count}, c);
  } else if (c.Shape == Kind::Polygon) {
    DrawPolygon({batch.Points.data() + c.First, c.Count}, c);
  } else if (c.Shape == Kind::Lines) {
    DrawLines({batch.Ends.data() + c.First, c.Count}, c.Outline);
  } else {
    DrawBox(batch.Ends[c.First], batch.Ends[c.First + 1], c);
  }
}

void RasterQueue::DrawPolygon(std::span<const CanvasPoint> points, const Command& c) {
  if (c.Merge) {
    MergeStraightRuns(points, Merged_);
    points = Merged_;
  }
  if (c.Filled) FillOddEven(points, Target_, c.Fill, Scratch_);
  if (!c.Outlined) return;
  if (c.Outline.Width <= 1) {
    RasterOutline(Target_, c.Outline.Pixel).ClosedPolygon(points);
  } else {
    Stroke_.SetPen(c.Outline.Pixel, c.Outline.Width);
    Stroke_.ClosedOutline(points);
  }
}

void RasterQueue::DrawLines(std::span<const ClipPoint> ends, Pen pen) {
  RasterOutline outline(Target_, pen.Pixel);
  outline.BeginLines();
  Stroke_.SetPen(pen.Pixel, pen.Width);
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
    if (pen.Width <= 1) {
      outline.Line(ends[k].X, ends[k].Y, ends[k + 1].X, ends[k + 1].Y);
    } else {
      Stroke_.Line(ends[k], ends[k + 1]);
    }
  }
}

void RasterQueue::DrawBox(ClipPoint low, ClipPoint high, const Command& c) {
  const Pen pen = c.Outline;
  if (c.Shape == Kind::Ellipse) {
    const double cx = (low.X + high.X) / 2, cy = (low.Y + high.Y) / 2;
    const double rx = (high.X - low.X) / 2, ry = (high.Y - low.Y) / 2, half = pen.Width / 2.0;
    if (c.Filled) FillEllipseRing(cx, cy, rx, ry, 0, 0, Target_, c.Fill);
    if (c.Outlined) {
      FillEllipseRing(cx, cy, rx + half, ry + half, rx - half, ry - half, Target_, pen.Pixel);
    }
    return;
  }
  const std::array<ClipPoint, 4> box = {{low, {high.X, low.Y}, high, {low.X, high.Y}}};
  if (c.Filled) FillConvex(box, Target_, c.Fill);
  if (!c.Outlined) return;
  const auto at = [](ClipPoint p) {
    return CanvasPoint{static_cast<std::int32_t>(p.X), static_cast<std::int32_t>(p.Y)};
  };
  const std::array<CanvasPoint, 4> corners = {at(box[0]), at(box[1]), at(box[2]), at(box[3])};
  Stroke_.SetPen(pen.Pixel, pen.Width);
  Stroke_.ClosedOutline(corners);
}

// The run's stamps in order, leaving out each one that a later one at the
// same place hides wholly: the picture is the same.
void RasterQueue::DrawStamps(std::span<const CanvasPoint> at, const Command& c) {
  const SpanStamp& stamp = *c.Runs;
  const std::int64_t area = std::int64_t{Target_.Width} * Target_.Height;
  if (at.size() < FewStamps || area > MaxStampedMap ||
      !HidesBelow(stamp, c.Fill, c.Outline.Pixel)) {
    for (const CanvasPoint& p : at) DrawStamp(stamp, p, c.Fill, c.Outline.Pixel, Target_);
    return;
  }
  Stamped_.resize(static_cast<std::size_t>((area + 63) / 64));
  Kept_.clear();
  for (std::size_t k = at.size(); k-- > 0;) {
    if (!Seen(at[k])) Kept_.push_back(static_cast<std::uint32_t>(k));
  }
  for (auto k = Kept_.rbegin(); k != Kept_.rend(); ++k) {
    DrawStamp(stamp, at[*k], c.Fill, c.Outline.Pixel, Target_);
  }
  std::size_t bit = 0;
  for (const std::uint32_t k : Kept_) {
    if (PlaceBit(at[k], bit)) Stamped_[bit / 64] = 0;
  }
}

// The place's bit in Stamped_; false for corners off the picture (a stamp
// may fit with its corner outside), which are never left out.
bool RasterQueue::PlaceBit(CanvasPoint at, std::size_t& bit) const {
  if (at.X < 0 || at.X >= Target_.Width || at.Y < 0 || at.Y >= Target_.Height) return false;
  bit = static_cast<std::size_t>(at.Y * std::int64_t{Target_.Width} + at.X);
  return true;
}

// Whether a stamp of the run being drawn was met at `at` before; marks it.
bool RasterQueue::Seen(CanvasPoint at) {
  std::size_t bit = 0;
  if (!PlaceBit(at, bit)) return false;
  std::uint64_t& word = Stamped_[bit / 64];
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  const bool seen = (word & mask) != 0;
  word |= mask;
  return seen;
}

}  // namespace orbisk
