/*
 * Hints the kernel to back large buffers with huge pages, advising only the whole 2 MiB pages that
 * lie inside a buffer.
 */
#include "model/LargeMemory.h"

#include <cstdint>

#include <sys/mman.h>

namespace orbisk {

void AdviseHugePages(const void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t Huge = std::uintptr_t{2} << 20;
  if (bytes < 2 * Huge) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  // Start is rounded up and end rounded down to 2 MiB, so a 5 MiB buffer that starts at 1 MiB
  // gives 2 MiB to 6 MiB, two whole pages.
  const std::uintptr_t from = (begin + Huge - 1) & ~(Huge - 1);
  const std::uintptr_t to = (begin + bytes) & ~(Huge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void ReserveLarge(std::string& text, std::size_t size) {
  text.reserve(size);
  // The advice covers the capacity, since reserve may give more room than was asked for.
  AdviseHugePages(text.data(), text.capacity());
}

}  // namespace orbisk
