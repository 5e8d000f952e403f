// Fuzzes the number parse: any text gives a finite number, blanks never change it, and it agrees
// with the C library's own conversion of the same text.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "document/parse_number.h"

namespace {

// The reference: strtod (in the C locale a fuzzer runs in) on the text less its blanks, cut at
// the first character no decimal number holds, so hexadecimal, "inf" and "nan" are not numbers
// here; an overflow stays finite at the largest value, as the parse promises.
double referenceValue(const std::string& text) {
    std::string number;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            continue;
        }
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) {
            break;
        }
        number.push_back(c);
    }
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = quorvel::parseNumber(text);
    if (!std::isfinite(value)) {
        std::abort();
    }
    // Blanks anywhere are ignored, so inserting one must not change the result.
    const std::string spaced = " " + text + " ";
    if (quorvel::parseNumber(spaced) != value) {
        std::abort();
    }
    if (value != referenceValue(text)) {
        std::abort();
    }
    return 0;
}
