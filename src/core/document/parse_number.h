// The one text-to-number rule of the program: every numeric use of a field goes through it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Blanks, tabs and line feeds anywhere are ignored; the longest leading decimal number of what
// remains (sign, digits with at most one ".", optional exponent) is the value; anything else,
// empty text included, gives 0. "." is the decimal point whatever the user's locale.
double parseNumber(std::string_view text) noexcept;

// The text with its decimal comma written as a point ("12,5" gives "12.5"), or nothing when it
// has none: a comma is a decimal comma when it is the text's only comma, the text has no point,
// and the number the text starts with runs on through it.
std::optional<std::string> withDecimalPoint(std::string_view text);

// A number a maker types into a window: parseNumber of the text with any decimal comma taken
// as the point. Files and the command line keep to parseNumber.
double parseTypedNumber(std::string_view text);

// The length of the decimal number that `text` starts with, by the same grammar (an exponent
// counts only with digits of its own), or 0 when it starts with none. Blanks are not passed over.
std::size_t leadingNumberLength(std::string_view text) noexcept;

}  // namespace quorvel
