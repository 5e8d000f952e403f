// The graduation window: the fields edit the design's graduation, and the chart follows it
// through the same builders and writers as the command line.
#include "windows/graduation_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "document/platform.h"
#include "document/program_files.h"
#include "plate/plate_map_print.h"
#include "surfaces/file_export.h"
#include "surfaces/graduation_output.h"
#include "windows/background_build.h"
#include "windows/dialog_window.h"
#include "windows/map_export.h"
#include "windows/plate_map_view.h"

namespace quorvel {
namespace {

// Lets the maker edit a plate's graduation and shows the resulting thickness chart, weight and
// measured points. Fields go through applyFields into the document, whose change notice marks the
// chart stale and starts a short timer. The timer leads to rebuild, which hands copies to a
// worker, and showBuilt moves the finished result into design_, chart_ and colours_ together.
// Print, export and loading measured points first go through haveDesign, which builds a stale
// chart at once and waits for it. The view holds a pointer to chart_, so it is given null before
// that chart is replaced or dropped.
const MapExportKind kGraduationExport{"-graduation.pdf", 0, "Thickness table (*.csv)",
                                      "The graduation could not be saved: "};
// The colours' grid: fine beside the window's pixels per millimetre, quick to build.
constexpr double kColourStep = 1.0;
// The design settles before the chart is built again while the maker types.
constexpr int kRebuildDelayMs = 150;

// Fixed decimals, so 2.7 with two decimals reads "2.70"; snprintf cuts a text too long for the
// buffer instead of running past it.
QString mm(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return QString::fromLatin1(text);
}

// Six significant digits without trailing zeros: 3.0 gives "3" and 3.14159265 gives "3.14159".
// applyFields reads these texts back, so this is also the precision a value keeps after passing
// through a field.
QString shortText(double value) {
    return QString::number(value, 'g', 6);
}

std::optional<double> numberOf(QString text) {
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Thin is blue, thick is red, pale enough that the contour lines read over it.
QColor thicknessColour(double t, double thinnest, double thickest) {
    // The thickness as a fraction of the range, clamped so that values beyond either end take the
    // end's colour. Equal ends would divide by zero, so they give the middle, 0.5.
    const double s =
        thickest > thinnest ? std::clamp((t - thinnest) / (thickest - thinnest), 0.0, 1.0) : 0.5;
    // The hue runs from 2/3 (blue) down to 0 (red) and never wraps round. With ends 2 and 4 mm,
    // 2.5 mm gives s = 0.25 and hue 0.75 * 2/3 = 0.5, a cyan.
    return QColor::fromHsvF(static_cast<float>((1.0 - s) * 2.0 / 3.0), 0.45f, 1.0f);
}

}  // namespace

// What the window shows, built off the interface thread from copies of its own.
struct GraduationView {
    // Holds either the design or the message saying why there is none; without a design the other
    // members stay empty.
    GraduationBuild build;
    std::optional<PlateMap> chart;
    HeightGrid colours;
    // Empty in both comparison and message when no measured points were given.
    ThicknessComparisonBuild measured;
};

namespace {

// Runs on the worker, so it reads its arguments alone and touches no widget or member of the
// window.
GraduationView buildGraduationView(const ArchingDocument& doc, double interval,
                                   const std::optional<std::vector<MeasuredThickness>>& points) {
    GraduationView view{buildGraduatedDesign(doc, doc.graduation()), {}, {}, {}};
    // The stop message travels back inside view.build, and showStatus shows it in place of the
    // weight.
    if (!view.build.design) {
        return view;
    }
    const GraduatedDesign& design = *view.build.design;
    view.chart = thicknessChart(design, doc.text(Field::DesignTitle), interval);
    view.colours = thicknessGrid(design, kColourStep);
    if (points) {
        view.measured = compareMeasuredThickness(design, *points);
    }
    return view;
}

}  // namespace

// The point is in plate millimetres. No point gives an empty text, and the outline is tested
// before the shape is sampled.
QString graduationPointerText(const GraduatedDesign& design,
                              std::optional<std::pair<double, double>> point) {
    if (!point) {
        return {};
    }
    const auto [x, y] = *point;
    if (!design.plate->inside(x, y)) {
        return QStringLiteral("outside the plate");
    }
    const InsideSample s = insideAt(design.shape, x, y);
    // One arg call with all five texts fills the places in a single pass, so nothing inserted is
    // searched for place marks again.
    return QStringLiteral("x = %1 mm, y = %2 mm, height = %3 mm, thickness = %4 mm, inside = %5 mm")
        .arg(mm(x, 1), mm(y, 1), mm(s.outside, 2), mm(s.thickness, 2), mm(s.inside, 2));
}

// Works on a copy whose kind is kept while the targets, density and rib band are replaced from the
// texts. The first text that is not a number ends the reading, in the order zones, density, rib
// band; only a full set of numbers reaches checkGraduationValues.
GraduationEntry readGraduationEntry(const Graduation& kindAndTargets, const QString& density,
                                    const QString& ribBand,
                                    const std::array<QString, kZones.size()>& targets) {
    Graduation g = kindAndTargets;
    for (Zone z : kZones) {
        // The texts are indexed by the zone's enum value, while buildControls fills the fields by
        // position in kZones. The two orders must agree, or a thickness would land in another
        // zone.
        const auto value = numberOf(targets[static_cast<std::size_t>(z)]);
        if (!value) {
            return {std::nullopt,
                    "The thickness of " + std::string(zoneDescription(z)) + " must be a number"};
        }
        g.target(z) = *value;
    }
    const auto wood = numberOf(density);
    if (!wood) {
        // Given here for a text that is no number at all; a number is judged by
        // checkGraduationValues below.
        return {std::nullopt, "The density must lie between 0.1 and 1.5 g/cm3"};
    }
    g.density = *wood;
    const auto band = numberOf(ribBand);
    if (!band) {
        return {std::nullopt, "The rib band must lie between 0 and 30 mm"};
    }
    g.ribBand = *band;
    if (auto why = checkGraduationValues(g)) {
        return {std::nullopt, *why};
    }
    return {g, {}};
}

GraduationWindow::GraduationWindow(ArchingDocument& doc, Dialogs& dialogs, std::string home,
                                   std::function<void()> showHelp, QWidget* parent)
    : QWidget(parent, toolWindowFlags()),
      doc_(doc),
      dialogs_(dialogs),
      home_(std::move(home)),
      showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("GraduationWindow"));
    setWindowTitle(QStringLiteral("Graduation"));
    // The controls, the timer and the builder must exist before the listener is attached, since
    // its callback uses them.
    buildControls();
    showGraduation();
    listener_.emplace(doc_, [this](const DocumentChange& change) {
        // A change of this kind neither refills the fields nor marks the chart stale.
        if (change.kind == DocumentChange::Kind::Measured) {
            return;
        }
        if (change.kind == DocumentChange::Kind::Graduation) {
            showGraduation();
        }
        // Set even while the window is hidden; showEvent or haveDesign then does the build that
        // was put off here.
        stale_ = true;
        if (isVisible()) {
            // Starting a running timer restarts it, so changes at 0 and 100 ms lead to one build
            // at about 250 ms.
            rebuildTimer_->start();
        }
    });
}

// Called once, from the constructor. The widgets are children of the window, which deletes them,
// so the member pointers own nothing.
void GraduationWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* values = new QGridLayout;
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaximumWidth(70);
        // Fires on Enter or when the field loses focus, not on each key, so half-typed numbers are
        // not refused.
        connect(edit, &QLineEdit::editingFinished, this, [this] { applyFields(); });
        return edit;
    };
    // A label and its control take two neighbouring columns, so callers pass even columns: 0, 2 or
    // 4.
    const auto labelled = [this, values](const char* caption, QWidget* control, int row,
                                         int column) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(control);
        values->addWidget(label, row, column);
        values->addWidget(control, row, column + 1);
    };
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("graduationKind"));
    // The enum value is stored as the item's data and looked up with findData, so the order of the
    // items carries no meaning.
    kind_->addItem(QStringLiteral("Top"), static_cast<int>(PlateKind::Top));
    kind_->addItem(QStringLiteral("Back"), static_cast<int>(PlateKind::Back));
    density_ = field("graduationDensity");
    ribBand_ = field("graduationRibBand");
    labelled("&Plate:", kind_, 0, 0);
    labelled("&Density, g/cm3:", density_, 0, 2);
    labelled("&Rib band, mm:", ribBand_, 0, 4);
    // Must follow the order of kZones, since one index picks the field, its caption and its
    // tooltip.
    const std::array<std::pair<const char*, const char*>, kZones.size()> zones = {{
        {"graduationCentre", "&Centre, mm:"},
        {"graduationBouts", "&Bouts, mm:"},
        {"graduationCBout", "C-bou&t, mm:"},
        {"graduationFluting", "&Fluting, mm:"},
        {"graduationEdge", "&Edge, mm:"},
    }};
    for (std::size_t i = 0; i < zones.size(); ++i) {
        targets_[i] = field(zones[i].first);
        targets_[i]->setToolTip(QString::fromLatin1(zoneDescription(kZones[i])));
        // Three zones to a row, starting at row 1. For i = 4 the row is 1 + 4/3 = 2 and the column
        // 2 * (4 % 3) = 2, which leaves column 5 of row 2 free for the Defaults button.
        labelled(zones[i].second, targets_[i], 1 + static_cast<int>(i) / 3,
                 2 * (static_cast<int>(i) % 3));
    }
    auto* defaults = new QPushButton(QStringLiteral("Defaults"), this);
    defaults->setObjectName(QStringLiteral("graduationDefaults"));
    values->addWidget(defaults, 2, 5);
    layout->addLayout(values);

    auto* contours = new QHBoxLayout;
    auto* intervalLabel = new QLabel(QStringLiteral("Contour &interval:"), this);
    intervals_ = new QComboBox(this);
    intervals_->setObjectName(QStringLiteral("graduationInterval"));
    for (const double interval : kChartIntervals) {
        intervals_->addItem(QStringLiteral("%1 mm").arg(interval), interval);
    }
    // The default must be one of kChartIntervals: findData gives -1 for an unknown value, which
    // would leave nothing selected and make currentData read as 0.
    intervals_->setCurrentIndex(intervals_->findData(kDefaultChartInterval));
    intervalLabel->setBuddy(intervals_);
    contours->addWidget(intervalLabel);
    contours->addWidget(intervals_);
    contours->addStretch(1);
    layout->addLayout(contours);

    view_ = new PlateMapView(this);
    view_->setObjectName(QStringLiteral("GraduationPicture"));
    view_->setUnderlay([this](QPainter& painter, const MapPlacement& at, double pixelsPerMm) {
        paintThickness(painter, at, pixelsPerMm);
    });
    view_->setPointerListener([this](auto point) {
        // design_ is the design of the chart on show, which may be older than the document while a
        // build is pending. Without one the line is blank.
        pointer_->setText(design_ ? graduationPointerText(*design_, point) : QString());
    });
    layout->addWidget(view_, 1);
    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("graduationPointer"));
    layout->addWidget(pointer_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("graduationStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* help = button("graduationHelp", "&Help");
    QPushButton* measured = button("measuredThickness", "&Measured...");
    clearMeasured_ = button("clearMeasuredThickness", "C&lear measured");
    clearMeasured_->setEnabled(false);
    buttons->addStretch(1);
    QPushButton* print = button("printGraduation", "&Print");
    QPushButton* exportButton = button("exportGraduation", "E&xport...");
    QPushButton* close = button("closeGraduation", "Close");
    layout->addLayout(buttons);

    // A build runs off the interface thread: the bar moves while it does, Cancel drops it.
    auto* building = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("graduationProgress"));
    // A range of 0 to 0 makes Qt show a busy bar with no percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelGraduationBuild"));
    building->addWidget(progress_, 1);
    building->addWidget(cancel_);
    // The button row is already in the layout, so this row is inserted by index to stand between
    // the status text and the buttons.
    layout->insertLayout(layout->indexOf(status_) + 1, building);
    progress_->hide();
    cancel_->hide();
    builder_ = new BackgroundBuild(this);
    connect(builder_, &BackgroundBuild::built, this, [this] {
        if (std::optional<GraduationView> built = builder_->take<GraduationView>()) {
            showBuilt(std::move(*built));
        }
    });
    connect(cancel_, &QPushButton::clicked, this, &GraduationWindow::cancelBuild);

    rebuildTimer_ = new QTimer(this);
    rebuildTimer_->setSingleShot(true);
    rebuildTimer_->setInterval(kRebuildDelayMs);
    connect(rebuildTimer_, &QTimer::timeout, this, [this] {
        // The timer can run out after showEvent or haveDesign has already started the build; the
        // flag prevents a second one for the same change.
        if (stale_) {
            rebuild();
        }
    });
    // activated comes from the user's choice only, so showGraduation can set the index without
    // calling back into applyFields.
    connect(kind_, &QComboBox::activated, this, [this] { applyFields(); });
    // The interval is not part of the design, so no document change announces it; the build starts
    // here directly, without the typing delay.
    connect(intervals_, &QComboBox::activated, this, [this] {
        stale_ = true;
        rebuild();
    });
    connect(defaults, &QPushButton::clicked, this, &GraduationWindow::useDefaults);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_) {
            showHelp_();
        }
    });
    connect(measured, &QPushButton::clicked, this, &GraduationWindow::loadMeasured);
    connect(clearMeasured_, &QPushButton::clicked, this, &GraduationWindow::clearMeasured);
    connect(print, &QPushButton::clicked, this, &GraduationWindow::printChart);
    connect(exportButton, &QPushButton::clicked, this, &GraduationWindow::exportChart);
    // Closing only hides the window, so its chart and measured points are still there when it is
    // shown again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    giveDialogKeys(*this, nullptr);
    resize(560, 820);
}

// Copies the document's graduation into the fields. Neither setCurrentIndex nor setText raises the
// signals that lead to applyFields, so filling the fields does not write back to the design.
void GraduationWindow::showGraduation() {
    const Graduation& g = doc_.graduation();
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(g.kind)));
    density_->setText(shortText(g.density));
    ribBand_->setText(shortText(g.ribBand));
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        targets_[i]->setText(shortText(g.targets[i]));
    }
}

// Starts from the document's graduation and takes the kind from the box and the numbers from the
// texts. All of them are accepted together or none is.
bool GraduationWindow::applyFields() {
    Graduation g = doc_.graduation();
    const auto kind = static_cast<PlateKind>(kind_->currentData().toInt());
    if (kind != g.kind) {
        // The wood follows the plate unless the maker gave a density of his own.
        if (g.density == defaultGraduation(g.kind).density) {
            // Written to the field and not to g, because readGraduationEntry takes the density
            // from the field's text and would overwrite g.density.
            density_->setText(shortText(defaultGraduation(kind).density));
        }
        g.kind = kind;
    }
    std::array<QString, kZones.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = targets_[i]->text();
    }
    const GraduationEntry entry = readGraduationEntry(g, density_->text(), ribBand_->text(), texts);
    if (!entry.graduation) {
        // The design keeps its graduation; the field keeps what was typed, to be corrected.
        status_->setText(QString::fromStdString(entry.message));
        dialogs_.message(entry.message);
        return false;
    }
    // setGraduation runs in any case; the listener is told only when it returns true, so a refused
    // entry makes no undo step.
    if (doc_.setGraduation(*entry.graduation) && changed_) {
        changed_();
    }
    return true;
}

void GraduationWindow::useDefaults() {
    // Takes the defaults of the plate kind chosen in the box, not of a fixed one.
    if (doc_.setGraduation(
            defaultGraduation(static_cast<PlateKind>(kind_->currentData().toInt()))) &&
        changed_) {
        changed_();
    }
    // Needed even when the design did not change: a field may still hold a text that was refused,
    // and this puts the design's value back.
    showGraduation();
}

void GraduationWindow::rebuild() {
    // Cleared before the build starts, so a change made while it runs marks the chart stale again
    // and is not lost.
    stale_ = false;
    // The worker reads this copy, so edits made during the build cannot reach it. Shared pointers
    // let the job be copied without copying the document or the points.
    auto design = std::make_shared<const ArchingDocument>(doc_);
    auto points =
        std::make_shared<const std::optional<std::vector<MeasuredThickness>>>(measuredPoints_);
    // The interval is read here, on the interface thread; the worker must not touch the combo box.
    builder_->start<GraduationView>(
        [design, points, interval = intervals_->currentData().toDouble()] {
            return buildGraduationView(*design, interval, *points);
        });
    progress_->show();
    cancel_->show();
    showStatus();
}

void GraduationWindow::showBuilt(GraduationView built) {
    progress_->hide();
    cancel_->hide();
    // The view holds the old chart until it is given the new one.
    view_->showMap(nullptr);
    // Design, chart and colours come from one build and are replaced together; paintThickness and
    // the pointer text rely on their matching.
    design_ = std::move(built.build.design);
    stopMessage_ = built.build.message;
    chart_ = std::move(built.chart);
    colours_ = std::move(built.colours);
    pointer_->clear();
    // Adds the marks before the chart goes to the view, so its first painting already has them.
    showMeasured(std::move(built.measured));
    view_->showMap(chart());
}

// The measured points on the chart shown, or what keeps them off it.
void GraduationWindow::showMeasured(ThicknessComparisonBuild compared) {
    comparison_ = std::move(compared.comparison);
    measuredMessage_ = compared.message;
    if (chart_) {
        // Marks are added to the chart in place, so the earlier ones are removed first; otherwise
        // loading a second file would show both sets.
        chart_->marks.clear();
        chart_->notes.clear();
        if (comparison_) {
            markMeasuredThickness(*chart_, *comparison_);
        }
    }
    // The view keeps the same chart pointer and cannot tell that its marks changed, so it is asked
    // to repaint.
    view_->update();
    showStatus();
}

// The first case that applies wins: a running build, then the reason there is no design, then the
// weight with the measured line or the reason the points are missing.
void GraduationWindow::showStatus() {
    if (builder_->running()) {
        status_->setText(QStringLiteral("Building the graduation..."));
        return;
    }
    if (!design_) {
        status_->setText(QString::fromStdString(stopMessage_));
        return;
    }
    std::string text = weightText(design_->graduation(), design_->grams);
    if (comparison_) {
        text += "\n" + measuredThicknessLine(*comparison_);
    } else if (!measuredMessage_.empty()) {
        text += "\n" + measuredMessage_;
    }
    status_->setText(QString::fromStdString(text));
}

void GraduationWindow::loadMeasured() {
    // The points are compared with the current design, so a stale chart is built first; haveDesign
    // reports its own failure.
    if (!haveDesign()) {
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.proposedPath = joinPath(archingFilesFolder(home_), "", nativePlatform());
    request.filters = {{"Measured thicknesses (*.csv)", "*.csv"}, {"All files (*.*)", "*.*"}};
    const std::optional<std::string> path = dialogs_.chooseFile(request);
    if (!path) {
        return;
    }
    MeasuredThicknessRead read = readMeasuredThicknessCsv(*path);
    if (!read.points) {
        dialogs_.message(read.error);
        return;
    }
    // Compared before anything is stored, so a refused file leaves the earlier points and marks as
    // they were.
    ThicknessComparisonBuild compared = compareMeasuredThickness(*design_, *read.points);
    if (!compared.comparison) {
        dialogs_.message(compared.message);
        return;
    }
    // Kept so that every later rebuild compares the same points with the new design. The move
    // comes after the comparison, which still needs them.
    measuredPoints_ = std::move(read.points);
    clearMeasured_->setEnabled(true);
    showMeasured(std::move(compared));
}

void GraduationWindow::clearMeasured() {
    // Reset before the rebuild below, which copies measuredPoints_ for the worker.
    measuredPoints_.reset();
    clearMeasured_->setEnabled(false);
    if (builder_->running()) {
        rebuild();  // the build running still holds the points
    }
    // An empty result takes the marks and the measured line off the chart on show without waiting
    // for a build.
    showMeasured({});
}

void GraduationWindow::paintThickness(QPainter& painter, const MapPlacement& at,
                                      double pixelsPerMm) const {
    if (!chart_ || !design_ || colours_.nx < 2 || colours_.ny < 2) {
        return;
    }
    const Graduation& g = design_->graduation();  // the one the colours were built for
    const auto [thinnest, thickest] = std::minmax_element(g.targets.begin(), g.targets.end());
    // One pixel a node: the lower end at the bottom, the plate's left at the left.
    QImage image(colours_.ny, colours_.nx, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; nodes outside the plate are skipped below and must stay
    // clear.
    image.fill(Qt::transparent);
    for (int i = 0; i < colours_.nx; ++i) {
        for (int j = 0; j < colours_.ny; ++j) {
            if (colours_.inside[colours_.index(i, j)]) {
                // Image columns follow the grid's y and rows its x, turned over because image rows
                // count downwards: with nx = 4, i = 0 lands in row 3, the bottom one.
                image.setPixelColor(
                    j, colours_.nx - 1 - i,
                    thicknessColour(colours_.z[colours_.index(i, j)], *thinnest, *thickest));
            }
        }
    }
    // Each pixel is centred on its node, so the picture reaches half a step beyond the outer
    // nodes. Three nodes at 0, 1 and 2 mm cover -0.5 to 2.5 mm, one millimetre a pixel; without
    // this the colours would shift against the contours.
    const double half = colours_.step / 2.0;
    const double left = at.surfaceX(*chart_, colours_.y(0) - half) * pixelsPerMm;
    const double right = at.surfaceX(*chart_, colours_.y(colours_.ny - 1) + half) * pixelsPerMm;
    const double top = at.surfaceY(*chart_, colours_.x(colours_.nx - 1) + half) * pixelsPerMm;
    const double bottom = at.surfaceY(*chart_, colours_.x(0) - half) * pixelsPerMm;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(left, top, right - left, bottom - top), image);
}

void GraduationWindow::refresh() {
    haveDesign();
}

bool GraduationWindow::building() const {
    return builder_->running();
}

// The chart in view may be of a design changed since: it goes, and the next command builds anew.
void GraduationWindow::cancelBuild() {
    if (!builder_->running()) {
        return;
    }
    builder_->cancel();
    progress_->hide();
    cancel_->hide();
    // The view lets go of the chart before chart_ is reset, or it would keep a pointer to a
    // destroyed one.
    view_->showMap(nullptr);
    chart_.reset();
    design_.reset();
    comparison_.reset();
    // Makes the next showEvent or haveDesign build again; measuredPoints_ is kept, so that build
    // compares them anew.
    stale_ = true;
    pointer_->clear();
    status_->setText(
        QStringLiteral("The graduation was not built: cancelled. Change a value or the contour "
                       "interval to build it."));
}

bool GraduationWindow::waitForChart() {
    // With no build running this returns false at once, without waiting.
    return builder_->running() && builder_->wait();
}

// The gate for commands that need a current chart. It skips the typing delay, waits for the build,
// and shows the stop message when no design came of it; a cancelled wait returns false without a
// message.
bool GraduationWindow::haveDesign() {
    if (stale_) {
        rebuild();
    }
    if (builder_->running() && !builder_->wait()) {
        return false;  // cancelled while the command waited
    }
    if (!design_) {
        dialogs_.message(stopMessage_);
    }
    return design_.has_value();
}

void GraduationWindow::printChart() {
    if (!haveDesign()) {
        return;
    }
    // haveDesign tests design_ only; chart_ is filled by the same showBuilt from the same build.
    printPlateMap(*chart_, doc_.machineSettings(), dialogs_);
}

void GraduationWindow::exportChart() {
    if (!haveDesign()) {
        return;
    }
    const auto refusal = [this](FileFormat format) -> std::optional<std::string> {
        // Only CSV and STL are put to the grid check; the other formats pass without a refusal.
        if (format == FileFormat::Csv || format == FileFormat::Stl) {
            return graduationGridRefusal(*design_, 1.0);
        }
        return std::nullopt;
    };
    exportMapFile(
        doc_, dialogs_, home_, kGraduationExport,
        [this](const QString& file, const PlateMapOutput& output, WorkProgress&) {
            // Written from design_ and the interval chosen in the box, not from the chart on
            // screen. measured() is null when no points are shown.
            writeGraduationOutput(file, *design_, doc_.text(Field::DesignTitle),
                                  intervals_->currentData().toDouble(), output, measured());
        },
        refusal);
}

void GraduationWindow::showEvent(QShowEvent* event) {
    // Changes made while hidden only set the flag, so the build happens here. stale_ starts out
    // true, which makes the first showing build the chart as well.
    if (stale_) {
        rebuild();
    }
    QWidget::showEvent(event);
}

}  // namespace quorvel
