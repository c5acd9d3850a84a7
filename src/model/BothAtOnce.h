#pragma once
// Two independent pieces of work at once, the second on a thread of its own:
// long point lists are read and placed in halves on a machine with two
// cores. The pieces must not share anything they write.
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace orbisk {

// Runs `first` here and `second` on another thread and returns when both
// are done; an exception of either is passed on (the first's if both throw).
template <class First, class Second>
void BothAtOnce(First&& first, Second&& second) {
  std::exception_ptr failure;
  std::thread other([&second, &failure] {
    try {
      second();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  try {
    first();
  } catch (...) {
    other.join();
    throw;
  }
  other.join();
  if (failure) std::rethrow_exception(failure);
}

// Whether a second thread can run beside this one.
inline bool HasSecondCore() { return std::thread::hardware_concurrency() >= 2; }

// make(k) for the pieces k = 0 .. count - 1, on this thread and another
// one, each piece taken by whichever thread comes first; use(k) on this
// thread in the order of k, each as soon as its piece is made. While the
// next piece is not made yet, this thread makes one of those left, so the
// two threads share the making and this one alone uses, in order (points
// placed on both threads, their markers handed to the canvas in list
// order). The pieces made must not share anything they write; an
// exception of either thread is passed on once the other has stopped.
template <class Make, class Use>
void MakeAndUseInOrder(std::size_t count, Make&& make, Use&& use) {
  if (count < 2 || !HasSecondCore()) {
    for (std::size_t k = 0; k < count; ++k) make(k), use(k);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::atomic<bool>> made(count);
  std::atomic<bool> failed{false};
  std::exception_ptr failure;  // the other thread's, read once it has stopped
  // Makes the next piece not taken yet; false when none is left.
  const auto makeOne = [&](bool other) {
    const std::size_t k = next.fetch_add(1);
    if (k >= count) return false;
    if (other) {
      try {
        make(k);
      } catch (...) {
        failure = std::current_exception();
        next = count;
        failed = true;
      }
    } else {
      make(k);
    }
    made[k].store(true, std::memory_order_release);
    made[k].notify_one();
    return true;
  };
  std::thread other([&makeOne] {
    while (makeOne(true)) {
    }
  });
  try {
    for (std::size_t k = 0; k < count && !failed; ++k) {
      while (!made[k].load(std::memory_order_acquire)) {
        if (!makeOne(false)) made[k].wait(false, std::memory_order_acquire);
      }
      if (!failed) use(k);
    }
  } catch (...) {
    next = count;
    other.join();
    throw;
  }
  other.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace orbisk
