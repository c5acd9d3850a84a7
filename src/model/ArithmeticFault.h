#pragma once
// The one error that stops a render: a divisor that would be zero. Raised
// before dividing, so no division by zero ever draws garbage.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace orbisk {

class ArithmeticFault : public std::runtime_error {
 public:
  // Band, Segment, Feature: 0 where the fault belongs to no such item.
  ArithmeticFault(const std::string& what, std::int32_t band, std::int32_t segment,
                  std::int32_t feature = 0);

  std::int32_t Band;
  std::int32_t Segment;
  std::int32_t Feature;
};

}  // namespace orbisk
