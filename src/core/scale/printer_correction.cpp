// The correction calculator's arithmetic.
#include "scale/printer_correction.h"

#include <cmath>
#include <cstdio>

#include "scale/check_bars.h"

namespace quorvel {

double roundedCorrection(double factor) {
    return std::round(factor * 1e6) / 1e6;
}

std::string correctionText(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", roundedCorrection(factor));
    return text;
}

std::optional<double> refinedCorrection(double factorInUse, double measuredMm) {
    if (!std::isfinite(measuredMm) || measuredMm <= 0.0 || !std::isfinite(factorInUse)) {
        return std::nullopt;
    }
    return roundedCorrection(factorInUse * kCheckBarMm / measuredMm);
}

}  // namespace quorvel
