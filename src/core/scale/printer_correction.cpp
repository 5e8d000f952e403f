// The correction calculator's arithmetic.
#include "scale/printer_correction.h"

#include <cmath>
#include <cstdio>

#include "document/parse_number.h"
#include "scale/check_bars.h"

namespace quorvel {

// Rounds with the same roundedCorrection that typedCorrection and refinedCorrection use, so the
// text shows the factor they return.
std::string correctionText(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", roundedCorrection(factor));
    return text;
}

std::optional<double> refinedCorrection(double factorInUse, double measuredMm) {
    // NaN compares false with <= 0, so only the isfinite test turns it away; zero is refused
    // before it can divide.
    if (!std::isfinite(measuredMm) || measuredMm <= 0.0 || !std::isfinite(factorInUse)) {
        return std::nullopt;
    }
    // A bar that came out too long lowers the factor: 1.02 in use and 102 mm measured give 1.02 x
    // 100 / 102 = 1.
    return roundedCorrection(factorInUse * kCheckBarMm / measuredMm);
}

namespace {

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The factor refined by one measure; false when it cannot be.
bool refine(double& factor, const std::string& measured) {
    if (blank(measured)) {
        return true;
    }
    const std::optional<double> refined = refinedCorrection(factor, parseTypedNumber(measured));
    // refinedCorrection returns factors outside the range too, so the range is tested here, before
    // `factor` is overwritten.
    if (!refined || !validPrinterCorrection(*refined)) {
        return false;
    }
    factor = *refined;
    return true;
}

}  // namespace

std::optional<double> typedCorrection(const std::string& text) {
    const std::optional<double> factor = readPrinterCorrection(text);
    return factor ? std::optional<double>(roundedCorrection(*factor)) : std::nullopt;
}

std::optional<MachineSettings> afterMeasuring(const MachineSettings& machine,
                                              const std::string& measuredX,
                                              const std::string& measuredY) {
    // Both factors are refined in a copy, so a refused second measure also discards the first and
    // `machine` keeps its values.
    MachineSettings after = machine;
    if (!refine(after.printerCorrectionX, measuredX) ||
        !refine(after.printerCorrectionY, measuredY)) {
        return std::nullopt;
    }
    return after;
}

}  // namespace quorvel
