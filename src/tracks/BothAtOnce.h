#pragma once
// Two independent pieces of work at once, the second on a thread of its own:
// long point lists are read and placed in halves on a machine with two
// cores. The pieces must not share anything they write.
#include <exception>
#include <thread>
#include <utility>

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

}  // namespace orbisk
