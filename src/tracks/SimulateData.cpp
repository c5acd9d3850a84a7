/*
 * Expands a "simulate;random;low;high;count" value into one string of random values, each followed
 * by ";". The values are drawn from the session's generator, so each call advances its state.
 */
#include "tracks/SimulateData.h"

#include <cstdint>

#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "tracks/BlockText.h"

namespace orbisk {
namespace {

std::int32_t LimitedCount(Session& session, std::int32_t count) {
  // A zero or negative count passes through unchanged, and the loop then leaves the result empty.
  if (count <= MaxSimulatedValues) return count;
  session.AddLog("Limit: simulate count " + std::to_string(count) + " set to " +
                 std::to_string(MaxSimulatedValues));
  return MaxSimulatedValues;
}

}  // namespace

std::string SimulateData(Session& session, std::string_view text) {
  std::string_view rest = text;
  GetArgument(rest, ";");  // the word "simulate"
  if (GetArgument(rest, ";") != "random") return std::string(rest);
  const float low = ReadItemNumber(GetArgument(rest, ";"));
  const float high = ReadItemNumber(GetArgument(rest, ";"));
  const std::int32_t count = LimitedCount(session, ReadInt(GetArgument(rest, ";")));
  std::string result;
  // Reserves about twelve characters per value to avoid regrowing the string.
  if (count > 0) result.reserve(static_cast<std::size_t>(count) * 12);
  const double span = static_cast<double>(high) - low;
  for (std::int32_t k = 0; k < count; ++k) {
    // Uniform in [0, 1) with 32-bit resolution.
    const double r = static_cast<double>(session.Random()) / 4294967296.0;
    // With low 1, high 3 and r 0.25 the value is 0.25 × 2 + 1 = 1.5.
    AppendFixed3(result, ToFloat(r * span + low));
    result += ';';
  }
  return result;
}

}  // namespace orbisk
