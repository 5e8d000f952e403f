// Number texts for drawings, independent of the process locale.
#include "document/number_format.h"

#include <cmath>
#include <cstdio>

namespace quorvel {
namespace {

// printf follows the C locale; the program never changes LC_NUMERIC, but a library might,
// so the decimal point is normalised here whatever printf produced.
std::string withSeparator(std::string text, const std::string& separator) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' || text[i] == ',') {
            return text.substr(0, i) + separator + text.substr(i + 1);
        }
    }
    return text;
}

std::string trimFraction(std::string mantissa) {
    const auto dot = mantissa.find_first_of(".,");
    if (dot == std::string::npos) {
        return mantissa;
    }
    while (!mantissa.empty() && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa.size() == dot + 1) {
        mantissa.pop_back();
    }
    return mantissa;
}

}  // namespace

std::string formatGeneral(float value, const std::string& decimalSeparator) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    if (value == 0.0f) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    const auto e = text.find('E');
    if (e == std::string::npos) {
        return withSeparator(trimFraction(text), decimalSeparator);
    }
    // "1.5E-05": trim the mantissa, keep a signed exponent of at least two digits.
    std::string mantissa = trimFraction(text.substr(0, e));
    const int exponent = std::stoi(text.substr(e + 1));
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return withSeparator(mantissa, decimalSeparator) + buffer;
}

std::string formatThreeDecimals(double value, const std::string& decimalSeparator) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    const auto dot = text.find_first_of(".,");
    std::string whole = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    const bool negative = whole.front() == '-';
    if (negative) {
        whole.erase(0, 1);
    }
    if (whole == "0") {
        whole.clear();
    }
    if (negative && whole.empty() && fraction.empty()) {
        return decimalSeparator;  // -0.0001 rounds to nothing: no sign in front of it
    }
    return (negative ? "-" : "") + whole + decimalSeparator + fraction;
}

std::string shortValueText(double value, int decimals) {
    // Halves round away from zero here, not by the C library's own rule, so every platform
    // writes the same text.
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(value * unit) / unit;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::isfinite(rounded) ? rounded : value);
    // Whatever printf's locale, a field's number reads with ".".
    std::string s = withSeparator(text, ".");
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    return s == "-0" ? "0" : s;
}

}  // namespace quorvel
