#pragma once
// The lines of block features taken ahead of the reader on a second thread:
// a long script of many blocks (a million connectors) spends much of its
// reading on copying their lines. A block taken ahead is exactly what
// CollectBlock takes from the same place of the text, so the reader uses
// it when it arrives there; blocks with variables ("$"), heat-map blocks
// and blocks without a closing line are left to the reader.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orbisk {

class BlockAhead {
 public:
  // Starts on `text` (which must outlive this) when it is long enough and a
  // second core is there; otherwise takes nothing. A text that lasts (the
  // session's lasting text) keeps the blocks of types kept in the text
  // where they lie: those are not taken.
  BlockAhead(std::string_view text, bool lasting);
  ~BlockAhead();
  BlockAhead(const BlockAhead&) = delete;
  BlockAhead& operator=(const BlockAhead&) = delete;

  // The block whose lines start at rest.data(), if it was taken ahead:
  // moves its list text into `list`, takes its lines off `rest` and returns
  // how many lines that was; 0 when the reader takes the lines itself.
  std::int32_t Take(std::string_view& rest, std::string& list);

 private:
  struct Block {
    const char* At = nullptr;   // its first line
    const char* End = nullptr;  // the text after its closing line
    std::int32_t Lines = 0;
    bool Taken = false;
    std::string List;
  };
  static constexpr std::size_t ChunkSize = 4096;

  void Work(bool lasting);
  void Publish(Block&& block);

  std::string_view Text_;
  std::vector<std::unique_ptr<Block[]>> Chunks_;  // sized before the worker starts
  std::atomic<std::size_t> Ready_{0};  // blocks the worker has finished
  std::atomic<bool> Cancel_{false};
  std::size_t Made_ = 0;   // the worker's count
  std::size_t Cursor_ = 0;  // the reader's: blocks before it lie behind the reader
  std::thread Worker_;
};

}  // namespace orbisk
