// The one text-to-number rule of the program: every numeric use of a field goes through it.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// Blanks, tabs and line feeds anywhere are ignored; the longest leading decimal number of what
// remains (sign, digits with at most one ".", optional exponent) is the value; anything else,
// empty text included, gives 0. "." is the decimal point whatever the user's locale.
double parseNumber(std::string_view text) noexcept;

// The length of the decimal number that `text` starts with, by the same grammar (an exponent
// counts only with digits of its own), or 0 when it starts with none. Blanks are not passed over.
std::size_t leadingNumberLength(std::string_view text) noexcept;

}  // namespace quorvel
