// The printer correction a maker gets from measuring the printed 100 mm bars.
#pragma once

#include <optional>
#include <string>

namespace quorvel {

inline constexpr const char* kCorrectionRangeMessage =
    "A printer correction must lie between 0.9 and 1.1. A factor beyond that is a measuring "
    "mistake, not a printer: measure the 100 mm bar again.";

// Factors are held to six decimals, as the options show them.
double roundedCorrection(double factor);
std::string correctionText(double factor);

// The factor that makes a bar printed with `factorInUse` and measured `measuredMm` long come out
// 100 mm: factorInUse x 100 / measuredMm, rounded. Nothing when the measure is not a positive
// number; a result outside 0.9 .. 1.1 is returned and left to the caller to refuse.
std::optional<double> refinedCorrection(double factorInUse, double measuredMm);

}  // namespace quorvel
