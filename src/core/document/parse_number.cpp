// Reads the leading decimal number of a field's text, ignoring blanks anywhere in it.
#include "document/parse_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

// A carriage return is not among them: it ends the number like any other character.
bool isIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::size_t leadingNumberLength(std::string_view s) noexcept {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when it has digits of its own ("1e" reads as 1).
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

namespace {

// Far beyond any double's decimal exponent, so saturating there changes no decision.
constexpr long kExponentCap = 1'000'000;

// The decimal exponent of a number's leading nonzero digit (2 for "123", -3 for "0.00123",
// 350 for "1" and 400 zeros and "e-50"), from a spelling without sign; 0 when all digits are 0.
long leadingExponent(std::string_view number) {
    std::size_t i = 0;
    long integerDigits = 0;  // from the first nonzero one
    for (; i < number.size() && isDigit(number[i]); ++i) {
        if (integerDigits > 0 || number[i] != '0') {
            integerDigits = std::min(integerDigits + 1, kExponentCap);
        }
    }
    long zerosAfterPoint = 0;
    bool nonzero = integerDigits > 0;
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (!nonzero && number[i] == '0') {
                zerosAfterPoint = std::min(zerosAfterPoint + 1, kExponentCap);
            } else {
                nonzero = true;
            }
        }
    }
    if (!nonzero) {
        return 0;
    }
    long exponent = 0;
    if (i < number.size()) {  // 'e' or 'E', an optional sign, digits
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            ++i;
        }
        for (; i < number.size(); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kExponentCap);
        }
        exponent = negative ? -exponent : exponent;
    }
    return (integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
}

bool mayStandInNumber(char c) {
    return isDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The text without its blanks, up to the first character no number is spelled with: its leading
// number is the text's, and a long text of words is not copied whole for each number read.
std::string withoutBlanks(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (isIgnored(c)) {
            continue;
        }
        if (!mayStandInNumber(c)) {
            break;
        }
        compact.push_back(c);
    }
    return compact;
}

}  // namespace

std::optional<std::string> withDecimalPoint(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string pointed(text);
    pointed[comma] = '.';
    if (leadingNumberLength(withoutBlanks(pointed)) <= leadingNumberLength(withoutBlanks(text))) {
        return std::nullopt;
    }
    return pointed;
}

double parseTypedNumber(std::string_view text) {
    const std::optional<std::string> pointed = withDecimalPoint(text);
    return parseNumber(pointed ? std::string_view(*pointed) : text);
}

double parseNumber(std::string_view text) noexcept {
    const std::string compact = withoutBlanks(text);
    const std::size_t length = leadingNumberLength(compact);
    if (length == 0) {
        return 0.0;
    }
    // from_chars ignores the process locale (Qt sets it from the environment) and takes no "+".
    const bool negative = compact[0] == '-';
    const char* first = compact.data() + (compact[0] == '+' ? 1 : 0);
    const char* last = compact.data() + length;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small reads as 0; too large stays finite so no drawing meets an infinity. The
        // value's magnitude decides, not the spelling: "0.000...1" is tiny without any "e-".
        const std::string_view number(first + (negative ? 1 : 0),
                                      static_cast<std::size_t>(last - first) - (negative ? 1 : 0));
        const bool tiny = leadingExponent(number) < 0;
        const double huge = std::numeric_limits<double>::max();
        return tiny ? 0.0 : (negative ? -huge : huge);
    }
    return value;
}

}  // namespace quorvel
