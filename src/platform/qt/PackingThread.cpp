/*
 * Packs a content stream with PdfPacker on a worker thread, fed through a queue that Lock_ guards
 * and Changed_ signals. Hand sums each piece's Adler-32 on the caller's thread, queues the piece,
 * and gives back an emptied buffer from Spare_ when there is one. Run takes pieces in order, packs
 * each one with the lock released, and returns its buffer. A packing exception is stored in
 * Failure_ and the queue is dropped; the next Hand or Finish rethrows it.
 */
#include "platform/qt/PackingThread.h"

#include <utility>

#include "platform/qt/Adler32.h"

namespace orbisk {
namespace {

constexpr std::size_t MostWaiting = 2;

}  // namespace

PackingThread::~PackingThread() { Stop(); }

void PackingThread::Stop() {
  {
    const std::lock_guard<std::mutex> hold(Lock_);
    Closing_ = true;
  }
  Changed_.notify_all();
  if (Thread_.joinable()) Thread_.join();
}

void PackingThread::Run() {
  std::unique_lock<std::mutex> hold(Lock_);
  for (;;) {
    // Closing_ alone does not end the loop; pieces still waiting are packed first.
    Changed_.wait(hold, [this] { return !Waiting_.empty() || Closing_; });
    if (Waiting_.empty()) return;  // closing with nothing left
    Piece piece = std::move(Waiting_.front());
    Waiting_.pop_front();
    hold.unlock();
    try {
      Packer_.Add(piece.Data, piece.Sum);
    } catch (...) {
      hold.lock();
      Failure_ = std::current_exception();
      Waiting_.clear();
      Changed_.notify_all();
      return;
    }
    piece.Data.clear();
    hold.lock();
    Spare_.push_back(std::move(piece.Data));
    Changed_.notify_all();
  }
}

void PackingThread::Hand(std::string& data) {
  // With fewer than two hardware threads the piece is packed here at once, without a precomputed
  // sum.
  if (std::thread::hardware_concurrency() < 2) {
    Packer_.Add(data);
    data.clear();
    return;
  }
  if (!Thread_.joinable()) {
    Packer_.TakeRoomFrom(Room_);
    Thread_ = std::thread([this] { Run(); });
  }
  const std::uint32_t sum = Adler32(1, data);
  std::unique_lock<std::mutex> hold(Lock_);
  Changed_.wait(hold, [this] { return Waiting_.size() < MostWaiting || Failure_; });
  if (Failure_) std::rethrow_exception(Failure_);
  Waiting_.push_back({std::move(data), sum});
  data.clear();
  if (!Spare_.empty()) {
    data = std::move(Spare_.back());
    Spare_.pop_back();
  }
  hold.unlock();
  Changed_.notify_all();
  Room_.Prepare();
}

const PackedPieces& PackingThread::Finish(std::string_view last) {
  Stop();  // packs what is waiting, then ends
  if (Failure_) std::rethrow_exception(Failure_);
  Packer_.Add(last);
  return Packer_.Finish();
}

}  // namespace orbisk
