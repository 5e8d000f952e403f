// The measured-arches dialog: a table of points bound to the document's measured arches, and
// the fit of each station with an Apply button per station.
#include "windows/measured_arches_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "document/arching_document.h"
#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/measured_points.h"
#include "measured/measured_loading.h"
#include "ports/dialogs.h"
#include "windows/dialog_window.h"

namespace quorvel {
namespace {

// Keeps an editable table of points in step with the document's measured arches, and turns those
// points into fits that can be applied station by station. An edit runs onPointEdited, which reads
// the whole table and either stores it in the document or puts the reason in the status label.
// That label's text is shared state: fit and apply refuse while it is not empty. Changes come back
// through onDocumentChange, which refills the table unless the table itself made the change, and
// drops the old fits. fit must run before apply, which picks from the fits it stored.
enum PointColumn { StationColumn = 0, YColumn, HeightColumn };

// Rounds to three decimals, so 0.12345 becomes "0.123". snprintf is given the buffer's size, so a
// very large value is cut short and does not overrun it.
QString mm(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return QString::fromLatin1(text);
}

// The largest deviation comes first, in the order the "largest / rms" column headings promise.
QString deviationText(const Deviation& d) {
    return mm(d.largest) + QStringLiteral(" / ") + mm(d.rms);
}

QString changeText(double before, double after) {
    return mm(before) + QStringLiteral(" \u2192 ") + mm(after);
}

// The table's rows, not the lines of the text built from them, are what the maker sees: the
// header is line 1, so row r (from 1) is line r + 1.
QString inTableRows(QString message) {
    // Groups 1 and 2 belong to the form that opens a message, groups 3 and 4 to the form in
    // brackets. A change to the brackets in this pattern must be matched in the captures below.
    // Being static, the pattern is built once.
    static const QRegularExpression line(
        QStringLiteral("(^Line (\\d+) of the measured arches)|(\\(line (\\d+)\\))"));
    const QRegularExpressionMatch match = line.match(message);
    if (!match.hasMatch()) {
        return message;
    }
    // A group that took no part in the match has length 0, so this tells which of the two forms
    // was found.
    const bool atStart = match.capturedLength(1) > 0;
    const int row = match.captured(atStart ? 2 : 4).toInt() - 1;
    const QString text =
        atStart ? QStringLiteral("Row %1").arg(row) : QStringLiteral("(row %1)").arg(row);
    // The first match alone is replaced; the rest of the message stays as it was.
    return message.replace(match.capturedStart(0), match.capturedLength(0), text);
}

FileDialogRequest csvRequest(FileDialogRequest::Mode mode, const std::string& proposed) {
    FileDialogRequest request;
    request.mode = mode;
    request.proposedPath = proposed;
    request.filters = {{"Measured arches (*.csv)", "*.csv"}, {"All files (*.*)", "*.*"}};
    // The overwrite question makes sense for a save alone; opening a file replaces nothing.
    request.overwritePrompt = mode == FileDialogRequest::Mode::Save;
    return request;
}

}  // namespace

MeasuredArchesDialog::MeasuredArchesDialog(ArchingDocument& doc, Dialogs& dialogs,
                                           std::function<void()> showHelp, QWidget* parent)
    : QWidget(parent, toolWindowFlags()),
      doc_(doc),
      dialogs_(dialogs),
      showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("MeasuredArchesDialog"));
    setWindowTitle(QStringLiteral("Measured Arches"));
    // The controls must exist before showPoints fills them, and the listener comes last because
    // its callback uses the same tables and labels.
    buildControls();
    showPoints();
    listener_.emplace(doc_, [this](const DocumentChange& change) { onDocumentChange(change); });
}

void MeasuredArchesDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("measuredFile"));
    auto* load = new QPushButton(QStringLiteral("Load..."), this);
    load->setObjectName(QStringLiteral("loadMeasured"));
    auto* save = new QPushButton(QStringLiteral("Save..."), this);
    save->setObjectName(QStringLiteral("saveMeasured"));
    fileRow->addWidget(fileLabel_, 1);
    fileRow->addWidget(load);
    fileRow->addWidget(save);
    layout->addLayout(fileRow);

    points_ = new QTableWidget(0, 3, this);
    points_->setObjectName(QStringLiteral("measuredPoints"));
    points_->setHorizontalHeaderLabels(
        {QStringLiteral("Station"), QStringLiteral("y (mm)"), QStringLiteral("Height (mm)")});
    points_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(points_, 1);

    auto* editRow = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add Point"), this);
    add->setObjectName(QStringLiteral("addPoint"));
    auto* remove = new QPushButton(QStringLiteral("Remove Point"), this);
    remove->setObjectName(QStringLiteral("removePoint"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("measuredStatus"));
    status_->setWordWrap(true);
    editRow->addWidget(add);
    editRow->addWidget(remove);
    editRow->addWidget(status_, 1);
    layout->addLayout(editRow);

    auto* fitRow = new QHBoxLayout;
    alsoSize_ = new QCheckBox(QStringLiteral("fit height and width too"), this);
    alsoSize_->setObjectName(QStringLiteral("alsoSize"));
    fitButton_ = new QPushButton(QStringLiteral("Fit"), this);
    fitButton_->setObjectName(QStringLiteral("fitArches"));
    fitRow->addWidget(alsoSize_);
    fitRow->addStretch(1);
    fitRow->addWidget(fitButton_);
    layout->addLayout(fitRow);

    // Six columns hold text; the seventh, without a heading, holds the Apply buttons that showFits
    // puts in.
    fits_ = new QTableWidget(0, 7, this);
    fits_->setObjectName(QStringLiteral("fitResults"));
    fits_->setHorizontalHeaderLabels({QStringLiteral("Station"), QStringLiteral("Shape factor"),
                                      QStringLiteral("Height"), QStringLiteral("Width"),
                                      QStringLiteral("Before: largest / rms (mm)"),
                                      QStringLiteral("After: largest / rms (mm)"), QString()});
    fits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fits_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(fits_, 1);

    auto* closeRow = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("measuredHelp"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeMeasured"));
    closeRow->addWidget(help);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
    // showHelp_ may be empty, and calling an empty std::function throws, so the button then does
    // nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_) {
            showHelp_();
        }
    });

    connect(load, &QPushButton::clicked, this, &MeasuredArchesDialog::loadFile);
    connect(save, &QPushButton::clicked, this, &MeasuredArchesDialog::saveFile);
    connect(add, &QPushButton::clicked, this, &MeasuredArchesDialog::addPoint);
    connect(remove, &QPushButton::clicked, this, &MeasuredArchesDialog::removePoint);
    connect(fitButton_, &QPushButton::clicked, this, &MeasuredArchesDialog::fit);
    // Close hides the window without destroying it, so the table and the fits are still there when
    // it is shown again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // Enter belongs to the table's cells here.
    giveDialogKeys(*this, nullptr);
    // itemChanged also fires for cells set by code, not just for typing. Code that fills this
    // table therefore blocks its signals first, as addPoint and showPoints do.
    connect(points_, &QTableWidget::itemChanged, this, &MeasuredArchesDialog::onPointEdited);
    resize(860, 600);  // wide enough for the fit table with its Apply buttons
}

void MeasuredArchesDialog::loadFile() {
    const auto chosen = dialogs_.chooseFile(
        csvRequest(FileDialogRequest::Mode::Open, doc_.machineSettings().measuredArchesFile));
    if (!chosen) {
        return;
    }
    // The table is not refilled from here: a Measured change from the document does that through
    // onDocumentChange.
    if (const auto refusal = loadMeasuredArches(doc_, *chosen)) {
        dialogs_.message(*refusal);
    }
}

void MeasuredArchesDialog::saveFile() {
    const auto chosen = dialogs_.chooseFile(
        csvRequest(FileDialogRequest::Mode::Save, doc_.machineSettings().measuredArchesFile));
    if (!chosen) {
        return;
    }
    try {
        // The file gets the document's points, not the table's text. While the table does not
        // read, those are the last points that did.
        writeFileAtomically(*chosen, formatMeasuredCsv(doc_.measuredArches()));
    } catch (const FileError& error) {
        dialogs_.message(errorMessage(error));
        return;
    }
    // The path is remembered after the write has succeeded; a failed write returns above and
    // leaves the old path in the settings. The settings are copied and handed back whole, so the
    // other machine settings keep their values.
    MachineSettings settings = doc_.machineSettings();
    settings.measuredArchesFile = *chosen;
    doc_.setMachineSettings(std::move(settings));
}

// The new row waits empty for its values: a point at y 0, height 0 would count in a fit before
// the maker had typed anything.
void MeasuredArchesDialog::addPoint() {
    const int row = points_->rowCount();
    // A new row repeats the station of the row above it, since several points are usually measured
    // at one station. In an empty table, or when that cell has no item, it takes the design's
    // first row.
    const QString station = row > 0 && points_->item(row - 1, StationColumn)
                                ? points_->item(row - 1, StationColumn)->text()
                                : QString::fromStdString(doc_.row(0).rowId);
    {
        // Without the block, the first setItem would already run onPointEdited on a row that is
        // not finished. The inner scope ends the block before the table is read once as a whole.
        const QSignalBlocker blocker(points_);
        points_->insertRow(row);
        points_->setItem(row, StationColumn, new QTableWidgetItem(station));
        points_->setItem(row, YColumn, new QTableWidgetItem);
        points_->setItem(row, HeightColumn, new QTableWidgetItem);
    }
    // Called by hand, because the blocked signals did not report the new row.
    onPointEdited();
    // The station is already filled in, so typing starts at y. The row index still holds here
    // because showing_ keeps onPointEdited from having the table refilled.
    points_->setCurrentCell(row, YColumn);
}

void MeasuredArchesDialog::removePoint() {
    const int row = points_->currentRow();
    // currentRow is -1 when no cell is current, for example in an empty table.
    if (row < 0 || row >= points_->rowCount()) {
        return;
    }
    // Removing a row does not emit itemChanged, so the table must be read again by hand.
    points_->removeRow(row);
    onPointEdited();
}

void MeasuredArchesDialog::showPoints() {
    // Filling cells would otherwise count as editing: the half-filled table would be read back and
    // could replace the document's points while they are being shown.
    const QSignalBlocker blocker(points_);
    const MeasuredArches& arches = doc_.measuredArches();
    points_->setRowCount(static_cast<int>(arches.points.size()));
    for (int row = 0; row < points_->rowCount(); ++row) {
        const MeasuredPoint& p = arches.points[static_cast<std::size_t>(row)];
        points_->setItem(row, StationColumn,
                         new QTableWidgetItem(QString::fromStdString(p.station)));
        // Ten significant digits without trailing zeros: 12.5 shows as "12.5" and one third as
        // "0.3333333333". After the next edit the document holds the values as shown here, since
        // the whole table is read back from its text.
        points_->setItem(row, YColumn, new QTableWidgetItem(QString::number(p.y, 'g', 10)));
        points_->setItem(row, HeightColumn,
                         new QTableWidgetItem(QString::number(p.height, 'g', 10)));
    }
    showFileName();
    // An empty refusal clears the status and enables Fit and Apply again, since these points come
    // from the document.
    showTableState({});
}

void MeasuredArchesDialog::showFileName() {
    const std::string& file = doc_.machineSettings().measuredArchesFile;
    fileLabel_->setText(file.empty() ? QStringLiteral("No measured arches file")
                                     : QString::fromStdString(file));
}

// A typed change becomes the document's points only when the whole table reads as points the
// design can hold; until then the table shows why, the overlay keeps the last good points, and
// Fit and Apply wait.
void MeasuredArchesDialog::onPointEdited() {
    std::vector<MeasuredTableRow> rows(static_cast<std::size_t>(points_->rowCount()));
    for (int row = 0; row < points_->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            // A cell that was never given an item is a null pointer here and is read as empty
            // text.
            const QTableWidgetItem* item = points_->item(row, column);
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                item ? item->text().toStdString() : std::string();
        }
    }
    std::array<std::string, 3> columnNames;
    for (int column = 0; column < 3; ++column) {
        columnNames[static_cast<std::size_t>(column)] =
            points_->horizontalHeaderItem(column)->text().toStdString();
    }
    MeasuredReadResult read = readMeasuredTable(rows, columnNames);
    // The check against the design needs points, so it runs when the table could be read;
    // otherwise the reader's own error is the refusal.
    std::optional<std::string> refusal =
        read.arches ? checkMeasuredAgainstDesign(doc_, *read.arches) : read.error;
    if (refusal) {
        showTableState(inTableRows(QString::fromStdString(*refusal)));
        return;
    }
    showTableState({});
    // The lines count rows of the text built from the table, not lines of a file, so they are set
    // to 0 before the points go to the document. This waits until both checks are done, since
    // their messages can name a line.
    for (auto& p : read.arches->points) {
        p.line = 0;
    }
    // The flag tells onDocumentChange that this change came from the table. Without it the table
    // would be refilled under the maker's hands, turning a typed "12.50" into "12.5". It covers
    // changes reported during the call, so it must be set just before and cleared just after.
    showing_ = true;
    doc_.setMeasuredArches(std::move(*read.arches));
    showing_ = false;
}

// The label's text is the state itself: tableRefusal reads it back to decide whether fit and apply
// may run. The label must not be used for other messages, which would block both.
void MeasuredArchesDialog::showTableState(const QString& refusal) {
    status_->setText(refusal);
    const bool reads = refusal.isEmpty();
    fitButton_->setEnabled(reads);
    // Cell widgets sit below the table's viewport and not directly under the table; findChildren
    // searches the deeper levels too.
    for (QPushButton* button : fits_->findChildren<QPushButton*>()) {
        button->setEnabled(reads);
    }
}

// Nothing when the table reads; else the message that says why Fit and Apply wait.
std::optional<std::string> MeasuredArchesDialog::tableRefusal() const {
    if (status_->text().isEmpty()) {
        return std::nullopt;
    }
    return "The table of measured points does not read yet.\n" + status_->text().toStdString();
}

void MeasuredArchesDialog::fit() {
    // A disabled button does not cover calls made directly to this public method, so the table's
    // state is asked again here. apply does the same.
    if (const auto refusal = tableRefusal()) {
        dialogs_.message(*refusal);
        return;
    }
    const MeasuredArches& arches = doc_.measuredArches();
    if (arches.points.empty()) {
        dialogs_.message("Load or type the measured points first");
        return;
    }
    // The points were checked against the design when they were edited, but the design may have
    // changed since then.
    if (const auto refusal = checkMeasuredAgainstDesign(doc_, arches)) {
        dialogs_.message(*refusal);
        return;
    }
    // The choice is kept with the fits. Ticking or clearing the box afterwards does not change
    // what apply does with fits already shown.
    lastFitsWithSize_ = alsoSize_->isChecked();
    lastFits_ = fitDesign(doc_, arches, lastFitsWithSize_);
    showFits();
}

void MeasuredArchesDialog::apply(int fitIndex) {
    if (const auto refusal = tableRefusal()) {
        dialogs_.message(*refusal);
        return;
    }
    // The fits are emptied when the points change, so an index that was good before can be out of
    // range now; it is ignored.
    if (fitIndex < 0 || fitIndex >= static_cast<int>(lastFits_.size())) {
        return;
    }
    const StationFit& chosen = lastFits_[static_cast<std::size_t>(fitIndex)];
    // The name is copied before applyFit changes the document. chosen refers into lastFits_, which
    // onDocumentChange clears on a Measured change, so the signal below must not read from it.
    const QString station = QString::fromStdString(chosen.station);
    applyFit(doc_, chosen, lastFitsWithSize_);
    emit designChanged(QStringLiteral("Apply the fit to ") + station);
}

void MeasuredArchesDialog::showFits() {
    // Rows of this table and entries of lastFits_ share one index, which the Apply buttons rely
    // on. onDocumentChange therefore empties both together.
    fits_->setRowCount(static_cast<int>(lastFits_.size()));
    for (int row = 0; row < fits_->rowCount(); ++row) {
        const StationFit& f = lastFits_[static_cast<std::size_t>(row)];
        const QString cells[] = {
            QString::fromStdString(f.station),
            changeText(f.before.shapeFactor, f.after.shapeFactor),
            changeText(f.before.archHeight, f.after.archHeight),
            changeText(f.before.archWidth, f.after.archWidth),
            deviationText(f.deviationBefore),
            deviationText(f.deviationAfter),
        };
        for (int column = 0; column < 6; ++column) {
            fits_->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        // A new button starts enabled. That agrees with the table's state, since fit returns
        // before this point while the table does not read.
        auto* applyButton = new QPushButton(QStringLiteral("Apply"), fits_);
        applyButton->setObjectName(QStringLiteral("apply") + QString::fromStdString(f.station));
        // The row is captured by value; the loop variable is gone by the time the button is
        // pressed.
        connect(applyButton, &QPushButton::clicked, this, [this, row] { apply(row); });
        fits_->setCellWidget(row, 6, applyButton);
    }
}

void MeasuredArchesDialog::onDocumentChange(const DocumentChange& change) {
    if (change.kind == DocumentChange::Kind::Measured) {
        // An edit in this table skips the refill but still drops the fits below, as points from
        // elsewhere do. Field changes and other kinds leave the fits standing.
        if (!showing_) {
            showPoints();
        }
        lastFits_.clear();  // fitted to points that are no longer these
        fits_->setRowCount(0);
    } else if (change.kind == DocumentChange::Kind::Settings) {
        showFileName();
    }
}

}  // namespace quorvel
