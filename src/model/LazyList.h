#pragma once
// A list numbered from 1 whose entries are made from a pattern only when
// they are first looked at. A script may create ten thousand bands or
// segments on one line and discard them on the next; until something reads
// an entry, that costs no more than the line, and reading one entry makes
// only that one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace orbisk {

// `Pattern::Fill(T&, index)` makes entry `index`; it sets what a remade
// entry gets anew and leaves the rest, so an entry that existed before keeps
// those fields and a new one has them as T{} has them.
template <typename T, typename Pattern>
class LazyList {
 public:
  LazyList() = default;
  LazyList(const LazyList& other)
      : Used_(other.Used_),
        Made_(other.Made_),
        MadeCount_(other.MadeCount_),
        Pending_(other.Pending_),
        Count_(other.Count_) {
    Chunks_.resize(other.Chunks_.size());
    for (std::size_t c = 0; c < Chunks_.size(); ++c) {
      if (!other.Chunks_[c]) continue;
      Chunks_[c] = NewChunk(c);
      std::copy_n(other.Chunks_[c].get(), SizeOf(c), Chunks_[c].get());
    }
  }
  LazyList& operator=(const LazyList& other) {
    if (this != &other) *this = LazyList(other);
    return *this;
  }
  LazyList(LazyList&&) noexcept = default;
  LazyList& operator=(LazyList&& other) noexcept {
    if (this == &other) return *this;
    Shrink(0);
    Chunks_ = std::move(other.Chunks_);
    Used_ = std::exchange(other.Used_, 0);
    Made_ = std::move(other.Made_);
    MadeCount_ = std::exchange(other.MadeCount_, 0);
    Pending_ = std::move(other.Pending_);
    Count_ = std::exchange(other.Count_, 0);
    return *this;
  }
  // A dropped list's chunks go to the spare ones like those of a shrunk one.
  ~LazyList() { Shrink(0); }

  // Count + 1: index 0 is the unused entry.
  std::size_t size() const { return static_cast<std::size_t>(Count_) + 1; }
  // Entries made since the list was last remade (looked at while its
  // pattern was pending), or all of them once none is pending: what
  // dropping the list costs, where untouched entries cost nothing.
  std::size_t Made() const { return Pending_ ? MadeCount_ : static_cast<std::size_t>(Count_); }
  // References stay valid until the list is resized or remade.
  T& operator[](std::size_t i) { return Entry(i); }
  const T& operator[](std::size_t i) const { return Entry(i); }
  T& at(std::size_t i) { return i < size() ? Entry(i) : OutOfRange(); }
  const T& at(std::size_t i) const { return i < size() ? Entry(i) : OutOfRange(); }

  // n entries (index 0 included); existing ones are kept, new ones are T{}.
  void resize(std::size_t n) {
    MakeAll(std::min(n, size()));
    Shrink(n);
    Count_ = static_cast<std::int32_t>(n) - 1;
  }
  // Entries 1..count made by `pattern` when first looked at; entries beyond
  // `count` go now.
  void Remake(std::int32_t count, Pattern pattern) {
    Shrink(static_cast<std::size_t>(count) + 1);
    Made_.clear();
    MadeCount_ = 0;
    Count_ = count;
    Pending_ = std::move(pattern);
  }
  // Every entry made anew: none keeps anything.
  void Reset(std::int32_t count, Pattern pattern) {
    Shrink(0);
    Remake(count, std::move(pattern));
  }

 private:
  // Entries are kept in chunks that are made when an entry in them is first
  // looked at: a look at one entry of a hundred thousand makes one chunk, and
  // a chunk never moves, so references stay valid while the list grows.
  // The first chunk is small: a graph of ten thousand bands of a few
  // segments each must not take a full chunk per band.
  static constexpr std::size_t FirstSize = 8;
  static constexpr std::size_t ChunkBits = 9;
  static constexpr std::size_t ChunkSize = std::size_t{1} << ChunkBits;
  static std::size_t ChunkOf(std::size_t i) { return i < FirstSize ? 0 : 1 + ((i - FirstSize) >> ChunkBits); }
  static std::size_t OffsetOf(std::size_t i) { return i < FirstSize ? i : (i - FirstSize) & (ChunkSize - 1); }
  static std::size_t SizeOf(std::size_t chunk) { return chunk == 0 ? FirstSize : ChunkSize; }

  T& Entry(std::size_t i) const {
    T& item = Storage(i);
    if (Pending_ && i > 0 && i < size()) {
      if (Made_.empty()) Made_.resize(size(), 0);
      if (Made_[i] == 0) {
        Pending_->Fill(item, static_cast<std::int32_t>(i));
        Made_[i] = 1;
        ++MadeCount_;
      }
    }
    return item;
  }
  T& Storage(std::size_t i) const {
    const std::size_t chunk = ChunkOf(i);
    if (Chunks_.size() <= chunk) Chunks_.resize(chunk + 1);
    if (!Chunks_[chunk]) Chunks_[chunk] = NewChunk(chunk);
    Used_ = std::max(Used_, i + 1);
    return Chunks_[chunk][OffsetOf(i)];
  }
  static std::size_t StartOf(std::size_t chunk) {
    return chunk == 0 ? 0 : FirstSize + ((chunk - 1) << ChunkBits);
  }

  // Entries from n on are dropped, made T{} again: whole chunks go to the
  // spare ones while there is room for them (else they are freed, their
  // entries not reset first), and a list grown later finds new entries in
  // the last one.
  void Shrink(std::size_t n) noexcept {
    const std::size_t kept = std::min(Chunks_.size(), n == 0 ? 0 : ChunkOf(n - 1) + 1);
    for (std::size_t c = ChunkOf(n); c < Chunks_.size(); ++c) {
      if (!Chunks_[c]) continue;
      std::vector<Chunk>* spare = Spare(c);
      if (c >= kept && (spare == nullptr || spare->size() == spare->capacity())) continue;
      const std::size_t start = StartOf(c);
      for (std::size_t i = std::max(n, start); i < std::min(Used_, start + SizeOf(c)); ++i)
        Renew(Chunks_[c][i - start]);
      if (c >= kept) spare->push_back(std::move(Chunks_[c]));
    }
    Chunks_.resize(kept);
    Used_ = std::min(Used_, n);
  }
  // Cheaper than assigning T{}: one destruction and one default construction.
  static void Renew(T& item) noexcept {
    static_assert(std::is_nothrow_default_constructible_v<T>);
    std::destroy_at(&item);
    std::construct_at(&item);
  }

  // Chunks dropped by lists of this type, their entries T{} again, kept for
  // the next list: a script that makes and drops big lists again and again
  // (an include cycle) would otherwise take fresh pages from the system
  // every time, which was most of the cost. First chunks are kept apart, as
  // many as a graph has bands (a graph of ten thousand bands remade would
  // otherwise allocate and free ten thousand of them every time), other
  // chunks up to MaxSpareChunks.
  using Chunk = std::unique_ptr<T[]>;
  static constexpr std::size_t MaxSpareChunks = 512;
  static constexpr std::size_t MaxSpareFirstChunks = 10000;
  // The spare chunks for chunk `index`: first or full ones; null once the
  // thread's pool has ended (a list dropped after it frees its chunks).
  static std::vector<Chunk>* Spare(std::size_t index) noexcept {
    thread_local bool ended = false;  // no destructor: readable to the thread's end
    struct Pool {
      // Room reserved so that keeping a chunk never allocates.
      std::vector<Chunk> First = Room(MaxSpareFirstChunks);
      std::vector<Chunk> Full = Room(MaxSpareChunks);
      ~Pool() { ended = true; }
    };
    if (ended) return nullptr;
    thread_local Pool pool;
    return index == 0 ? &pool.First : &pool.Full;
  }
  static std::vector<Chunk> Room(std::size_t n) {
    std::vector<Chunk> room;
    room.reserve(n);
    return room;
  }
  static Chunk NewChunk(std::size_t index) {
    std::vector<Chunk>* spare = Spare(index);
    if (spare == nullptr || spare->empty()) return std::make_unique_for_overwrite<T[]>(SizeOf(index));
    Chunk chunk = std::move(spare->back());
    spare->pop_back();
    return chunk;
  }
  // Makes the entries before `end` the pending pattern has not made, chunk
  // by chunk, and drops the pattern. Without one there is nothing to make:
  // entries not looked at are T{} already.
  void MakeAll(std::size_t end) {
    if (!Pending_) return;
    if (end > 1 && Chunks_.size() <= ChunkOf(end - 1)) Chunks_.resize(ChunkOf(end - 1) + 1);
    for (std::size_t c = 0; c < Chunks_.size() && StartOf(c) < end; ++c) {
      if (!Chunks_[c]) Chunks_[c] = NewChunk(c);
      const std::size_t start = StartOf(c);
      const std::size_t stop = std::min(end, start + SizeOf(c));
      for (std::size_t i = std::max<std::size_t>(start, 1); i < stop; ++i)
        if (Made_.empty() || Made_[i] == 0)
          Pending_->Fill(Chunks_[c][i - start], static_cast<std::int32_t>(i));
    }
    Used_ = std::max(Used_, end);
    Pending_.reset();
    Made_.clear();
    MadeCount_ = 0;
  }
  [[noreturn]] static T& OutOfRange() { throw std::out_of_range("LazyList: no such entry"); }

  mutable std::vector<std::unique_ptr<T[]>> Chunks_;
  mutable std::size_t Used_ = 0;    // entries beyond this are as T{} has them
  // While a pattern is pending: which entries were made (bytes, not bits:
  // a bit vector is filled and tested bit by bit), and how many.
  mutable std::vector<unsigned char> Made_;
  mutable std::size_t MadeCount_ = 0;
  std::optional<Pattern> Pending_;
  std::int32_t Count_ = 0;
};

}  // namespace orbisk
