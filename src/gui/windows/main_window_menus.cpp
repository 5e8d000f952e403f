// The main window's menus: every item with its key, the standard shortcuts beside them.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QUndoStack>

#include "surfaces/file_name_text.h"
#include "widgets/picture_box.h"
#include "windows/bitmap_export.h"
#include "windows/design_history.h"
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
#include "windows/window_places.h"

namespace quorvel {

namespace {

// The caption carries its mnemonic ("&save"); the shortcuts, when given, show beside it.
QAction* addItem(QMenu* menu, const char* name, const char* caption,
                 const QList<QKeySequence>& shortcuts = {}) {
    // The menu owns the action, so callers connect it and need not delete it.
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    // The first key in the list is the primary one, shown beside the caption; an empty list leaves
    // the item without a shortcut.
    action->setShortcuts(shortcuts);
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// "&Undo Arch Height (LC)": the item names the step it undoes.
void nameAfterStep(QAction* action, const QString& verb, const QString& step) {
    // An empty step, as the stack reports with nothing left to undo or redo, brings back the bare
    // verb without a trailing space.
    action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
}

}  // namespace

// The order of the calls is the order on the menu bar: File, Edit, Options, Tools, Help. history_
// and the document must exist before this runs, since the Edit menu connects to the undo stack and
// the File menu reads the recent files at once.
void MainWindow::buildMenus() {
    buildFileMenu();
    buildEditMenu();

    QMenu* options = addMenu(menuBar(), "Optionsmnu", "&Options");
    connect(addItem(options, "ExtraAmnu", "&Extra Arch"), &QAction::triggered, this,
            [this] { bringForward(*extraArch_); });
    // optionsDialog() is called when the item is chosen, not while the menu is built; the other
    // dialogs and windows reached through a call work the same way.
    connect(addItem(options, "Defparmnu", "&Default parameters"), &QAction::triggered, this,
            [this] { bringForward(optionsDialog()); });

    QMenu* tools = addMenu(menuBar(), "Toolsmnu", "&Tools");
    connect(addItem(tools, "MeasuredArchesmnu", "&Measured Arches..."), &QAction::triggered, this,
            [this] { bringForward(measuredArchesDialog()); });
    connect(addItem(tools, "ScaleDesignmnu", "Scale &Design..."), &QAction::triggered, this,
            [this] {
                ScaleDialog dialog(doc_, this);
                // Has to come before exec(), which returns only once the dialog has been closed.
                places_->keep(dialog, "scale_design");
                // A cancelled dialog records no step, so the undo list gains no entry for it.
                if (dialog.exec() == QDialog::Accepted) {
                    recordDesignStep(QStringLiteral("Scale Design"));
                }
            });
    connect(addItem(tools, "PlateMapmnu", "&Plate Map..."), &QAction::triggered, this, [this] {
        PlateMapWindow& window = plateMapWindow();
        bringForward(window);
        // Refreshed on every choice of the item, also when the window was already open; the
        // graduation window below does the same.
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
    // Runs parallel to helpItems: entry i is the file opened by item i. A new help item needs an
    // entry in both arrays and a higher loop bound.
    const char* helpFiles[] = {"ArchProgDescript.rtf", "datahelp.rtf", "scalefactorhelp.rtf"};
    for (int i = 0; i < 3; ++i) {
        const QString fileName = QString::fromLatin1(helpFiles[i]);
        // Only the first item takes the help key. Qt treats a key shared by several active items
        // as ambiguous and triggers none of them.
        const QList<QKeySequence> key =
            i == 0 ? QKeySequence::keyBindings(QKeySequence::HelpContents) : QList<QKeySequence>();
        // fileName is captured by value because it ends with this pass of the loop, long before
        // the item is chosen.
        connect(addItem(help, helpItems[i].first, helpItems[i].second, key), &QAction::triggered,
                this, [this, fileName] { helpViewer().openHelp(fileName, helpFolders_); });
    }
    help->addSeparator();
    connect(addItem(help, "Aboutmnu", "&About Quorvel"), &QAction::triggered, this, [this] {
        // With no version set the heading is plain "Quorvel"; with one, a space is put before it.
        const QString version = QCoreApplication::applicationVersion();
        dialogs_.message(QStringLiteral("Quorvel%1\n\nLicence: copyright \u00a9 the Quorvel "
                                        "authors, all rights reserved.\n\nProgram folder: %2")
                             .arg(version.isEmpty() ? QString() : QStringLiteral(" ") + version,
                                  QDir::toNativeSeparators(programFolder_))
                             .toStdString(),
                         "About Quorvel");
    });
}

void MainWindow::buildFileMenu() {
    // Copied into the export item's lambda, so programFolder_ must be set before the menus are
    // built; a later change would not reach that item.
    const std::string home = programFolder_.toStdString();
    QMenu* file = addMenu(menuBar(), "Filemnu", "&File");
    // The result of saveCommand is dropped here; settleUnsavedChanges is the caller that needs it,
    // to stop when a save did not happen.
    connect(addItem(file, "savemnu", "&save", QKeySequence::keyBindings(QKeySequence::Save)),
            &QAction::triggered, this, [this] { saveCommand(); });
    // No question about unsaved changes is needed here, as retrieveCommand asks it itself.
    connect(
        addItem(file, "retreivemnu", "&retrieve", QKeySequence::keyBindings(QKeySequence::Open)),
        &QAction::triggered, this, &MainWindow::retrieveCommand);
    connect(addItem(file, "NewPresetmnu", "&New from Preset...",
                    QKeySequence::keyBindings(QKeySequence::New)),
            &QAction::triggered, this, [this] {
                // The order matters: the question comes before the preset replaces anything. If
                // the user cancels, or chooses Save and the save is not completed, newFromPreset
                // does not run and no step is recorded.
                if (settleUnsavedChanges() &&
                    newFromPreset(doc_, dialogs_, helpFolders_, this, places_)) {
                    recordDesignStep(QStringLiteral("New from Preset"));
                }
            });
    // Created once and kept; showRecentFiles empties and refills it, so the pointer must be set
    // before the call below.
    recentMenu_ = file->addMenu(QStringLiteral("Recent &Files"));
    recentMenu_->setObjectName(QStringLiteral("RecentFilesmnu"));
    showRecentFiles();
    file->addSeparator();
    // view_ is read when the item is chosen, so the view shown at that moment is printed; the
    // preview follows the same rule.
    connect(addItem(file, "Printmnu", "&Print...", QKeySequence::keyBindings(QKeySequence::Print)),
            &QAction::triggered, this, [this] { printCommand(view_ == MainView::CrossArch); });
    connect(addItem(file, "PrintPreviewmnu", "Print Pre&view..."), &QAction::triggered, this,
            [this] { previewCommand(view_ == MainView::CrossArch); });
    connect(addItem(file, "SaveBitMapmnu", "Save Arches to &BitMap"), &QAction::triggered, this,
            [this] { saveArchesToBitmap(doc_, dialogs_, crossPicture_->image()); });
    connect(addItem(file, "ExportTemplatesmnu", "&Export Templates..."), &QAction::triggered, this,
            [this, home] {
                // No kind chosen means nothing is exported.
                if (const auto kind = askTemplateKind(this)) {
                    exportTemplates(doc_, dialogs_, *kind, home);
                }
            });
    file->addSeparator();
    connect(addItem(file, "Exitmnu", "E&xit"), &QAction::triggered, this, &MainWindow::exitProgram);
}

void MainWindow::buildEditMenu() {
    QMenu* edit = addMenu(menuBar(), "Editmnu", "&Edit");
    QAction* undo =
        addItem(edit, "Undomnu", "&Undo", QKeySequence::keyBindings(QKeySequence::Undo));
    // Ctrl+Shift+Z leads the list and is the key shown; the platform's own redo keys follow
    // without repeats. Platform keys Ctrl+Y and Ctrl+Shift+Z would give Ctrl+Shift+Z, Ctrl+Y.
    QList<QKeySequence> redoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key)) {
            redoKeys << key;
        }
    }
    QAction* redo = addItem(edit, "Redomnu", "&Redo", redoKeys);
    QUndoStack& stack = history_->stack();
    // The stack signals changes only, so the starting state is set by hand. It fits a stack that
    // holds no steps yet.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { nameAfterStep(undo, QStringLiteral("&Undo"), step); });
    connect(&stack, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { nameAfterStep(redo, QStringLiteral("&Redo"), step); });
    connect(undo, &QAction::triggered, this, [this] {
        // Read before the undo, which moves undoText() on to the next older step. After "Edit" and
        // "Scale Design", undoing reports "Undid Scale Design"; read afterwards it would say
        // "Edit".
        const QString step = history_->stack().undoText();
        history_->undo();
        showStatus(QStringLiteral("Undid ") + step);
    });
    connect(redo, &QAction::triggered, this, [this] {
        // Read first for the same reason: once the last undone step is redone, redoText() is
        // empty.
        const QString step = history_->stack().redoText();
        history_->redo();
        showStatus(QStringLiteral("Redid ") + step);
    });
}

void MainWindow::showRecentFiles() {
    // Clearing deletes the old items, which the menu owns, together with their connections; the
    // numbering then starts again at 1.
    recentMenu_->clear();
    const std::vector<std::string>& recent = doc_.machineSettings().recentFiles;
    // With no recent files the submenu is greyed out rather than opening empty.
    recentMenu_->setEnabled(!recent.empty());
    int number = 1;
    for (const std::string& file : recent) {
        const QString path = textOfBytes(file);
        // The number is the item's mnemonic: a first file "designs/viola.arc" reads "&1
        // viola.arc". The file name is filled in last, so a "%1" inside it stays as it is.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number++).arg(QFileInfo(path).fileName()));
        // The caption holds the bare file name, so the full path here tells apart files of the
        // same name in different folders.
        item->setToolTip(path);
        item->setStatusTip(path);
        // Queued: reading the file rebuilds this menu, which must not delete the item while it
        // is still telling of its trigger.
        connect(
            item, &QAction::triggered, this, [this, file] { openRecentFile(file); },
            Qt::QueuedConnection);
    }
}

}  // namespace quorvel
