#pragma once
// Integer colour-space arithmetic of the colour picker. Every division
// truncates exactly as the picker's markers and boxes expect, so round trips
// are not exact on purpose.
#include <cstdint>

#include "model/Colour.h"

namespace orbisk {

// a * b / c without overflow, rounded to the nearest integer with halves away
// from zero. A zero divisor gives -1, as the platform's scaled multiply does.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Hue 0..359, saturation and brightness 0..255.
void RGBtoHSB(std::uint8_t cRed, std::uint8_t cGreen, std::uint8_t cBlue, std::uint16_t& H,
              std::uint16_t& S, std::uint16_t& B);

// Hue 0..360 (360 means 0); a larger hue is taken modulo 360.
void HSBtoRGB(std::uint16_t H, std::uint16_t S, std::uint16_t B, std::uint8_t& cRed,
              std::uint8_t& cGreen, std::uint8_t& cBlue);

// The colour HSBtoRGB gives, packed.
Colour HSBColour(int H, int S, int B);

// Color2 moved A per cent (0..100, more counts as 100) of the way to Color1,
// in steps of 1/256: A = 100 stops one unit short of Color1. The top bytes
// are ignored: callers resolve symbolic colours first.
Colour Blend(Colour Color1, Colour Color2, std::uint8_t A);

}  // namespace orbisk
