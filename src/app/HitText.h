#pragma once
// The status-bar text for a feature found under the pointer: its type, its
// data values (a heat-map cell or a bar: row, column, value) and its line.
#include <string>

namespace orbisk {

struct DrawingFeature;
struct Session;

std::string DescribeHit(const Session& session, const DrawingFeature& hit);

}  // namespace orbisk
