// Scaling a design from the command line, through the core's scaling rule.
#include "cli/scale_command.h"

#include <iostream>

#include "cli/command_output.h"
#include "document/arching_file.h"
#include "document/number_format.h"
#include "presets/design_scaling.h"
#include "surfaces/file_name_text.h"

namespace quorvel {

// Settles the three factors, checks them together and only then scales the caller's document in
// place, so a refusal leaves the design as it was. The factors are printed before the write and
// appear even when the write fails.
int runScale(ArchingDocument& doc, const CommandRequest& r) {
    // A factor not given is 1.0, which multiplies by nothing.
    ScaleFactors factors{r.lengthFactor.value_or(1.0), r.widthFactor.value_or(1.0),
                         r.heightFactor.value_or(1.0)};
    // A wanted length replaces any length factor given, and it is worked out from the unscaled
    // design, so this must come before scaleDesign.
    if (r.toLength) {
        const LengthFactor length = lengthFactorFor(doc, *r.toLength);
        if (!length.factor) {
            std::cerr << length.message << '\n';
            return 1;
        }
        factors.length = *length.factor;
    }
    if (const auto why = scaleFactorsRefusal(factors)) {
        std::cerr << *why << '\n';
        return 1;
    }
    scaleDesign(doc, factors);
    std::cout << "length factor " << shortValueText(factors.length, 4) << ", width factor "
              << shortValueText(factors.width, 4) << ", height factor "
              << shortValueText(factors.height, 4) << '\n';
    std::cout.flush();
    return writeReportingFailure(
        [&] { writeArchingFile(doc, bytesOfText(r.output), doc.text(Field::DesignTitle)); });
}

}  // namespace quorvel
