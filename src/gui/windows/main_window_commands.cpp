// The commands the main window's buttons start: Draw, Print, Clear Drawing and Exit.
#include <QCoreApplication>

#include "crossarch/cross_arch_commands.h"
#include "document/program_files.h"
#include "longarch/long_arch_commands.h"
#include "widgets/picture_box.h"
#include "windows/main_window.h"

namespace quorvel {

namespace {

// The one pass of pending events a Draw makes before it draws, so the window repaints first.
void processPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace

void MainWindow::drawCross() {
    showView(MainView::CrossArch);
    geometry_ = placeBeforeCrossArchDraw(geometry_);
    applyGeometry();
    drawCrossArches(doc_, crossPicture_->surface(), dialogs_, processPendingEvents);
    // The button is centred over the picture whether or not anything was drawn.
    geometry_ = placeAfterCrossArchDraw(geometry_);
    applyGeometry();
}

void MainWindow::drawLong() {
    showView(MainView::LongArch);
    geometry_ = placeForLongArchDraw(geometry_, metrics());
    applyGeometry();
    drawLongArchCommand(doc_, longPicture_->surface(), dialogs_, processPendingEvents);
}

void MainWindow::clearDrawing() {
    crossPicture_->surface().cls();
    longPicture_->surface().cls();
}

void MainWindow::exitProgram() {
    // Changes not saved to the design's file are saved there first, or left; the settings file
    // keeps the design as it stands either way, so nothing typed is lost.
    if (const std::optional<SaveChoice> choice = askAboutChanges()) {
        if (*choice == SaveChoice::Cancel || (*choice == SaveChoice::Save && !saveCommand())) {
            return;
        }
    }
    // A failed write has shown its message; the program stays open so nothing is lost.
    if (!writeExitFiles(doc_, programFolder_.toStdString(), dialogs_)) {
        return;
    }
    programClosing_ = true;
    close();
    QCoreApplication::quit();
}

}  // namespace quorvel
