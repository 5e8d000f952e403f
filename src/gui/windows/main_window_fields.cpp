// The main window's fields bound both ways to the document, and their click and focus behaviour.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "document/field_labels.h"
#include "document/parse_number.h"

#include "widgets/field_edit.h"
#include "widgets/line_edit_binding.h"
#include "widgets/select_from_caret.h"
#include "windows/design_history.h"
#include "windows/main_window.h"

namespace quorvel {

// Ties the window's edits to the document in both directions. Typed text goes into doc_ through
// forwardEdits, and a change of doc_ comes back through listener_ to onDocumentChange, which
// writes the widget named by the change's index and slot. Leaving a field runs onFieldLeft, which
// may rewrite the text before it commits a history step. In the measured columns a click or a
// change of focus acts on the whole column. showEverything bypasses the change notices and fills
// the widgets straight from the document.
void MainWindow::bindFields() {
    for (int column = 0; column < kColumnCount; ++column) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            forwardEdits(table_[column][slot], [this, slot, column](std::string text) {
                doc_.setRowText(slot, static_cast<Column>(column), std::move(text));
            });
        }
        // Before the column's own lost-focus step, so the mirror copies the pointed text.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The caption is put together when the focus leaves, so a row renamed after this
            // binding is still given its current name.
            FieldEdit* edit = table_[column][slot];
            connect(edit, &FieldEdit::lostFocus, this, [this, edit, slot, column] {
                onFieldLeft(edit, QStringLiteral("%1 (%2)").arg(
                                      QLatin1String(columnHeading(static_cast<Column>(column))),
                                      QString::fromStdString(doc_.row(slot).rowName)));
            });
        }
        // Qt calls slots in the order they were connected, so bindColumn has to stay after the
        // loop above. Columns from kMeasuredColumnCount on get neither the column-wide selection
        // nor the mirroring.
        if (column < kMeasuredColumnCount) {
            bindColumn(column);
        }
    }
    for (int f = 0; f < kFieldCount; ++f) {
        // A Field without an edit in this window has a null entry and is passed over, as in
        // onDocumentChange and showEverything.
        if (FieldEdit* edit = fields_[f]) {
            forwardEdits(edit, [this, f](std::string text) {
                doc_.setText(static_cast<Field>(f), std::move(text));
            });
            const Field field = static_cast<Field>(f);
            connect(edit, &FieldEdit::lostFocus, this, [this, edit, field] {
                // The design title is text, so a comma in it must stay a comma; leaving it still
                // commits a step.
                onFieldLeft(edit, QLatin1String(fieldLabel(field)), field != Field::DesignTitle);
            });
        }
    }
    for (Field f : {Field::PlateLength, Field::PrinterScaleFactor, Field::YScaleFactor}) {
        FieldEdit* edit = fields_[static_cast<int>(f)];
        connect(edit, &FieldEdit::clicked, edit, [edit] { selectFromCaret(edit); });
        connect(edit, &FieldEdit::gotFocus, edit, [edit] { selectFromCaret(edit); });
    }
    // The title selects on a click but not on gaining focus; the lower bout shape below does the
    // reverse.
    FieldEdit* title = fields_[static_cast<int>(Field::DesignTitle)];
    connect(title, &FieldEdit::clicked, title, [title] { selectFromCaret(title); });
    FieldEdit* lowerShape = fields_[static_cast<int>(Field::LowerBoutShape)];
    connect(lowerShape, &FieldEdit::gotFocus, lowerShape,
            [lowerShape] { selectFromCaret(lowerShape); });
    // The LB shape factor field also selects on every change of its text, typed or read; both reach
    // the document, so the listener does it (onDocumentChange).

    connect(clearOnRedrawBox_, &QCheckBox::toggled, this,
            [this](bool on) { doc_.setClearOnRedraw(on); });
    // Only the Full button is heard. Its toggled(false) stands for Half, which relies on the two
    // buttons excluding each other.
    connect(fullArchesOption_, &QRadioButton::toggled, this, [this](bool on) {
        doc_.setCrossArchMode(on ? CrossArchMode::Full : CrossArchMode::Half);
    });
    listener_.emplace(doc_, [this](const DocumentChange& change) { onDocumentChange(change); });
}

// Must run once per column: a second call would connect the same slots again and double their
// work.
void MainWindow::bindColumn(int column) {
    const Column value = static_cast<Column>(column);
    for (FieldEdit* edit : table_[column]) {
        // Any slot's event acts on the whole column; the mirror copies the extra row's text.
        connect(edit, &FieldEdit::clicked, this, [this, column, value] {
            selectColumn(column);
            doc_.mirrorExtraRow(value);
        });
        // Gaining focus selects without mirroring; the copy waits for a click or for the field to
        // be left.
        connect(edit, &FieldEdit::gotFocus, this, [this, column] { selectColumn(column); });
        connect(edit, &FieldEdit::lostFocus, this, [this, value] { doc_.mirrorExtraRow(value); });
    }
}

// A number typed with a decimal comma is written with the point when the field is left, so the
// design reads it as the maker meant; the status bar says so.
void MainWindow::onFieldLeft(FieldEdit* edit, const QString& caption, bool isNumber) {
    if (isNumber) {
        // Kept before the rewrite, because the status message quotes the text as typed: "7,5" read
        // as 7.5.
        const QString typed = edit->text();
        if (const auto pointed = withDecimalPoint(typed.toStdString())) {
            edit->setText(QString::fromStdString(*pointed));
            // One arg call fills the three places together, so a "%2" inside the caption or the
            // typed text is not taken for a place to fill.
            showStatus(QStringLiteral("%1: \"%2\" read as %3")
                           .arg(caption, typed, edit->text().trimmed()));
        }
    }
    // Comes after the rewrite, so the step holds the pointed text, and runs for the title as well.
    history_->commit(caption);
}

void MainWindow::selectColumn(int column) {
    for (FieldEdit* edit : table_[column]) {
        selectFromCaret(edit);
    }
}

void MainWindow::onDocumentChange(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    // There is no default, so a compiler that checks switches can point out a Kind added later
    // without a case.
    switch (change.kind) {
        case Kind::Field:
            if (FieldEdit* edit = fields_.at(change.index)) {
                showText(edit, doc_.text(static_cast<Field>(change.index)));
                if (static_cast<Field>(change.index) == Field::LowerBoutShape) {
                    selectFromCaret(edit);
                } else if (static_cast<Field>(change.index) == Field::DesignTitle) {
                    updateTitle();
                }
            }
            break;
        case Kind::RowValue:
            // For a row value, index is the column and slot the row: table_ takes the column
            // first, while the document takes the row first.
            showText(table_.at(change.index).at(change.slot),
                     doc_.row(change.slot).text(static_cast<Column>(change.index)));
            break;
        case Kind::RowName:
            rowNames_.at(change.slot)
                ->setText(QString::fromStdString(doc_.row(change.slot).rowName));
            break;
        case Kind::ExtraRow:
            showExtraRow();
            break;
        case Kind::Settings:
            showSettings();
            // The recent files are part of the machine settings, so a change to that list arrives
            // here too.
            showRecentFiles();
            break;
        case Kind::RowId:
        case Kind::Measured:
        case Kind::Graduation:
        case Kind::DraftValue:
        case Kind::DraftName:
            break;
    }
}

void MainWindow::showExtraRow() {
    const bool visible = doc_.extraRowShown();
    // Index 5 is the extra row, in rowNames_ and in every column of table_.
    rowNames_[5]->setVisible(visible);
    for (auto& column : table_) {
        column[5]->setVisible(visible);
    }
    // The headings sit above the topmost visible slot. With the default geometry that is 720 - 370
    // = 350 when the extra row shows and 1080 - 370 = 710 when it doesn't.
    geometry_.headingTop = headingTopFor(geometry_, visible);
    applyGeometry();
}

void MainWindow::showSettings() {
    // Without the blockers, setChecked would emit toggled and write the value being shown back
    // into the document. They hold until the method returns.
    const QSignalBlocker blockCheck(clearOnRedrawBox_);
    const QSignalBlocker blockFull(fullArchesOption_);
    const QSignalBlocker blockHalf(halfArchesOption_);
    clearOnRedrawBox_->setChecked(doc_.clearOnRedraw());
    const bool full = doc_.crossArchMode() == CrossArchMode::Full;
    fullArchesOption_->setChecked(full);
    // Qt refuses to uncheck the checked button of an exclusive group, so going from Full to Half
    // happens on this line: checking Half is what unchecks Full.
    halfArchesOption_->setChecked(!full);
}

void MainWindow::showEverything() {
    for (int f = 0; f < kFieldCount; ++f) {
        if (FieldEdit* edit = fields_[f]) {
            showText(edit, doc_.text(static_cast<Field>(f)));
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int column = 0; column < kColumnCount; ++column) {
            showText(table_[column][slot], doc_.row(slot).text(static_cast<Column>(column)));
        }
        rowNames_[slot]->setText(QString::fromStdString(doc_.row(slot).rowName));
    }
    showSettings();
    showExtraRow();
}

}  // namespace quorvel
