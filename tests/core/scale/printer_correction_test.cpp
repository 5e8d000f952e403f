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

}  // namespace
}  // namespace quorvel
