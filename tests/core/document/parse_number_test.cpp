// The number parse: leading decimal number, blanks ignored, locale-independent.
#include "document/parse_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace quorvel {
namespace {

struct ParseCase {
    const char* text;
    double value;
};

// A carriage return is no blank (a quoted file item may hold one): "1\r2" reads as 1.
TEST(ParseNumber, ReadsTheLeadingDecimalNumber) {
    const ParseCase cases[] = {
        {".5", 0.5},    {"12.5mm", 12.5}, {"1 2", 12}, {"-3", -3},     {"", 0},         {"abc", 0},
        {"356", 356},   {"+4", 4},        {" 7 ", 7},  {"1.2.3", 1.2}, {"1e3", 1000},   {"1e", 1},
        {"2E-1x", 0.2}, {"-", 0},         {".", 0},    {"\t1\n5", 15}, {"- 5", -5},     {"1,5", 1},
        {"0x10", 0},    {"5-3", 5},       {"1e+", 1},  {"00012", 12},  {"-.25", -0.25}, {"e5", 0},
        {"1 e 2", 100}, {"1\r2", 1},      {"\r5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << "text: \"" << c.text << "\"";
    }
}

// Overflow was judged by the spelling: many zeros after the point read as the largest value, many
// digits with a small negative exponent as 0.
TEST(ParseNumber, OutOfRangeIsJudgedByTheValue) {
    const double huge = std::numeric_limits<double>::max();
    const std::string zeros330(330, '0');
    const std::string zeros400(400, '0');
    const ParseCase cases[] = {
        {"1e999", huge},
        {"-1e999", -huge},
        {"1e-999", 0},
        {"-1e-999", 0},
        {"1e999mm see-through", huge},
        {"1e-310", 1e-310},  // a subnormal is a value, not an underflow
        {"2e-324", 0},
        {"1.8e308", huge},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseNumber(c.text), c.value) << "text: \"" << c.text << "\"";
    }
    const struct {
        std::string text;
        double value;
    } spelled[] = {
        {"0." + zeros330 + "1", 0},
        {"-0." + zeros330 + "1", 0},
        {"1" + zeros400 + "e-50", huge},
        {"-1" + zeros400 + "e-50", -huge},
        {"1" + zeros400 + "e-100", 1e300},
        {"0." + zeros330 + "1e340", 1e9},
        {"0." + zeros330 + "1e20", 1e-311},
        {"." + zeros400 + "5e+50", 0},
        {"1" + zeros400, huge},
        {"1" + zeros400 + "." + zeros400 + "1e-99999999999999999999", 0},
        {"0." + zeros400 + "1e99999999999999999999", huge},
    };
    for (const auto& c : spelled) {
        EXPECT_EQ(parseNumber(c.text), c.value) << "text: \"" << c.text << "\"";
    }
}

// A comma-decimal locale must not change how "." reads (the windows set the process locale).
TEST(ParseNumber, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // A German locale by its POSIX name or, on Windows, by its Windows names.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                        std::setlocale(LC_NUMERIC, "de-DE") != nullptr ||
                        std::setlocale(LC_NUMERIC, "German_Germany.1252") != nullptr;
    if (!german) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    const std::string point = std::localeconv()->decimal_point;
    const double value = parseNumber("1.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(point, ",");
    EXPECT_DOUBLE_EQ(value, 1.5);
}

// A decimal comma typed into a window was cut off: "12,5" read as 12.
TEST(ParseNumber, ATypedDecimalCommaIsThePoint) {
    const struct {
        const char* typed;
        const char* pointed;  // nullptr: no decimal comma
    } cases[] = {
        {"12,5", "12.5"},     {"-0,95", "-0.95"}, {",5", ".5"},       {"12,", "12."},
        {" 1 2,5", " 1 2.5"}, {"12.5", nullptr},  {"1,2,3", nullptr}, {"1.2,5", nullptr},
        {"a,5", nullptr},     {"12", nullptr},    {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto pointed = withDecimalPoint(c.typed);
        EXPECT_EQ(pointed.has_value(), c.pointed != nullptr) << c.typed;
        if (pointed && c.pointed) {
            EXPECT_EQ(*pointed, c.pointed);
        }
    }
    EXPECT_EQ(parseTypedNumber("12,5"), 12.5);
    EXPECT_EQ(parseNumber("12,5"), 12.0);  // files read as before
}

}  // namespace
}  // namespace quorvel
