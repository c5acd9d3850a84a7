#pragma once
// Start colour and per-step increments of a colour gradient over StepNum steps.
#include <cstdint>
#include <string_view>

namespace orbisk {

// SC, EC: colours in the "rgb(r,g,b)" form (the start read as numbers, the end
// as integers). With StepNum below 2 the steps are 0: everything gets the
// start colour.
void GradientStep(std::string_view SC, std::string_view EC, float& R1, float& G1, float& B1,
                  float& RS, float& GS, float& Bs, std::int32_t StepNum);

}  // namespace orbisk
