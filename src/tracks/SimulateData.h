#pragma once
// The "simulate" notation of the data keys of bar and XY series:
// "simulate;random;low;high;count" becomes a list of `count` random values
// between low and high, each written with three decimals and followed by
// ";". Callers test that the value begins with "simulate" first
// (IsSimulation) and then read the result like a typed list.
#include <string>
#include <string_view>

namespace orbisk {

struct Session;

inline bool IsSimulation(std::string_view value) { return value.substr(0, 8) == "simulate"; }

// Draws from the session's generator. A kind other than "random" returns
// the text after the second ";" unchanged. Counts above
// MaxSimulatedValues are cut to it with a "Limit:" log line.
std::string SimulateData(Session& session, std::string_view text);

}  // namespace orbisk
