// Numbers written into drawings: general form and the "#.###" pattern.
#include "document/number_format.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Seven significant digits are the limit: 1234567 prints whole, while 12345678 is rounded to
// 1.234568 and takes an exponent. Small values switch too: 0.001 stays plain, 0.00001 becomes
// 1E-05.
TEST(NumberFormat, GeneralFormIsShortestWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {205.0f, "205"},
        {12.5f, "12.5"},
        {0.001f, "0.001"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-3.25f, "-3.25"},
        {0.0f, "0"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {6.0f, "6"},
        {1.0f / 3, "0.3333333"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatGeneral(value), text) << value;
    }
    EXPECT_EQ(formatGeneral(12.5f, ","), "12,5");
}

// No zero stands before the point and trailing zeros drop, but the point itself stays: 2 gives
// "2." and 0 gives ".". -0.0001 rounds to zero and loses its sign.
TEST(NumberFormat, ThreeDecimalPattern) {
    const std::pair<double, const char*> cases[] = {
        {0.68412, ".684"}, {0.5, ".5"},   {2.0, "2."},       {12.3456, "12.346"},
        {0.0, "."},        {-0.5, "-.5"}, {1.0006, "1.001"}, {-0.0001, "."},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatThreeDecimals(value), text) << value;
    }
    EXPECT_EQ(formatThreeDecimals(0.68412, ","), ",684");
}

}  // namespace
}  // namespace quorvel
