// Fuzzes the number parse: any text gives a finite number, and blanks never change it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/parse_number.h"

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
    return 0;
}
