// The default-options dialog: the line-width list and the directory field bound to the document.
#include "windows/options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "document/arching_document.h"
#include "ports/dialogs.h"
#include "scale/printer_correction.h"
#include "surfaces/window_fonts.h"
#include "widgets/caption_frame.h"
#include "widgets/field_edit.h"
#include "widgets/line_edit_binding.h"
#include "widgets/twips.h"
#include "windows/dialog_window.h"

namespace quorvel {
namespace {

// Edits the settings in place: there is no OK or Cancel, and an accepted edit goes straight to the
// document. The document holds the values; the controls write to it through their handlers and are
// shown afresh when onDocumentChange reports a change. The list and the check box are refreshed
// with their signals blocked, so showing a value does not count as choosing it. MachineSettings
// are copied, changed and handed back whole. The build methods must run before the show methods
// and the listener, which use their widgets.
constexpr int kLineWidthCount = 14;
constexpr double kPointSize = 7.2;

QLabel* label(const QString& text, const char* name, QRect place, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    return l;
}

QLineEdit* field(const char* name, QRect place, QWidget* parent) {
    auto* f = new FieldEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(place);
    f->setAlignment(Qt::AlignCenter);
    return f;
}

// Used both to fill the correction fields and to tell in onCorrectionEdited whether one was
// changed, so the two must keep the same format.
QString text(double factor) {
    return QString::fromStdString(correctionText(factor));
}

}  // namespace

OptionsDialog::OptionsDialog(ArchingDocument& doc, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, toolWindowFlags()), doc_(doc), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Default options"));
    setFont(sansSerifFont(kPointSize, true));
    // The size holds the "Close" button, the dialog's only way to close (see the extra-arch
    // dialog).
    setFixedSize(twipsToPixels(5115), twipsToPixels(6316));
    // The widgets are built first, then filled from the document. The listener comes last, so its
    // callback finds them in place.
    buildLineWidthList();
    buildDirectoryFrame();
    buildPrinterFrame();
    buildCloseButton();
    showLineWidth();
    showPrinterSettings();
    showText(dirField_, doc_.text(Field::ArchingFilesDir));
    listener_.emplace(doc_, [this](const DocumentChange& change) { onDocumentChange(change); });
}

void OptionsDialog::buildLineWidthList() {
    auto* label = new QLabel(QStringLiteral("Select Printer Linewidth"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(1440, 0, 2170, 250));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(twipsRect(2280, 240, 612, 924));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Items count from 1 and list rows from 0: row 0 is width 1 and row 13 is width 14. The other
    // methods here convert by adding or taking away 1.
    for (int i = 1; i <= kLineWidthCount; ++i) {
        list_->addItem(QString::number(i));
    }
    connect(list_, &QListWidget::itemSelectionChanged, this, &OptionsDialog::onListSelection);
}

void OptionsDialog::buildDirectoryFrame() {
    auto* frame = new CaptionFrame(QStringLiteral("Default directories"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(120, 1560, 4930, 1810));

    auto* label = new QLabel(QStringLiteral("Arching Files Dir"), frame);
    label->setObjectName(QStringLiteral("Label3"));
    label->setGeometry(twipsRect(1560, 360, 1930, 250));
    label->setAlignment(Qt::AlignCenter);

    // Entering the field keeps its caret: it has no behaviour of its own.
    dirField_ = new FieldEdit(frame);
    dirField_->setObjectName(QStringLiteral("Text1"));
    dirField_->setGeometry(twipsRect(240, 600, 4450, 300));
    dirField_->setAlignment(Qt::AlignCenter);
    // The text goes to the document as it stands; this handler does not check that the folder
    // exists.
    forwardEdits(dirField_, [this](std::string text) {
        doc_.setText(Field::ArchingFilesDir, std::move(text));
    });
}

// This machine's printer: check bars, the two correction factors and the calculator that finds
// them from the measured bars.
void OptionsDialog::buildPrinterFrame() {
    auto* frame = new CaptionFrame(QStringLiteral("Printer scale check"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(twipsRect(120, 3480, 4930, 2310));

    checkBars_ = new QCheckBox(QStringLiteral("Print check bars"), frame);
    checkBars_->setObjectName(QStringLiteral("Check1"));
    checkBars_->setGeometry(twipsRect(240, 330, 3000, 270));
    connect(checkBars_, &QCheckBox::toggled, this, [this](bool on) {
        // A copy of the current settings is changed, so the correction factors and the other
        // values go back unaltered.
        MachineSettings machine = doc_.machineSettings();
        machine.printCheckBars = on;
        doc_.setMachineSettings(machine);
    });

    label(QStringLiteral("Printer correction X"), "Label4", twipsRect(240, 720, 2100, 250), frame);
    correctionX_ = field("Text2", twipsRect(2400, 690, 1100, 300), frame);
    label(QStringLiteral("Printer correction Y"), "Label5", twipsRect(240, 1080, 2100, 250), frame);
    correctionY_ = field("Text3", twipsRect(2400, 1050, 1100, 300), frame);
    // Both fields share one handler; the flag says which factor the field stands for.
    connect(correctionX_, &QLineEdit::editingFinished, this,
            [this] { onCorrectionEdited(correctionX_, true); });
    connect(correctionY_, &QLineEdit::editingFinished, this,
            [this] { onCorrectionEdited(correctionY_, false); });
    buildCalculator(frame);
}

// "the 100 mm bars measured ___ mm (X) and ___ mm (Y)", and the button that sets the factors.
void OptionsDialog::buildCalculator(QWidget* frame) {
    label(QStringLiteral("the 100 mm bars measured"), "Label6", twipsRect(240, 1500, 3000, 250),
          frame);
    measuredX_ = field("Text4", twipsRect(240, 1800, 800, 300), frame);
    label(QStringLiteral("mm (X) and"), "Label7", twipsRect(1100, 1830, 1000, 250), frame);
    measuredY_ = field("Text5", twipsRect(2100, 1800, 800, 300), frame);
    label(QStringLiteral("mm (Y)"), "Label8", twipsRect(2960, 1830, 640, 250), frame);
    auto* set = new QPushButton(QStringLiteral("Set"), frame);
    set->setObjectName(QStringLiteral("Command2"));
    set->setGeometry(twipsRect(3700, 1800, 900, 300));
    set->setFont(sansSerifFont(kPointSize, false));
    connect(set, &QPushButton::clicked, this, &OptionsDialog::onMeasured);
}

void OptionsDialog::onCorrectionEdited(QLineEdit* edited, bool alongX) {
    MachineSettings machine = doc_.machineSettings();
    // This refers into the local copy, not into the document. A refused entry therefore leaves the
    // stored factor alone, and an accepted one counts once setMachineSettings is called.
    double& factor = alongX ? machine.printerCorrectionX : machine.printerCorrectionY;
    // editingFinished also comes when the field merely loses the focus. Comparing the texts stops
    // there, so a factor with more digits than the field shows is not replaced by its shorter
    // text.
    if (edited->text() == text(factor)) {
        return;
    }
    const std::optional<double> typed = typedCorrection(edited->text().toStdString());
    if (!typed) {
        // The field shows the factor in use again before the message takes the focus.
        showPrinterSettings();
        // If losing the focus to the message ends the editing a second time, the restored text
        // equals the factor's own and the comparison above returns, so the message is not
        // repeated.
        dialogs_.message(kCorrectionRangeMessage);
        return;
    }
    factor = *typed;
    doc_.setMachineSettings(machine);
    // Puts the factor back in its standard form, also when the maker typed the same number in
    // another way.
    showPrinterSettings();
}

void OptionsDialog::onMeasured() {
    // The current settings go in with the measures, because the bars were printed with the factors
    // already in use.
    const std::optional<MachineSettings> after = afterMeasuring(
        doc_.machineSettings(), measuredX_->text().toStdString(), measuredY_->text().toStdString());
    if (!after) {
        // The measures stay in their fields after a refusal, so a slip in one of them can be
        // corrected without typing both again.
        dialogs_.message(kCorrectionRangeMessage);
        return;
    }
    // The measures belong to the bars printed with the old factors: used once, they go, so a
    // second press cannot correct twice.
    measuredX_->clear();
    measuredY_->clear();
    doc_.setMachineSettings(*after);
}

void OptionsDialog::showPrinterSettings() {
    const MachineSettings& machine = doc_.machineSettings();
    // setChecked would otherwise fire toggled, whose handler writes the settings back to the
    // document. The two correction fields need no block for their handler: editingFinished does
    // not fire for text set by code.
    const QSignalBlocker blocker(checkBars_);
    checkBars_->setChecked(machine.printCheckBars);
    showText(correctionX_, text(machine.printerCorrectionX).toStdString());
    showText(correctionY_, text(machine.printerCorrectionY).toStdString());
}

void OptionsDialog::buildCloseButton() {
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twipsRect(3600, 5880, 732, 252));
    close->setFont(sansSerifFont(kPointSize, false));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    giveDialogKeys(*this, close);
}

// Index 0 sets width 1 and index 13 sets width 14; -1 and 14 are ignored.
void OptionsDialog::selectLineWidthIndex(int index) {
    if (index < 0 || index >= kLineWidthCount) {
        return;
    }
    list_->setCurrentRow(index);
    // Selecting the item already selected changes nothing in the list; the width is set anyway.
    doc_.setPrinterLineWidth(index + 1);
}

void OptionsDialog::onListSelection() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Clearing the selection also reports a change; with nothing selected there is no width to
    // set, and the document keeps its own.
    if (selected.isEmpty()) {
        return;
    }
    doc_.setPrinterLineWidth(list_->row(selected.front()) + 1);
}

// Works from the selected item and not from the current row, because clearSelection leaves the
// current row where it was. A width of 20 gives index 19, which is outside the list, so nothing is
// selected.
void OptionsDialog::showLineWidth() {
    const int index = doc_.printerLineWidth() - 1;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty() && list_->row(selected.front()) == index) {
        return;
    }
    // Without the block, selecting the row would run onListSelection and set in the document the
    // width that was just read from it.
    const QSignalBlocker blocker(list_);
    if (index >= 0 && index < kLineWidthCount) {
        list_->setCurrentRow(index);
    } else {
        // A width the list does not offer (set from the command line) selects no item.
        list_->clearSelection();
    }
}

void OptionsDialog::onDocumentChange(const DocumentChange& change) {
    // The line width and the printer settings are both refreshed on this kind, whichever of them
    // changed. Field changes are narrowed by index, so edits to other fields do not rewrite the
    // folder text.
    if (change.kind == DocumentChange::Kind::Settings) {
        showLineWidth();
        showPrinterSettings();
    } else if (change.kind == DocumentChange::Kind::Field &&
               change.index == static_cast<int>(Field::ArchingFilesDir)) {
        showText(dirField_, doc_.text(Field::ArchingFilesDir));
    }
}

}  // namespace quorvel
