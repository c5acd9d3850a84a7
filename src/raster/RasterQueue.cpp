#include "raster/RasterQueue.h"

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
  Behind_ = HasWork_;
  Changed_.wait(lock, [this] { return !HasWork_; });
  std::swap(Filling_, Drawing_);
  HasWork_ = true;
  lock.unlock();
  Changed_.notify_all();
  Filling_.Clear();
}

void RasterQueue::Drain() {
  Submit(false);
  if (!Worker_.joinable()) return;
  std::unique_lock lock(Mutex_);
  Changed_.wait(lock, [this] { return !HasWork_; });
  // A failure on the worker (out of memory) surfaces where the painter
  // would have drawn.
  if (Failure_) std::rethrow_exception(std::exchange(Failure_, nullptr));
}

void RasterQueue::Work() {
  std::unique_lock lock(Mutex_);
  while (true) {
    Changed_.wait(lock, [this] { return HasWork_ || Stop_; });
    if (!HasWork_) return;
    lock.unlock();
    std::exception_ptr failure;
    try {
      Execute(Drawing_);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) Failure_ = failure;
    HasWork_ = false;
    Changed_.notify_all();
  }
}

void RasterQueue::Execute(const Batch& batch) {
  for (const Command& command : batch.Commands) Draw(batch, command);
}

void RasterQueue::Draw(const Batch& batch, const Command& c) {
  if (c.Shape == Kind::Stamp) {
    DrawStamp(*c.Runs, batch.Points[c.First], c.Fill, c.Outline.Pixel, Target_);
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

}  // namespace orbisk
