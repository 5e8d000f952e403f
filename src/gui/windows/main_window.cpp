// The main window's construction, resize layout, views and closing.
#include "windows/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>

#include "ports/dialogs.h"
#include "surfaces/window_fonts.h"
#include "widgets/field_edit.h"
#include "widgets/picture_box.h"
#include "widgets/twips.h"
#include "windows/design_history.h"
#include "windows/extra_arch_dialog.h"
#include "windows/graduation_window.h"
#include "windows/help_viewer.h"
#include "windows/measured_arches_dialog.h"
#include "windows/options_dialog.h"
#include "windows/plate_map_window.h"
#include "windows/print_sheet_counts.h"
#include "windows/window_places.h"

namespace quorvel {

MainWindow::MainWindow(ArchingDocument& doc, Dialogs& dialogs, QString programFolder,
                       QStringList helpFolders, QWidget* parent)
    : QMainWindow(parent),
      doc_(doc),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      helpFolders_(std::move(helpFolders)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kMainWindowCaption));
    inner_ = new QWidget(this);
    inner_->setObjectName(QStringLiteral("Form1Inner"));
    setCentralWidget(inner_);
    resize(twipsToPixels(12012), twipsToPixels(6864));
    history_ = new DesignHistory(doc_, this);
    places_ = new WindowPlaces(*this, doc_, programFolder_.toStdString());

    buildTable();
    buildTopRow();
    buildLowerFields();
    buildFrames();
    buildSlopesFrame();
    buildPictures();
    buildMenus();
    orderTabsAlongRows();
    giveFieldTooltips();
    bindFields();
    showEverything();

    // The extra-arch dialog holds the extra arch's values from the start: the reader fills it.
    extraArch_ = adoptWindow(new ExtraArchDialog(doc_, dialogs_, this), "extra_arch");
    connect(extraArch_, &ExtraArchDialog::designChanged, this, &MainWindow::recordDesignStep);
    for (FieldEdit* edit : extraArch_->findChildren<FieldEdit*>()) {
        connect(edit, &FieldEdit::lostFocus, this,
                [this] { history_->commit(QStringLiteral("Extra Arch")); });
    }
    connect(history_, &DesignHistory::modifiedChanged, this, &MainWindow::updateTitle);
    updateTitle();
    inner_->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
}

MainWindow::~MainWindow() {
    // The base class destroys the fields after this part of the window is gone, and a field that
    // loses the focus then would call back into it: cut those connections first.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

template <typename Dialog>
Dialog* MainWindow::adoptWindow(Dialog* dialog, const char* name) {
    dialog->hide();
    places_->keep(*dialog, name);
    return dialog;
}

OptionsDialog& MainWindow::optionsDialog() {
    if (options_ == nullptr) {
        options_ = adoptWindow(new OptionsDialog(doc_, dialogs_, this), "options");
    }
    return *options_;
}

MeasuredArchesDialog& MainWindow::measuredArchesDialog() {
    if (measured_ == nullptr) {
        const auto showHelp = [this] {
            helpViewer().openHelp(QStringLiteral("measuredhelp.rtf"), helpFolders_);
        };
        measured_ = adoptWindow(new MeasuredArchesDialog(doc_, dialogs_, showHelp, this),
                                "measured_arches");
        connect(measured_, &MeasuredArchesDialog::designChanged, this,
                &MainWindow::recordDesignStep);
    }
    return *measured_;
}

PlateMapWindow& MainWindow::plateMapWindow() {
    if (plateMap_ == nullptr) {
        const auto showHelp = [this] {
            helpViewer().openHelp(QStringLiteral("platemaphelp.rtf"), helpFolders_);
        };
        plateMap_ = adoptWindow(
            new PlateMapWindow(doc_, dialogs_, programFolder_.toStdString(), showHelp, this),
            "plate_map");
    }
    return *plateMap_;
}

GraduationWindow& MainWindow::graduationWindow() {
    if (graduation_ == nullptr) {
        const auto showHelp = [this] {
            helpViewer().openHelp(QStringLiteral("graduationhelp.rtf"), helpFolders_);
        };
        graduation_ = adoptWindow(
            new GraduationWindow(doc_, dialogs_, programFolder_.toStdString(), showHelp, this),
            "graduation");
        graduation_->setChangeListener([this] { history_->commit(QStringLiteral("Graduation")); });
    }
    return *graduation_;
}

HelpViewer& MainWindow::helpViewer() {
    if (help_ == nullptr) {
        help_ = adoptWindow(new HelpViewer(this), "help");
    }
    return *help_;
}

void MainWindow::prepareControls() {
    doc_.setClearOnRedraw(true);
    longPicture_->hide();
    doc_.setPrinterLineWidth(6);
    optionsDialog().selectLineWidthIndex(5);
    slopesFrame_->hide();
    const QFont tableFont = sansSerifFont(8, true);
    for (auto& column : table_) {
        for (FieldEdit* edit : column) {
            edit->setFont(tableFont);
        }
    }
}

WindowMetrics MainWindow::metrics() const {
    const QRect outer = frameGeometry();
    return {pixelsToTwips(inner_->width()), pixelsToTwips(inner_->height()),
            pixelsToTwips(outer.width()), pixelsToTwips(outer.height()), pixelsToTwips(outer.x())};
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner_ && event->type() == QEvent::Resize) {
        runLayout();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The long-arch picture stands at the window's outer left, which a move or a maximise changes
// without always resizing the inner area after the window has reached its new place.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    runLayout();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        runLayout();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && sheetCounts_) {
        // Back from another window, whose printer dialog may have chosen another paper.
        sheetCounts_->refresh();
    }
}

void MainWindow::runLayout() {
    geometry_ = layoutMainWindow(geometry_, metrics(), view_, doc_.extraRowShown());
    applyGeometry();
}

void MainWindow::applyGeometry() {
    const auto place = [](QWidget* widget, const TwipsRect& r) {
        widget->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
    };
    place(crossPicture_, geometry_.crossPicture);
    place(longPicture_, geometry_.longPicture);
    place(clearButton_, geometry_.clearButton);
    place(clearOnRedrawBox_, geometry_.clearOnRedrawBox);
    place(fields_[static_cast<int>(Field::YScaleFactor)], geometry_.yScaleField);
    place(yScaleLabel_, geometry_.yScaleLabel);
    place(slopesFrame_, geometry_.slopesFrame);
    fields_[static_cast<int>(Field::YScaleFactor)]->setVisible(geometry_.yScaleVisible);
    yScaleLabel_->setVisible(geometry_.yScaleVisible);
    for (QLabel* heading : headings_) {
        heading->move(heading->x(), twipsToPixels(geometry_.headingTop));
    }
}

void MainWindow::showView(MainView view) {
    view_ = view;
    const bool cross = view == MainView::CrossArch;
    longPicture_->setVisible(!cross);
    longPicture_->setEnabled(!cross);
    crossPicture_->setVisible(cross);
    crossPicture_->setEnabled(cross);
    slopesFrame_->setVisible(!cross);
}

void MainWindow::recordDesignStep(const QString& what) {
    history_->commit(what);
    showStatus(what);
}

void MainWindow::showStatus(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The design read at start-up is the one in the settings file: nothing to save yet.
    if (!historyStarted_) {
        historyStarted_ = true;
        history_->startAfresh();
        updateTitle();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Only a close the user asked for is questioned; the program's own (Exit, or the Yes just
    // given) and the session's end go straight on. With changes not saved the one question is
    // whether to save them.
    if (!programClosing_ && !sessionEnding_) {
        const std::optional<SaveChoice> choice = askAboutChanges();
        const bool goOn = choice ? *choice != SaveChoice::Cancel
                                 : dialogs_.askYesNo("Do you really want to exit the application?",
                                                     kMainWindowCaption);
        if (!goOn || (choice == SaveChoice::Save && !saveCommand())) {
            event->ignore();
            return;
        }
        programClosing_ = true;
    }
    event->accept();
    places_->keepOpenWindows();
    closeOtherWindows();
}

void MainWindow::closeOtherWindows() {
    // The order in which the windows go: this one first (its close is under way), then the
    // extra-arch dialog, the help viewer, the options dialog and the splash.
    for (QWidget* window : {static_cast<QWidget*>(extraArch_), static_cast<QWidget*>(help_),
                            static_cast<QWidget*>(options_), splash_.data()}) {
        if (window != nullptr) {
            window->close();
        }
    }
    QCoreApplication::quit();
}

}  // namespace quorvel
