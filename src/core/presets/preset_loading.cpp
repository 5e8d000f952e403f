// Loading a preset: a trial read first, so a damaged file never half replaces the design.
#include "presets/preset_loading.h"

#include "document/graduation_file.h"
#include "document/save_retrieve.h"

namespace quorvel {

Graduation presetGraduation(const PresetCatalogue& catalogue, const Preset& preset) {
    const GraduationRead read = readGraduationFile(graduationPathFor(catalogue.filePath(preset)));
    // A graduation file that gave even one warning is set aside whole, not used in part. In the
    // fallback, a plate text other than "back" gets the defaults of a top.
    if (read.found && read.warnings.empty()) {
        return read.graduation;
    }
    return defaultGraduation(preset.plate == "back" ? PlateKind::Back : PlateKind::Top);
}

ReadReport loadPreset(ArchingDocument& doc, const PresetCatalogue& catalogue,
                      const Preset& preset) {
    const std::string path = catalogue.filePath(preset);
    ArchingDocument trial;
    ReadReport report = readArchingFile(trial, path, ShortFile::LeaveAsIs);
    // A file can fill the document and still have its stations out of order. Turning that into a
    // failure lets the one test below stop both cases before doc is touched.
    if (report.filled() && !report.stationsRise) {
        report.outcome = ReadOutcome::Failed;
        report.message = path + ": " + kStationsOutOfOrderMessage;
    }
    if (!report.filled()) {
        return report;
    }
    // This second read works from the file again, so its own report is returned, and the title and
    // graduation are set only if it filled the document too.
    report = readArchingFile(doc, path, ShortFile::LeaveAsIs);
    if (report.filled()) {
        doc.setText(Field::DesignTitle, preset.name);
        doc.setGraduation(presetGraduation(catalogue, preset));
    }
    return report;
}

bool openPreset(ArchingDocument& doc, const PresetCatalogue& catalogue, const Preset& preset,
                Dialogs& dialogs) {
    // The whole load is rehearsed on a throwaway document, because the measured arches must not be
    // forgotten for a preset that then fails.
    ArchingDocument trial;
    const ReadReport check = loadPreset(trial, catalogue, preset);
    if (!check.filled()) {
        dialogs.message(check.message);
        return false;
    }
    forgetMeasuredArches(doc);
    loadPreset(doc, catalogue, preset);
    return true;
}

}  // namespace quorvel
