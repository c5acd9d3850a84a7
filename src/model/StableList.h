#pragma once
// A list that grows without moving what it holds. Its storage is a row of
// blocks of 1, 2, 4, 8, ... entries, each allocated when the list first
// reaches it: appending a million features copies none of them and never
// holds an old and a new copy of the storage at once (a vector does both
// as it doubles), and the part of a block not reached yet is never touched.
// References to entries stay valid until the list shrinks below them.
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "model/LargeMemory.h"

namespace orbisk {

template <typename T>
class StableList {
 public:
  StableList() = default;
  explicit StableList(std::size_t n) { resize(n); }
  StableList(const StableList& other) { Append(other); }
  StableList(StableList&& other) noexcept
      : Blocks_(std::move(other.Blocks_)), Size_(std::exchange(other.Size_, 0)) {}
  StableList& operator=(const StableList& other) {
    if (this != &other) {
      StableList copy(other);
      Swap(copy);
    }
    return *this;
  }
  StableList& operator=(StableList&& other) noexcept {
    StableList taken(std::move(other));
    Swap(taken);
    return *this;
  }
  ~StableList() { resize(0); }

  std::size_t size() const { return Size_; }
  bool empty() const { return Size_ == 0; }

  T& operator[](std::size_t i) { return Blocks_[BlockOf(i)][OffsetOf(i)]; }
  const T& operator[](std::size_t i) const { return Blocks_[BlockOf(i)][OffsetOf(i)]; }

  T& emplace_back() {
    T* at = Room();
    std::construct_at(at);
    ++Size_;
    return *at;
  }
  void push_back(const T& value) {
    T* at = Room();
    std::construct_at(at, value);
    ++Size_;
  }

  // Shrinking frees the blocks no entry reaches any more.
  void resize(std::size_t n) {
    while (Size_ < n) emplace_back();
    while (Size_ > n) {
      --Size_;
      std::destroy_at(&(*this)[Size_]);
    }
    const std::size_t kept = n == 0 ? 0 : BlockOf(n - 1) + 1;
    for (std::size_t b = kept; b < Blocks_.size(); ++b)
      std::allocator<T>().deallocate(Blocks_[b], Capacity(b));
    Blocks_.resize(kept);
  }

 private:
  // Entry i lies in block k where 2^k <= i + 1 < 2^(k + 1).
  static std::size_t BlockOf(std::size_t i) {
    return static_cast<std::size_t>(std::bit_width(i + 1)) - 1;
  }
  static std::size_t OffsetOf(std::size_t i) { return i + 1 - Capacity(BlockOf(i)); }
  static std::size_t Capacity(std::size_t block) { return std::size_t{1} << block; }

  // Where the next entry goes, allocating its block when it starts one.
  T* Room() {
    const std::size_t block = BlockOf(Size_);
    if (block == Blocks_.size()) {
      Blocks_.reserve(Blocks_.size() + 1);
      Blocks_.push_back(std::allocator<T>().allocate(Capacity(block)));
      // A million features fill blocks of many megabytes page by page.
      AdviseHugePages(Blocks_.back(), Capacity(block) * sizeof(T));
    }
    return Blocks_[block] + OffsetOf(Size_);
  }

  void Append(const StableList& other) {
    try {
      for (std::size_t i = 0; i < other.size(); ++i) push_back(other[i]);
    } catch (...) {
      resize(0);  // a constructor that throws runs no destructor
      throw;
    }
  }

  void Swap(StableList& other) noexcept {
    std::swap(Blocks_, other.Blocks_);
    std::swap(Size_, other.Size_);
  }

  std::vector<T*> Blocks_;
  std::size_t Size_ = 0;
};

}  // namespace orbisk
