#pragma once
// A PDF content stream packed on a second thread while the canvas writes
// the next piece: compressing took as long as writing the content of 10^7
// markers. The pieces are packed in the order handed, so the bytes are those
// of packing the stream whole.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/qt/PdfFile.h"

namespace orbisk {

class PackingThread {
 public:
  PackingThread() = default;
  ~PackingThread();
  PackingThread(const PackingThread&) = delete;
  PackingThread& operator=(const PackingThread&) = delete;

  // Takes `data` to be packed after the pieces before it; `data` comes back
  // empty (with the room of a piece already packed, when there is one).
  // Waits while two pieces are still waiting, so that memory stays bounded.
  void Hand(std::string& data);
  // Packs `last` after the rest and returns the zlib stream; nothing may be
  // handed after. A failure of the packing is thrown here or by Hand.
  const PackedPieces& Finish(std::string_view last);

 private:
  void Run();
  void Stop();

  PieceRoom Room_;  // made ready by the handing thread
  PdfPacker Packer_;
  std::mutex Lock_;
  std::condition_variable Changed_;
  struct Piece {
    std::string Data;
    std::uint32_t Sum;  // the data's Adler-32, summed by the handing thread
  };
  std::deque<Piece> Waiting_;        // handed, not packed yet
  std::vector<std::string> Spare_;   // packed and emptied, for reuse
  bool Closing_ = false;
  std::exception_ptr Failure_;
  std::thread Thread_;
};

}  // namespace orbisk
