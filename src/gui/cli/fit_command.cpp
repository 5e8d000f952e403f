// Fitting the design to measured arches from the command line.
#include "cli/fit_command.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "document/arching_file.h"
#include "document/file_error.h"
#include "document/measured_points.h"
#include "measured/arch_fit.h"
#include "measured/measured_loading.h"
#include "surfaces/file_name_text.h"

namespace quorvel {
namespace {

// Three decimals, so 0.12345 reads 0.123; snprintf cuts a longer text to the buffer instead of
// running past it.
std::string mm(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string deviationText(const Deviation& d) {
    return "largest " + mm(d.largest) + " mm, rms " + mm(d.rms) + " mm";
}

void printFit(const StationFit& f, bool alsoSize) {
    std::cout << f.station << ": shape factor " << mm(f.before.shapeFactor) << " -> "
              << mm(f.after.shapeFactor);
    if (alsoSize) {
        std::cout << ", height " << mm(f.before.archHeight) << " -> " << mm(f.after.archHeight)
                  << ", width " << mm(f.before.archWidth) << " -> " << mm(f.after.archWidth);
    }
    std::cout << "\n  deviation before: " << deviationText(f.deviationBefore)
              << "\n  deviation after:  " << deviationText(f.deviationAfter) << '\n';
}

}  // namespace

// No --measured counts as success, so a command for which the arches are optional goes on with the
// document as it was.
bool loadMeasuredForCommand(ArchingDocument& doc, const CommandRequest& r) {
    if (r.measured.isEmpty()) {
        return true;
    }
    if (const auto refusal = loadMeasuredArches(doc, bytesOfText(r.measured))) {
        std::cerr << *refusal << '\n';
        return false;
    }
    return true;
}

int runFit(ArchingDocument& doc, const CommandRequest& r) {
    // The empty check comes first because the loader returns true for an empty path, and a fit has
    // nothing to work from without measured arches.
    if (r.measured.isEmpty() || !loadMeasuredForCommand(doc, r)) {
        return 1;
    }
    const std::string station = r.station.toStdString();
    const MeasuredArches& arches = doc.measuredArches();
    // An empty station means every measured one, so only a station that was named is checked for
    // points.
    if (!station.empty() && arches.pointsOf(station).empty()) {
        std::cerr << "Station " << station << " has no measured points" << '\n';
        return 1;
    }
    // All stations are fitted before any fit is applied, so each result is worked out from the
    // design as it was loaded.
    const std::vector<StationFit> fits = fitDesign(doc, arches, r.alsoSize, station);
    for (const StationFit& fit : fits) {
        printFit(fit, r.alsoSize);
    }
    // Flushed before the write, so the printed fits are out ahead of a write's error message, and
    // they stand even when the write fails.
    std::cout.flush();
    if (r.output.isEmpty()) {
        return 0;
    }
    // Reached only with an output name: without one the command just reports, and the document
    // keeps its own shape factors and sizes.
    for (const StationFit& fit : fits) {
        applyFit(doc, fit, r.alsoSize);
    }
    try {
        writeArchingFile(doc, bytesOfText(r.output), doc.text(Field::DesignTitle));
    } catch (const FileError& error) {
        std::cerr << errorMessage(error) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorvel
