#pragma once
// The shapes the canvas draws into pixel memory itself, handed in batches to
// a second thread, so that rasterising them overlaps the render pass's
// geometry on a machine with two cores. A few batches wait in line, so that
// the second thread finds the next one ready when it has drawn one. Drain waits until everything handed
// over is drawn: before Qt's painter draws, and before the picture is read.
// The order of the shapes is kept. Plain C++.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "raster/GuardClip.h"
#include "raster/RasterFill.h"
#include "raster/RasterStroke.h"
#include "raster/SpanStamp.h"

namespace orbisk {

class RasterQueue {
 public:
  explicit RasterQueue(const PixelTarget& target);
  ~RasterQueue();
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;

  // A pen: its pixel and its width in device pixels (1: Qt's one-pixel pen).
  struct Pen {
    std::uint32_t Pixel = 0;
    std::int32_t Width = 1;
  };

  // A polygon (device coordinates), filled with `fill` when there is one,
  // then outlined with `pen` when there is one; with `merge`, its straight
  // runs are merged first (MergeStraightRuns) on the drawing thread.
  void Polygon(std::span<const CanvasPoint> points, const std::uint32_t* fill, const Pen* pen,
               bool merge = false);
  // Lines from ends[2k] to ends[2k + 1], as one batch of the painter's
  // drawLines for a one-pixel pen, stroked with flat ends for wider ones.
  void Lines(std::span<const ClipPoint> ends, Pen pen);
  // The box or the ellipse in it (device coordinates).
  void Box(ClipPoint low, ClipPoint high, bool ellipse, const std::uint32_t* fill, const Pen* pen);
  // The stamp's runs with their top-left corner at `at` (DrawStamp); the
  // stamp must fit and must live until the queue is drained. Stamps handed
  // over one after another with the same runs and pixels form one command;
  // where opaque, only the last of those at one place is drawn, as it
  // covers the others' pixels with its own (markers by the million fall
  // mostly on places already stamped).
  void Stamp(const SpanStamp& stamp, CanvasPoint at, std::uint32_t fill, std::uint32_t pen);

  void Drain();

  // Whether the last hand-over had to wait for the drawing thread (the line
  // was full): the thread that fills the queue may then take work off it.
  bool Behind() const { return Behind_; }

 private:
  enum class Kind : std::uint8_t { Polygon, Lines, Box, Ellipse, Stamp };
  struct Command {
    Kind Shape = Kind::Polygon;
    bool Filled = false, Outlined = false, Merge = false;
    std::uint32_t Fill = 0;
    Pen Outline;
    std::size_t First = 0, Count = 0;  // in Points or Ends
    const SpanStamp* Runs = nullptr;   // a stamp's, placed at Points[First]
  };
  struct Batch {
    std::vector<Command> Commands;
    std::vector<CanvasPoint> Points;
    std::vector<ClipPoint> Ends;
    bool Empty() const { return Commands.empty(); }
    void Clear();
  };

  Command& Add(Kind shape, const std::uint32_t* fill, const Pen* pen);
  void SubmitWhenFull();
  void Submit(bool full);
  void Work();
  void Execute(const Batch& batch);
  void Draw(const Batch& batch, const Command& command);
  void DrawPolygon(std::span<const CanvasPoint> points, const Command& command);
  void DrawLines(std::span<const ClipPoint> ends, Pen pen);
  void DrawBox(ClipPoint low, ClipPoint high, const Command& command);
  void DrawStamps(std::span<const CanvasPoint> at, const Command& command);
  bool PlaceBit(CanvasPoint at, std::size_t& bit) const;
  bool Seen(CanvasPoint at);

  // Batches handed over and waiting in line, drawn in turn.
  static constexpr std::size_t LineLength = 16;

  PixelTarget Target_;
  Batch Filling_;
  std::array<Batch, LineLength> Line_;
  std::mutex Mutex_;
  std::condition_variable Changed_;
  // Line_[First_] and the Waiting_ - 1 after it are the worker's, in order,
  // until it has drawn them; the filling thread hands over into the next.
  std::size_t First_ = 0, Waiting_ = 0;
  bool Behind_ = false;  // the filling thread's own
  bool Stop_ = false;
  std::exception_ptr Failure_;  // from the worker, under Mutex_
  std::thread Worker_;
  // The worker's scratch memory.
  FillScratch Scratch_;
  std::vector<CanvasPoint> Merged_;
  RasterStroke Stroke_;
  // One bit per picture pixel: the places a run of stamps, read from its
  // end, has already stamped; cleared again after each run.
  std::vector<std::uint64_t> Stamped_;
  std::vector<std::uint32_t> Kept_;  // indices into a run, last first
};

}  // namespace orbisk
