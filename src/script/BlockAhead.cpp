#include "script/BlockAhead.h"

#include <algorithm>
#include <array>
#include <functional>
#include <system_error>

#include "model/FeatureTypes.h"
#include "model/ScriptText.h"
#include "script/BlockCollect.h"

namespace orbisk {
namespace {

// Texts shorter than this are read before a thread would have started.
constexpr std::size_t ShortestText = 1 << 20;
// A block start line holds at least "feature=type:x" and its closing line
// "//", each with its line end.
constexpr std::size_t SmallestBlock = 18;
// Longer blocks (long series) are left to the reader: a line that only looks
// like a block start must not make the worker copy much.
constexpr std::size_t LongestBlock = 1 << 16;

// Whether `line` starts a block whose lines are kept as written: a line
// "feature=type:WORD" and nothing more, WORD a block type (not one kept in
// a lasting text). Other lines that start blocks are left to the reader.
bool StartsBlock(std::string_view line, bool lasting) {
  constexpr std::string_view Prefix = "feature=type:";
  constexpr std::size_t Longest = Prefix.size() + 16;
  if (line.size() <= Prefix.size() || line.size() > Longest) return false;
  std::array<char, Longest> lowered;
  std::transform(line.begin(), line.end(), lowered.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  const std::string_view word(lowered.data(), line.size());
  if (!word.starts_with(Prefix)) return false;
  const FeatureType* type = FindFeatureWord(word.substr(Prefix.size()));
  return type != nullptr && type->Block && type->LineForm == BlockLineForm::AsWritten &&
         !(lasting && type->KeptInText);
}

}  // namespace

BlockAhead::BlockAhead(std::string_view text, bool lasting) : Text_(text) {
  if (text.size() < ShortestText || std::thread::hardware_concurrency() < 2) return;
  Chunks_.resize(text.size() / SmallestBlock / ChunkSize + 1);
  try {
    Worker_ = std::thread([this, lasting] { Work(lasting); });
  } catch (const std::system_error&) {
    // No thread to be had: the reader takes every block itself.
  }
}

BlockAhead::~BlockAhead() {
  Cancel_ = true;
  if (Worker_.joinable()) Worker_.join();
}

void BlockAhead::Publish(Block&& block) {
  std::unique_ptr<Block[]>& chunk = Chunks_[Made_ / ChunkSize];
  if (!chunk) chunk = std::make_unique<Block[]>(ChunkSize);
  chunk[Made_ % ChunkSize] = std::move(block);
  Ready_.store(++Made_, std::memory_order_release);
}

void BlockAhead::Work(bool lasting) {
  try {
    std::string_view rest = Text_;
    while (!rest.empty() && !Cancel_.load(std::memory_order_relaxed)) {
      if (!StartsBlock(GetArgument(rest, "\n"), lasting)) continue;
      Block block;
      block.At = rest.data();
      std::string_view lines = rest.substr(0, LongestBlock);
      const bool whole = lines.size() == rest.size();
      if (!CollectPlainBlock(lines, block.List, block.Lines)) continue;
      // A block cut off at LongestBlock, when its lines might go on, is left.
      if (!whole && lines.empty()) continue;
      block.End = lines.data();
      rest = rest.substr(static_cast<std::size_t>(block.End - rest.data()));
      Publish(std::move(block));
    }
  } catch (...) {
    // Out of memory: the reader takes the remaining blocks itself.
  }
}

std::int32_t BlockAhead::Take(std::string_view& rest, std::string& list) {
  const std::less<const char*> before;
  const char* at = rest.data();
  if (!Worker_.joinable() || before(at, Text_.data()) ||
      before(Text_.data() + Text_.size(), at))
    return 0;
  const std::size_t ready = Ready_.load(std::memory_order_acquire);
  while (Cursor_ < ready) {
    Block& block = Chunks_[Cursor_ / ChunkSize][Cursor_ % ChunkSize];
    if (before(block.At, at)) {
      // A chunk wholly behind the reader is done with (the worker fills later ones).
      if (++Cursor_ % ChunkSize == 0) Chunks_[Cursor_ / ChunkSize - 1].reset();
      continue;
    }
    if (block.At != at || block.Taken) return 0;
    block.Taken = true;
    list = std::move(block.List);
    rest = rest.substr(static_cast<std::size_t>(block.End - at));
    return block.Lines;
  }
  return 0;
}

}  // namespace orbisk
