// The printer correction a maker gets from measuring the printed 100 mm bars.
#pragma once

#include <optional>
#include <string>

#include "document/machine_settings.h"

namespace quorvel {

inline constexpr const char* kCorrectionRangeMessage =
    "A printer correction must lie between 0.9 and 1.1. A factor beyond that is a measuring "
    "mistake, not a printer: measure the 100 mm bar again.";

std::string correctionText(double factor);

// The factor that makes a bar printed with `factorInUse` and measured `measuredMm` long come out
// 100 mm: factorInUse x 100 / measuredMm, rounded. Nothing when the measure is not a positive
// number; a result outside 0.9 .. 1.1 is returned and left to the caller to refuse.
std::optional<double> refinedCorrection(double factorInUse, double measuredMm);

// The factor a maker typed in the options (readPrinterCorrection), rounded as they show it.
std::optional<double> typedCorrection(const std::string& text);

// This machine's settings after the bars printed with them measured measuredX and measuredY
// (texts as typed; a blank one leaves its factor as it is). Nothing when a measure is not a
// length or a factor would leave 0.9 .. 1.1.
std::optional<MachineSettings> afterMeasuring(const MachineSettings& machine,
                                              const std::string& measuredX,
                                              const std::string& measuredY);

}  // namespace quorvel
