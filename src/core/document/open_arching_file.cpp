// Showing a read's report as the window does.
#include "document/open_arching_file.h"

#include "document/graduation_file.h"

namespace quorvel {
namespace {

void showStationWarning(Dialogs& dialogs) {
    dialogs.revealMainWindow();
    dialogs.message(kStationsOutOfOrderMessage);
}

}  // namespace

ReadReport openArchingFile(ArchingDocument& doc, const std::string& path, Dialogs& dialogs) {
    const ReadReport report = readArchingFile(doc, path, ShortFile::ExtendOnDisk);
    if (report.outcome == ReadOutcome::Filled || report.outcome == ReadOutcome::Incompatible) {
        // The graduation beside the design comes with it; a design without one is a top.
        const GraduationRead graduation = readGraduationFile(graduationPathFor(path));
        doc.setGraduation(graduation.graduation);
        for (const std::string& warning : graduation.warnings) {
            dialogs.message(warning);
        }
    }
    switch (report.outcome) {
        case ReadOutcome::Filled:
            if (!report.stationsRise) {
                showStationWarning(dialogs);
            }
            break;
        case ReadOutcome::Incompatible:
            // The message stands over the old values; the document is cleared once it is read.
            dialogs.message(report.message);
            doc.clearDocument();
            break;
        case ReadOutcome::Inaccessible:
            break;  // a file that cannot be accessed ends the read silently
        case ReadOutcome::NotFound:
        case ReadOutcome::Failed:
            dialogs.message(report.message);
            break;
    }
    return report;
}

void checkStations(const ArchingDocument& doc, Dialogs& dialogs) {
    if (!stationsIncrease(doc)) {
        showStationWarning(dialogs);
    }
}

}  // namespace quorvel
