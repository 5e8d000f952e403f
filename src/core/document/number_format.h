// How numbers are written into drawings: the general form and the "#.###" pattern.
#pragma once

#include <string>

namespace quorvel {

// Shortest text of the single-precision value with at most seven significant digits, leading
// zero kept ("0.001", "12.5", "205"); the separator replaces ".".
std::string formatGeneral(float value, const std::string& decimalSeparator = ".");

// The pattern "#.###": at most three decimals, no leading zero, no trailing zeros, the
// separator always shown (".684", ".5", "2.").
std::string formatThreeDecimals(double value, const std::string& decimalSeparator = ".");

// A value the program writes into a field, as a maker would type it: rounded to `decimals`
// places, trailing zeros and a bare point dropped ("1.3", "205", never "-0"); "." always.
std::string shortValueText(double value, int decimals);

}  // namespace quorvel
