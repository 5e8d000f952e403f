// The main window's menus and the commands its buttons and menu items start.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "crossarch/cross_arch_commands.h"
#include "document/program_files.h"
#include "document/save_retrieve.h"
#include "longarch/long_arch_commands.h"
#include "surfaces/picture_box.h"
#include "windows/bitmap_export.h"
#include "windows/dialog_window.h"
#include "windows/extra_arch_dialog.h"
#include "windows/graduation_window.h"
#include "windows/help_viewer.h"
#include "windows/main_window.h"
#include "windows/measured_arches_dialog.h"
#include "windows/options_dialog.h"
#include "windows/plate_map_window.h"
#include "windows/preset_dialog.h"
#include "windows/scale_dialog.h"
#include "windows/template_export.h"

namespace quorvel {

namespace {

// The one pass of pending events a Draw makes before it draws, so the window repaints first.
void processPendingEvents() {
    QCoreApplication::processEvents();
}

// The caption carries its mnemonic ("&save"); a shortcut, when given, shows beside it.
QAction* addItem(QMenu* menu, const char* name, const char* caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void MainWindow::buildMenus() {
    const std::string home = programFolder_.toStdString();
    QMenu* file = addMenu(menuBar(), "Filemnu", "&File");
    connect(addItem(file, "savemnu", "&save", QKeySequence::Save), &QAction::triggered, this,
            [this, home] { saveDesign(doc_, dialogs_, home); });
    connect(addItem(file, "retreivemnu", "&retrieve", QKeySequence::Open), &QAction::triggered,
            this, [this, home] { retrieveDesign(doc_, dialogs_, home); });
    connect(addItem(file, "NewPresetmnu", "&New from Preset..."), &QAction::triggered, this,
            [this] { newFromPreset(doc_, dialogs_, helpFolders_, this); });
    connect(addItem(file, "SaveBitMapmnu", "Save Arches to &BitMap"), &QAction::triggered, this,
            [this] { saveArchesToBitmap(doc_, dialogs_, crossPicture_->image()); });
    connect(addItem(file, "ExportTemplatesmnu", "&Export Templates..."), &QAction::triggered, this,
            [this, home] {
                if (const auto kind = askTemplateKind(this)) {
                    exportTemplates(doc_, dialogs_, *kind, home);
                }
            });
    connect(addItem(file, "Exitmnu", "E&xit"), &QAction::triggered, this, &MainWindow::exitProgram);

    QMenu* options = addMenu(menuBar(), "Optionsmnu", "&Options");
    connect(addItem(options, "ExtraAmnu", "&Extra Arch"), &QAction::triggered, this,
            [this] { bringForward(*extraArch_); });
    connect(addItem(options, "Defparmnu", "&Default parameters"), &QAction::triggered, this,
            [this] { bringForward(optionsDialog()); });

    QMenu* tools = addMenu(menuBar(), "Toolsmnu", "&Tools");
    connect(addItem(tools, "MeasuredArchesmnu", "&Measured Arches..."), &QAction::triggered, this,
            [this] { bringForward(measuredArchesDialog()); });
    connect(addItem(tools, "ScaleDesignmnu", "Scale &Design..."), &QAction::triggered, this,
            [this] { ScaleDialog(doc_, this).exec(); });
    connect(addItem(tools, "PlateMapmnu", "&Plate Map..."), &QAction::triggered, this, [this] {
        PlateMapWindow& window = plateMapWindow();
        bringForward(window);
        window.refresh();
    });
    connect(addItem(tools, "Graduationmnu", "&Graduation..."), &QAction::triggered, this, [this] {
        GraduationWindow& window = graduationWindow();
        bringForward(window);
        window.refresh();
    });

    QMenu* help = addMenu(menuBar(), "helpmnu", "&Help");
    const std::pair<const char*, const char*> helpItems[] = {
        {"ProgDescribeMnu", "&Program Description"},
        {"DatahlpMnu", "&Data help"},
        {"ScalefactMnu", "&Scale factors"},
    };
    const char* helpFiles[] = {"ArchProgDescript.rtf", "datahelp.rtf", "scalefactorhelp.rtf"};
    for (int i = 0; i < 3; ++i) {
        const QString fileName = QString::fromLatin1(helpFiles[i]);
        const QKeySequence key = i == 0 ? QKeySequence(QKeySequence::HelpContents) : QKeySequence();
        connect(addItem(help, helpItems[i].first, helpItems[i].second, key), &QAction::triggered,
                this, [this, fileName] { helpViewer().openHelp(fileName, helpFolders_); });
    }
}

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
    // A failed write has shown its message; the program stays open so nothing is lost.
    if (!writeExitFiles(doc_, programFolder_.toStdString(), dialogs_)) {
        return;
    }
    programClosing_ = true;
    close();
    QCoreApplication::quit();
}

}  // namespace quorvel
