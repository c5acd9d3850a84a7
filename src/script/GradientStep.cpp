#include "script/GradientStep.h"

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// The text after the first "(" up to the first ")".
std::string_view Inner(std::string_view colour) {
  GetArgument(colour, "(");
  return GetArgument(colour, ")");
}

}  // namespace

void GradientStep(std::string_view SC, std::string_view EC, float& R1, float& G1, float& B1,
                  float& RS, float& GS, float& Bs, std::int32_t StepNum) {
  std::string_view start = Inner(SC);
  R1 = ToFloat(ReadNumber(GetArgument(start, ",")));
  G1 = ToFloat(ReadNumber(GetArgument(start, ",")));
  B1 = ToFloat(ReadNumber(GetArgument(start, ",")));
  std::string_view end = Inner(EC);
  const double R2 = ReadInt(GetArgument(end, ","));
  const double G2 = ReadInt(GetArgument(end, ","));
  const double B2 = ReadInt(GetArgument(end, ","));
  // One step (or none) has no increment to spread: everything is the start.
  const double divisor = StepNum - 1.0;
  RS = StepNum > 1 ? ToFloat((R2 - R1) / divisor) : 0.0f;
  GS = StepNum > 1 ? ToFloat((G2 - G1) / divisor) : 0.0f;
  Bs = StepNum > 1 ? ToFloat((B2 - B1) / divisor) : 0.0f;
}

}  // namespace orbisk
