/*
 * Builds an exception message that names the band, segment and feature above 0 before the cause,
 * and keeps the three numbers as fields.
 */
#include "model/ArithmeticFault.h"

namespace orbisk {
namespace {

std::string Compose(const std::string& what, std::int32_t band, std::int32_t segment,
                    std::int32_t feature) {
  std::string text = "Division by zero";
  if (band > 0) text += " in band " + std::to_string(band);
  if (segment > 0) text += ", segment " + std::to_string(segment);
  if (feature > 0) text += ", feature " + std::to_string(feature);
  return text + ": " + what;
}

}  // namespace

ArithmeticFault::ArithmeticFault(const std::string& what, std::int32_t band,
                                 std::int32_t segment, std::int32_t feature)
    : std::runtime_error(Compose(what, band, segment, feature)),
      Band(band),
      Segment(segment),
      Feature(feature) {}

}  // namespace orbisk
