// The default-options dialog: the line-width list and the directory field bound to the document.
#include "windows/options_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "document/arching_document.h"
#include "surfaces/window_fonts.h"
#include "widgets/caption_frame.h"
#include "widgets/field_edit.h"
#include "widgets/line_edit_binding.h"
#include "widgets/twips.h"
#include "windows/dialog_window.h"

namespace quorvel {
namespace {

constexpr int kLineWidthCount = 14;
constexpr double kPointSize = 7.2;

}  // namespace

OptionsDialog::OptionsDialog(ArchingDocument& doc, QWidget* parent)
    : QWidget(parent, toolWindowFlags()), doc_(doc) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Default options"));
    setFont(sansSerifFont(kPointSize, true));
    // The size holds the "Close" button, the dialog's only way to close (see the extra-arch
    // dialog).
    setFixedSize(twipsToPixels(5115), twipsToPixels(3916));
    buildLineWidthList();
    buildDirectoryFrame();
    buildCloseButton();
    showLineWidth();
    showText(dirField_, doc_.text(Field::ArchingFilesDir));
    listenerId_ =
        doc_.addListener([this](const DocumentChange& change) { onDocumentChange(change); });
}

OptionsDialog::~OptionsDialog() {
    doc_.removeListener(listenerId_);
}

void OptionsDialog::buildLineWidthList() {
    auto* label = new QLabel(QStringLiteral("Select Printer Linewidth"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(1440, 0, 2170, 250));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(twipsRect(2280, 240, 612, 924));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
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
    forwardEdits(dirField_, [this](std::string text) {
        doc_.setText(Field::ArchingFilesDir, std::move(text));
    });
}

void OptionsDialog::buildCloseButton() {
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twipsRect(3600, 3480, 732, 252));
    close->setFont(sansSerifFont(kPointSize, false));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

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
    if (selected.isEmpty()) {
        return;
    }
    doc_.setPrinterLineWidth(list_->row(selected.front()) + 1);
}

void OptionsDialog::showLineWidth() {
    const int index = doc_.printerLineWidth() - 1;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty() && list_->row(selected.front()) == index) {
        return;
    }
    const QSignalBlocker blocker(list_);
    if (index >= 0 && index < kLineWidthCount) {
        list_->setCurrentRow(index);
    } else {
        // A width the list does not offer (set from the command line) selects no item.
        list_->clearSelection();
    }
}

void OptionsDialog::onDocumentChange(const DocumentChange& change) {
    if (change.kind == DocumentChange::Kind::Settings) {
        showLineWidth();
    } else if (change.kind == DocumentChange::Kind::Field &&
               change.index == static_cast<int>(Field::ArchingFilesDir)) {
        showText(dirField_, doc_.text(Field::ArchingFilesDir));
    }
}

}  // namespace quorvel
