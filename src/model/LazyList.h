#pragma once
// A list numbered from 1 whose entries are made from a pattern only when
// they are first looked at. A script may create ten thousand bands or
// segments on one line and discard them on the next; until something reads
// an entry, that costs no more than the line, and reading one entry makes
// only that one.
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
  // References stay valid until the list is resized or remade.
  T& operator[](std::size_t i) { return Entry(i); }
  const T& operator[](std::size_t i) const { return Entry(i); }
  T& at(std::size_t i) { return i < size() ? Entry(i) : Items_.at(size()); }
  const T& at(std::size_t i) const { return i < size() ? Entry(i) : Items_.at(size()); }

  // n entries (index 0 included); existing ones are kept, new ones are T{}.
  void resize(std::size_t n) {
    MakeAll();
    Items_.resize(n);
    Count_ = static_cast<std::int32_t>(n) - 1;
  }
  // Entries 1..count made by `pattern` when first looked at; entries beyond
  // `count` go now.
  void Remake(std::int32_t count, Pattern pattern) {
    Items_.resize(std::min(Items_.size(), static_cast<std::size_t>(count) + 1));
    Made_.clear();
    Count_ = count;
    Pending_ = std::move(pattern);
  }
  // Every entry made anew: none keeps anything.
  void Reset(std::int32_t count, Pattern pattern) {
    Items_.clear();
    Remake(count, std::move(pattern));
  }

 private:
  // The first look after a remake sizes the storage once; each entry is
  // then made on its own first look.
  T& Entry(std::size_t i) const {
    if (Items_.size() < size()) Items_.resize(size());
    if (Pending_ && i > 0 && i < size()) {
      if (Made_.empty()) Made_.resize(size(), false);
      if (!Made_[i]) {
        Pending_->Fill(Items_[i], static_cast<std::int32_t>(i));
        Made_[i] = true;
      }
    }
    return Items_[i];
  }
  void MakeAll() {
    for (std::size_t i = 1; i < size(); ++i) Entry(i);
    Pending_.reset();
    Made_.clear();
  }

  mutable std::vector<T> Items_;
  mutable std::vector<bool> Made_;  // while a pattern is pending
  std::optional<Pattern> Pending_;
  std::int32_t Count_ = 0;
};

}  // namespace orbisk
