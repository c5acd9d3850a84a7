#pragma once
// Room for texts and lists of many megabytes. Each fresh page costs a fault
// (on a virtual machine a costly one): a 166 MB script took more time in
// faults than in reading. Large room is therefore asked for in huge pages
// where the system allows it.
#include <cstddef>
#include <string>
#include <vector>

namespace orbisk {

// Asks for huge pages over [data, data + bytes) when that is large enough to
// hold some; a hint only, nothing changes when the system declines.
void AdviseHugePages(const void* data, std::size_t bytes);

// Reserves room for `size` elements (keeping the content) and advises huge
// pages over it before its pages are first touched.
void ReserveLarge(std::string& text, std::size_t size);

template <class T>
void ReserveLarge(std::vector<T>& list, std::size_t size) {
  list.reserve(size);
  AdviseHugePages(list.data(), list.capacity() * sizeof(T));
}

// A list of `size` default elements, made in room advised as above.
template <class T>
std::vector<T> LargeList(std::size_t size) {
  std::vector<T> list;
  ReserveLarge(list, size);
  list.resize(size);
  return list;
}

}  // namespace orbisk
