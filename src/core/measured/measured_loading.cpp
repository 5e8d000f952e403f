// Loading measured arches: read, check against the design, then show and remember.
#include "measured/measured_loading.h"

#include "document/measured_points.h"
#include "measured/arch_fit.h"

namespace quorvel {

// Reads the measured file and checks it against the design before the first write to the document,
// so a refusal leaves the arches and settings as they were. Start-up runs the same load with the
// remembered path and clears that path when the load is refused.
std::optional<std::string> loadMeasuredArches(ArchingDocument& doc, const std::string& path) {
    MeasuredReadResult read = readMeasuredCsv(path);
    if (!read.arches) {
        return read.error;
    }
    if (auto refusal = checkMeasuredAgainstDesign(doc, *read.arches)) {
        return refusal;
    }
    doc.setMeasuredArches(std::move(*read.arches));
    MachineSettings settings = doc.machineSettings();
    settings.measuredArchesFile = path;
    doc.setMachineSettings(std::move(settings));
    return std::nullopt;
}

void reloadMeasuredArches(ArchingDocument& doc) {
    const std::string path = doc.machineSettings().measuredArchesFile;
    // The load returns a message only on refusal, so no value means success.
    if (path.empty() || !loadMeasuredArches(doc, path).has_value()) {
        return;  // nothing remembered, or it loaded
    }
    MachineSettings settings = doc.machineSettings();
    settings.measuredArchesFile.clear();
    doc.setMachineSettings(std::move(settings));
}

}  // namespace quorvel
