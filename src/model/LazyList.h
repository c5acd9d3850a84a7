#pragma once
// A list numbered from 1 whose entries are made from a pattern only when the
// list is first looked into. A script may create ten thousand bands or
// segments on one line and discard them on the next; until something reads
// them, that costs no more than the line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace orbisk {

// `Pattern::Fill(T&, index)` makes entry `index`; it sets what a remade
// entry gets anew and leaves the rest, so an entry that existed before keeps
// those fields and a new one has them as T{} has them.
template <typename T, typename Pattern>
class LazyList {
 public:
  // Count + 1: index 0 is the unused entry.
  std::size_t size() const { return static_cast<std::size_t>(Count_) + 1; }
  T& operator[](std::size_t i) { return Built()[i]; }
  const T& operator[](std::size_t i) const { return Built()[i]; }
  T& at(std::size_t i) { return Built().at(i); }
  const T& at(std::size_t i) const { return Built().at(i); }

  // n + 1 entries; existing ones are kept, new ones are T{}.
  void resize(std::size_t n) {
    Built().resize(n);
    Count_ = static_cast<std::int32_t>(n) - 1;
  }
  // Entries 1..count made by `pattern` when first looked at; entries beyond
  // `count` go now.
  void Remake(std::int32_t count, Pattern pattern) {
    Items_.resize(std::min(Items_.size(), static_cast<std::size_t>(count) + 1));
    Count_ = count;
    Pending_ = std::move(pattern);
  }
  // Every entry made anew: none keeps anything.
  void Reset(std::int32_t count, Pattern pattern) {
    Items_.resize(1);
    Remake(count, std::move(pattern));
  }

 private:
  std::vector<T>& Built() const {
    if (Pending_) {
      Items_.resize(size());
      for (std::int32_t i = 1; i <= Count_; ++i) Pending_->Fill(Items_[static_cast<std::size_t>(i)], i);
      Pending_.reset();
    }
    return Items_;
  }

  // Entries made so far; while a pattern is pending, those it keeps fields of.
  mutable std::vector<T> Items_ = std::vector<T>(1);
  mutable std::optional<Pattern> Pending_;
  std::int32_t Count_ = 0;
};

}  // namespace orbisk
