/*
 * Each edit raises Generation_ and restarts the single-shot wait. When the wait runs out, Start
 * makes a job on the window's thread and renders it on Worker_. The worker posts Finished back to
 * the window's thread. Finished joins the worker, emits Rendered only if no edit or Supersede came
 * after the job's generation, passes the result to Dispose and starts any pending render.
 */
#include "app/LivePreview.h"

#include <chrono>

#include <QMetaObject>
#include <QTimer>

#include "app/ScriptFile.h"

namespace orbisk {
namespace {

constexpr int WaitMilliseconds = 300;

std::shared_ptr<LiveResult> Render(LiveJob job, std::uint64_t generation) {
  auto result = std::make_shared<LiveResult>();
  result->Generation = generation;
  result->S = std::move(job.Copy);
  result->BM = std::move(job.BM);
  Session& s = result->S;
  // The session's log, message and problem pointers point into the same result, so they stay valid
  // for as long as the result lives.
  s.Log = &result->Log;
  s.Messages = &result->Messages;
  s.Problems = &result->Problems;
  s.ScriptFolder = job.Folder;
  const auto start = std::chrono::steady_clock::now();
  const std::string text = PlainFromRawText(std::move(job.RawText)).toStdString();
  result->Outcome = UpdateGraph(s, result->BM, text, &result->Hits);
  result->Milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
  return result;
}

}  // namespace

LivePreview::LivePreview(std::function<LiveJob()> makeJob, QObject* parent)
    : QObject(parent), MakeJob_(std::move(makeJob)) {
  Wait_ = new QTimer(this);
  Wait_->setSingleShot(true);
  Wait_->setInterval(WaitMilliseconds);
  connect(Wait_, &QTimer::timeout, this, &LivePreview::Start);
}

LivePreview::~LivePreview() {
  if (Worker_.joinable()) Worker_.join();
  if (Disposer_.joinable()) Disposer_.join();
}

int LivePreview::DelayMilliseconds() const { return Wait_->interval(); }

void LivePreview::SetEnabled(bool on) {
  Enabled_ = on;
  if (!on) {
    Wait_->stop();
    Pending_ = false;
    // Raising the generation makes a render already running come back stale.
    ++Generation_;
  }
}

void LivePreview::Edited() {
  if (!Enabled_) return;
  ++Generation_;
  Wait_->start();
}

void LivePreview::Start() {
  if (Worker_.joinable()) {
    Pending_ = true;
    return;
  }
  Pending_ = false;
  const std::uint64_t generation = Generation_;
  // MakeJob_ runs here on the window's thread, while the lambda is built; only Render runs on the
  // worker.
  Worker_ = std::thread([this, job = MakeJob_(), generation]() mutable {
    std::shared_ptr<LiveResult> result = Render(std::move(job), generation);
    // The call is queued, so Finished runs on this object's thread, not on the worker.
    QMetaObject::invokeMethod(this, [this, result] { Finished(result); }, Qt::QueuedConnection);
  });
}

void LivePreview::Finished(std::shared_ptr<LiveResult> result) {
  // The worker posts this call as its last act, so the join waits only for its thread to end.
  if (Worker_.joinable()) Worker_.join();
  // Example: a job made at generation 4, followed by two edits, finds Generation_ at 6, and its
  // result is dropped.
  if (Enabled_ && result->Generation == Generation_) emit Rendered(result);
  Dispose(std::move(result));
  if (Pending_ && Enabled_) Start();
}

// A stale result, or what a shown one replaced, is freed on a thread of its
// own: the model and hit index of a genome-scale graph take longer to free
// than a key may wait.
void LivePreview::Dispose(std::shared_ptr<LiveResult> spent) {
  // Joining the previous disposer first keeps at most one running; this line waits if that one is
  // still freeing.
  if (Disposer_.joinable()) Disposer_.join();
  Disposer_ = std::thread([spent = std::move(spent)]() mutable { spent.reset(); });
}

}  // namespace orbisk
