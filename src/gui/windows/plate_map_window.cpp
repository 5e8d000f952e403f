// The plate map window: the map rebuilt from the document as it changes, drawn through the
// same routine as every map file, printed on the printer the dialogs hand out and exported
// through the one map-file writer the command line uses.
#include "windows/plate_map_window.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cstdio>

#include "document/arching_document.h"
#include "document/program_files.h"
#include "plate/plate_map_print.h"
#include "surfaces/plate_map_output.h"
#include "windows/background_build.h"
#include "windows/dialog_window.h"
#include "windows/map_export.h"
#include "windows/plate_map_view.h"

namespace quorvel {
namespace {

const MapExportKind kPlateMapExport{"-map.svg", 1, "Height grid (*.csv)",
                                    "The map could not be saved: "};

QString mm(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return QString::fromLatin1(text);
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace

QString pointerText(const PlateMap& map, std::optional<std::pair<double, double>> point) {
    if (!point) {
        return {};
    }
    const auto [x, y] = *point;
    if (!map.plate.inside(x, y)) {
        return QStringLiteral("outside the plate");
    }
    return QStringLiteral("x = %1 mm, y = %2 mm, height = %3 mm")
        .arg(mm(x, 1), mm(y, 1), mm(map.plate.height(x, y), 2));
}

FileDialogRequest plateMapExportRequest(const ArchingDocument& doc, const std::string& home) {
    return mapExportRequest(doc, home, kPlateMapExport);
}

PlateMapWindow::PlateMapWindow(ArchingDocument& doc, Dialogs& dialogs, std::string home,
                               std::function<void()> showHelp, QWidget* parent)
    : QWidget(parent, toolWindowFlags()),
      doc_(doc),
      dialogs_(dialogs),
      home_(std::move(home)),
      showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("PlateMapWindow"));
    setWindowTitle(QStringLiteral("Plate Map"));
    buildControls();
    listener_.emplace(doc_, [this](const DocumentChange& change) { onDocumentChange(change); });
}

void PlateMapWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* intervalLabel = new QLabel(QStringLiteral("Contour interval:"), this);
    intervalLabel->setObjectName(QStringLiteral("mapIntervalLabel"));
    intervals_ = new QComboBox(this);
    intervals_->setObjectName(QStringLiteral("mapInterval"));
    for (const double interval : kMapIntervals) {
        intervals_->addItem(QStringLiteral("%1 mm").arg(interval), interval);
    }
    intervals_->setCurrentIndex(intervals_->findData(kDefaultMapInterval));
    intervalLabel->setBuddy(intervals_);
    top->addWidget(intervalLabel);
    top->addWidget(intervals_);
    top->addStretch(1);
    auto* outline = new QPushButton(QStringLiteral("Outline..."), this);
    outline->setObjectName(QStringLiteral("mapOutline"));
    auto* derived = new QPushButton(QStringLiteral("Derived Outline"), this);
    derived->setObjectName(QStringLiteral("derivedOutline"));
    top->addWidget(outline);
    top->addWidget(derived);
    layout->addLayout(top);
    outlineLabel_ = new QLabel(this);
    outlineLabel_->setObjectName(QStringLiteral("mapOutlineFile"));
    layout->addWidget(outlineLabel_);

    view_ = new PlateMapView(this);
    view_->setPointerListener([this](auto point) { showPointer(point); });
    layout->addWidget(view_, 1);

    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("mapPointer"));
    layout->addWidget(pointer_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("mapStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    // A build runs off the interface thread: the bar moves while it does, Cancel drops it.
    auto* building = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("mapProgress"));
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelMapBuild"));
    building->addWidget(progress_, 1);
    building->addWidget(cancel_);
    layout->addLayout(building);
    progress_->hide();
    cancel_->hide();
    builder_ = new BackgroundBuild(this);
    connect(builder_, &BackgroundBuild::built, this, [this] {
        showBuild(builder_->take<PlateMapBuild>().value_or(PlateMapBuild{}),
                  std::move(outlineMessage_), std::move(outlineWarnings_));
    });
    connect(cancel_, &QPushButton::clicked, this, &PlateMapWindow::cancelBuild);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("mapHelp"));
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("printMap"));
    auto* exportButton = new QPushButton(QStringLiteral("Export..."), this);
    exportButton->setObjectName(QStringLiteral("exportMap"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeMap"));
    auto* fit = new QPushButton(QStringLiteral("Whole Plate"), this);
    fit->setObjectName(QStringLiteral("mapFit"));
    fit->setToolTip(
        QStringLiteral("Show the whole plate (Home). The wheel or + and - zoom, dragging or the "
                       "arrow keys move the map."));
    connect(fit, &QPushButton::clicked, view_, &PlateMapView::fitMap);
    buttons->addWidget(help);
    buttons->addWidget(fit);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(exportButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(intervals_, &QComboBox::activated, this,
            [this](int index) { setInterval(intervals_->itemData(index).toDouble()); });
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_) {
            showHelp_();
        }
    });
    connect(outline, &QPushButton::clicked, this, &PlateMapWindow::chooseOutline);
    connect(derived, &QPushButton::clicked, this, &PlateMapWindow::useDerivedOutline);
    connect(print, &QPushButton::clicked, this, &PlateMapWindow::printMap);
    connect(exportButton, &QPushButton::clicked, this, &PlateMapWindow::exportMap);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    giveDialogKeys(*this, nullptr);
    resize(520, 760);  // a violin plate stands taller than it is wide
}

OutlineRead PlateMapWindow::rememberedOutline() const {
    const std::string& file = doc_.machineSettings().plateOutlineFile;
    return file.empty() ? OutlineRead{} : readOutlineFile(file, doc_);
}

// A remembered outline that no longer fits the design is said, and the map falls back to the
// derived outline, which the map itself names. The old map stays in view until the new one is
// built.
void PlateMapWindow::rebuild() {
    OutlineRead outline = rememberedOutline();
    const std::string& file = doc_.machineSettings().plateOutlineFile;
    outlineLabel_->setText(file.empty()
                               ? QStringLiteral("Outline derived from the stations")
                               : QStringLiteral("Outline: ") +
                                     QDir::toNativeSeparators(QString::fromStdString(file)));
    outlineMessage_ = outline.message;
    outlineWarnings_ = outline.warnings;
    stale_ = false;
    // The worker builds from copies of its own, never from the window's design.
    auto design = std::make_shared<const ArchingDocument>(doc_);
    auto drawing = std::make_shared<std::optional<PlateOutline>>(std::move(outline.outline));
    builder_->start<PlateMapBuild>([design, drawing, interval = interval_] {
        return buildPlateMap(*design, interval, std::move(*drawing));
    });
    status_->setText(QStringLiteral("Building the plate map..."));
    progress_->show();
    cancel_->show();
}

void PlateMapWindow::showBuild(PlateMapBuild built, std::string outlineMessage,
                               std::vector<std::string> outlineWarnings) {
    if (!outlineMessage.empty()) {
        built.warnings.insert(built.warnings.begin(), outlineMessage);
    }
    built.warnings.insert(built.warnings.end(), outlineWarnings.begin(), outlineWarnings.end());
    progress_->hide();
    cancel_->hide();
    // The view holds the old map until it is given the new one.
    view_->showMap(nullptr);
    map_ = std::move(built.map);
    stopMessage_ = built.message;
    warnings_ = built.warnings;
    view_->showMap(map());
    pointer_->clear();
    status_->setText(
        QString::fromStdString(map_ ? joinedLines(built.warnings) : joinedLines({built.message})));
}

bool PlateMapWindow::building() const {
    return builder_->running();
}

// The map in view may be of a design changed since: it goes, and the next command builds anew.
void PlateMapWindow::cancelBuild() {
    if (!builder_->running()) {
        return;
    }
    builder_->cancel();
    progress_->hide();
    cancel_->hide();
    view_->showMap(nullptr);
    map_.reset();
    stale_ = true;
    pointer_->clear();
    status_->setText(
        QStringLiteral("The map was not built: cancelled. Choose an interval or "
                       "change the design to build it."));
}

bool PlateMapWindow::waitForMap() {
    return builder_->running() && builder_->wait();
}

bool PlateMapWindow::currentMap() {
    if (stale_) {
        rebuild();
    }
    if (builder_->running() && !builder_->wait()) {
        return false;
    }
    return true;
}

// The map shown is the design's as it is unless something changed unseen; it is built once.
void PlateMapWindow::refresh() {
    if (!currentMap()) {
        return;
    }
    for (const std::string& warning : warnings_) {
        dialogs_.message(warning);
    }
    if (!map_) {
        dialogs_.message(stopMessage_);
    }
}

void PlateMapWindow::setInterval(double interval) {
    interval_ = interval;
    intervals_->setCurrentIndex(intervals_->findData(interval));
    stale_ = true;
    refresh();
}

bool PlateMapWindow::haveMap() {
    if (!currentMap()) {
        return false;
    }
    if (!map_) {
        dialogs_.message(stopMessage_);
    }
    return map_.has_value();
}

// Full size on as few sheets as the printer's paper takes, with this machine's printer
// correction and check bars, as the command line prints it.
void PlateMapWindow::printMap() {
    if (!haveMap()) {
        return;
    }
    printPlateMap(*map_, doc_.machineSettings(), dialogs_);
}

void PlateMapWindow::exportMap() {
    if (!haveMap()) {
        return;
    }
    // The worker writes its own copy: the map shown may be rebuilt while it runs.
    const MapExportEnd end = exportMapFile(
        doc_, dialogs_, home_, kPlateMapExport,
        [map = *map_](const QString& file, const PlateMapOutput& output, WorkProgress& progress) {
            writePlateMapOutput(file, map, output, {}, progress);
        },
        {}, this);
    if (end == MapExportEnd::Cancelled) {
        status_->setText(QStringLiteral("Export cancelled: nothing was written."));
    }
}

void PlateMapWindow::chooseOutline() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    const std::string& remembered = doc_.machineSettings().plateOutlineFile;
    request.proposedPath = remembered.empty() ? archingFilesFolder(home_) : remembered;
    request.filters = {{"Outline drawings (*.svg *.dxf)", "*.svg *.dxf"},
                       {"All files (*.*)", "*.*"}};
    const std::optional<std::string> path = dialogs_.chooseFile(request);
    if (!path) {
        return;
    }
    // Read once here to refuse it before it is remembered.
    const OutlineRead read = readOutlineFile(*path, doc_);
    if (!read.outline) {
        dialogs_.message(read.message);
        return;
    }
    MachineSettings settings = doc_.machineSettings();
    settings.plateOutlineFile = *path;
    doc_.setMachineSettings(std::move(settings));
    refresh();
}

void PlateMapWindow::useDerivedOutline() {
    if (doc_.machineSettings().plateOutlineFile.empty()) {
        return;
    }
    MachineSettings settings = doc_.machineSettings();
    settings.plateOutlineFile.clear();
    doc_.setMachineSettings(std::move(settings));
    refresh();
}

void PlateMapWindow::showEvent(QShowEvent* event) {
    if (stale_) {
        rebuild();
    }
    QWidget::showEvent(event);
}

// While the maker types, the window follows quietly: what stops the map shows in the window,
// and only the window's own commands raise a message box.
void PlateMapWindow::onDocumentChange(const DocumentChange& change) {
    if (change.kind == DocumentChange::Kind::Measured) {
        return;
    }
    if (isVisible()) {
        rebuild();
    } else {
        stale_ = true;
    }
}

void PlateMapWindow::showPointer(std::optional<std::pair<double, double>> point) {
    pointer_->setText(map_ ? pointerText(*map_, point) : QString());
}

}  // namespace quorvel
