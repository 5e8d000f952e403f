// The correction calculator: factor in use x 100 / measured, held to six decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/machine_settings.h"
#include "scale/printer_correction.h"

namespace quorvel {
namespace {

TEST(PrinterCorrectionCalculator, MeasuresGiveFactorsThatRefineTheOnesInUse) {
    const struct {
        double inUse;
        double measured;
        double factor;
        const char* shown;
    } cases[] = {
        {1.0, 100.5, 0.995025, "0.995025"},
        {1.0, 99.6, 1.004016, "1.004016"},
        {1.0, 100.0, 1.0, "1.000000"},
        // A second print with the first factor in use still measures 0.2 mm long.
        {0.995025, 100.2, 0.993039, "0.993039"},
    };
    for (const auto& c : cases) {
        const auto factor = refinedCorrection(c.inUse, c.measured);
        ASSERT_TRUE(factor.has_value());
        EXPECT_DOUBLE_EQ(*factor, c.factor);
        EXPECT_EQ(correctionText(*factor), c.shown);
    }
}

TEST(PrinterCorrectionCalculator, NoFactorFromAMeasureThatIsNoLength) {
    for (const double measured : {0.0, -100.0, std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(refinedCorrection(1.0, measured).has_value()) << measured;
    }
    // A slip of a decimal point gives a factor that the range then refuses.
    const auto slip = refinedCorrection(1.0, 10.05);
    ASSERT_TRUE(slip.has_value());
    EXPECT_FALSE(validPrinterCorrection(*slip));
}

// "99,5" measured read as 99 and "0,95" typed was refused as out of range.
TEST(PrinterCorrectionCalculator, ADecimalCommaIsADecimalPoint) {
    const MachineSettings machine;
    const auto comma = afterMeasuring(machine, "99,5", "100,5");
    const auto point = afterMeasuring(machine, "99.5", "100.5");
    ASSERT_TRUE(comma.has_value());
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*comma, *point);
    EXPECT_EQ(correctionText(comma->printerCorrectionX), "1.005025");
    EXPECT_EQ(correctionText(comma->printerCorrectionY), "0.995025");
    EXPECT_EQ(typedCorrection("0,95"), 0.95);
    EXPECT_EQ(typedCorrection(" 1,02 "), 1.02);
    EXPECT_EQ(typedCorrection("1.0000004"), 1.0);
    // Text after the number was read away; the options now refuse it as quorvel.ini does.
    EXPECT_FALSE(typedCorrection("1.01x"));
}

}  // namespace
}  // namespace quorvel
