// The main window's file commands: save, retrieve, the recent files and the question about
// changes not saved, with the title that shows them.
#include <QFileInfo>
#include <QStatusBar>
#include <filesystem>

#include "crossarch/cross_arch_commands.h"
#include "document/file_path.h"
#include "document/open_arching_file.h"
#include "document/recent_files.h"
#include "document/save_retrieve.h"
#include "longarch/long_arch_commands.h"
#include "windows/design_history.h"
#include "windows/main_window.h"
#include "windows/print_sheet_counts.h"

namespace quorvel {

namespace {

QString fileNameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

}  // namespace

QString MainWindow::designName() const {
    const QString title = QString::fromStdString(doc_.text(Field::DesignTitle)).trimmed();
    return title.isEmpty() ? QStringLiteral("Untitled") : title;
}

void MainWindow::updateTitle() {
    setWindowTitle(QStringLiteral("%1 - %2%3")
                       .arg(QLatin1String(kMainWindowCaption), designName(),
                            history_->modified() ? QStringLiteral("*") : QString()));
}

std::optional<SaveChoice> MainWindow::askAboutChanges() {
    if (!history_->modified()) {
        return std::nullopt;
    }
    return dialogs_.askSaveChanges("Save changes to " + designName().toStdString() + "?",
                                   kMainWindowCaption);
}

bool MainWindow::settleUnsavedChanges() {
    const std::optional<SaveChoice> choice = askAboutChanges();
    if (!choice || *choice == SaveChoice::Discard) {
        return true;
    }
    return *choice == SaveChoice::Save && saveCommand();
}

bool MainWindow::saveCommand() {
    history_->commit(QStringLiteral("Edit"));
    const std::optional<std::string> path =
        saveDesign(doc_, dialogs_, programFolder_.toStdString());
    if (!path) {
        return false;
    }
    // Saving names the design after its file: that new title is a step of its own.
    history_->commit(QStringLiteral("Save as ") + fileNameOf(*path));
    history_->markSaved();
    rememberRecentFile(*path, true);
    showStatus(QStringLiteral("Saved ") + fileNameOf(*path));
    return true;
}

void MainWindow::retrieveCommand() {
    if (!settleUnsavedChanges()) {
        return;
    }
    const RetrieveOutcome outcome = retrieveDesign(doc_, dialogs_, programFolder_.toStdString());
    if (!outcome.path.empty()) {
        finishRetrieve(outcome.path, outcome.report);
    }
}

// The name as the list holds it, byte for byte: a name that is no UTF-8 is still its file.
void MainWindow::openRecentFile(const std::string& file) {
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(pathFromUtf8(file), unknown)) {
        dialogs_.message(file + " is no longer there; it is taken off the recent files.");
        rememberRecentFile(file, false);
        return;
    }
    if (!settleUnsavedChanges()) {
        return;
    }
    finishRetrieve(file, retrieveFile(doc_, dialogs_, file));
}

void MainWindow::openDesign(const std::string& path) {
    finishRetrieve(path, openArchingFile(doc_, path, dialogs_));
}

// A file read in full is the design saved; one that stopped part-way is a change to undo.
void MainWindow::finishRetrieve(const std::string& path, const ReadReport& report) {
    history_->commit(QStringLiteral("Retrieve ") + fileNameOf(path));
    if (report.filled()) {
        history_->markSaved();
        rememberRecentFile(path, true);
        showStatus(QStringLiteral("Retrieved ") + fileNameOf(path));
    } else if (report.outcome == ReadOutcome::NotFound) {
        rememberRecentFile(path, false);
    }
}

void MainWindow::rememberRecentFile(const std::string& path, bool keep) {
    std::vector<std::string> list = doc_.machineSettings().recentFiles;
    list = keep ? withRecentFile(std::move(list), path) : withoutRecentFile(std::move(list), path);
    keepRecentFiles(doc_, programFolder_.toStdString(), std::move(list));
}

// The Print of the view shown, drawn into a preview by the same routine the printer gets.
void MainWindow::previewCommand(bool cross) {
    const bool shown = dialogs_.previewPrint([this, cross](Dialogs& preview) {
        if (cross) {
            printCrossArches(doc_, preview);
        } else {
            printLongArchCommand(doc_, preview);
        }
    });
    sheetCounts_->refresh();
    if (shown) {
        showStatus(QStringLiteral("Previewed the %1")
                       .arg(cross ? QStringLiteral("cross arches") : QStringLiteral("long arch")));
    }
}

void MainWindow::printCommand(bool cross) {
    const CommandOutcome outcome =
        cross ? printCrossArches(doc_, dialogs_) : printLongArchCommand(doc_, dialogs_);
    // The printer dialog may have chosen another paper.
    sheetCounts_->refresh();
    if (outcome == CommandOutcome::Completed) {
        const QString target = QString::fromStdString(dialogs_.lastPrintTarget());
        showStatus(QStringLiteral("Printed the %1%2")
                       .arg(cross ? QStringLiteral("cross arches") : QStringLiteral("long arch"),
                            target.isEmpty() ? QString() : QStringLiteral(" to ") + target));
    }
}

}  // namespace quorvel
