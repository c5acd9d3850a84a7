#pragma once
// Numbers written as script text: up to 15 significant digits, no trailing
// zeros, an exponent only where the value needs one, and "." as the decimal
// point whatever the locale, so that the reader reads them back.
#include <string>

namespace orbisk {

// Appends the text of `value`: fixed notation while the value has at most 15
// integer digits and is at least 0.00001 in size, else «1.5E-7», «1E20».
// NaN is written as 0 and infinities as the largest float.
void AppendNumberText(std::string& out, double value);

std::string NumberText(double value);

}  // namespace orbisk
