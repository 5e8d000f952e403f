// Showing a read's report as the window does.
#include "document/open_arching_file.h"

namespace quorvel {
namespace {

void showStationWarning(Dialogs& dialogs) {
    dialogs.revealMainWindow();
    dialogs.message(kStationsOutOfOrderMessage);
}

}  // namespace

ReadReport openArchingFile(ArchingDocument& doc, const std::string& path, Dialogs& dialogs) {
    const ReadReport report = readArchingFile(doc, path, ShortFile::ExtendOnDisk);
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
