// The extra-arch dialog: range check, the row commands, the field bindings and caret selection.
#include "windows/extra_arch_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "support/gui_app.h"
#include "support/scripted_dialogs.h"
#include "widgets/field_edit.h"
#include "widgets/select_from_caret.h"

namespace quorvel {
namespace {

// Two tables count as the same when each slot agrees in its texts, row name and row id; anything
// else a row may hold is not compared. The tests use it to show that a refused insert and a Cancel
// leave the whole table alone, not just the slot they might have written.
bool sameTable(const CrossArchTable& a, const CrossArchTable& b) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (a[slot].values != b[slot].values || a[slot].rowName != b[slot].rowName ||
            a[slot].rowId != b[slot].rowId) {
            return false;
        }
    }
    return true;
}

const char* const kPositionText = "Position of new cross arch is outside of long arch dimensions";

// Widgets cannot be built before the application object exists. As a member, this guard puts that
// call ahead of the members declared after it, which a statement in the Harness constructor body
// could not do.
struct ApplicationGuard {
    ApplicationGuard() { test::guiApp(); }
};

// The worked example's stations, 62, 120, 178, 232 and 290 on a plate of 356, with the dialog
// shown.
struct Harness {
    // The members are already built when this body runs, so the dialog exists before the rows and
    // plate length are set and has to read them from the document when a button is pressed.
    Harness() {
        doc.rebuildStandardRows();
        const char* positions[] = {"62", "120", "178", "232", "290"};
        for (int slot = 0; slot < kStandardRowCount; ++slot) {
            doc.setRowText(slot, Column::ArchPosition, positions[slot]);
        }
        // The plate length is the upper end of the range that Insert checks, so the positions
        // tried in the tests are chosen around 0 and 356.
        doc.setText(Field::PlateLength, "356");
        dialog.show();
    }

    // Fields and buttons are looked up by object name, and a name that is not found gives null,
    // which the callers dereference. A renamed control therefore crashes the test instead of
    // failing a check.
    QLineEdit* field(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    void type(const char* name, const char* text) { field(name)->setText(text); }

    // The order of these members matters. The application comes first, and the document and
    // scripted dialogs come before the dialog built over them; destruction runs the other way, so
    // the dialog goes while all three still exist.
    ApplicationGuard app;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    ExtraArchDialog dialog{doc, dialogs};
};

class ExtraArchDialogTest : public ::testing::Test, public Harness {};

// An accepted insert changes the document and hides the dialog, so each case builds its own
// Harness in place of sharing a fixture.
TEST(ExtraArchDialog, InsertChecksThePositionAgainstThePlate) {
    struct Case {
        const char* position;
        bool accepted;
        int slot;
    };
    // Both ends of the plate are allowed. Position 0 sorts before 62 and takes slot 0, and 356
    // sorts after 290 and takes slot 5. The slot of a refused case is not read.
    const Case cases[] = {
        {"0", true, 0}, {"356", true, 5}, {"-0.5", false, 0}, {"356.5", false, 0}};
    for (const Case& c : cases) {
        Harness h;
        const CrossArchTable before = h.doc.table();

        h.type("Text1", c.position);
        h.button("InsertEXtraArch")->click();

        SCOPED_TRACE(c.position);
        EXPECT_EQ(h.doc.extraArchPresent(), c.accepted);
        // The dialog closes on success and stays open on a refusal, so the position can be
        // corrected in place.
        EXPECT_EQ(h.dialog.isVisible(), !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(h.dialogs.messages.empty());
            EXPECT_EQ(h.doc.extraArchIndex(), c.slot);
            EXPECT_EQ(h.doc.row(c.slot).text(Column::ArchPosition), c.position);
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u);
            EXPECT_EQ(h.dialogs.messages[0].text, kPositionText);
            EXPECT_EQ(h.dialogs.messages[0].title, kProgramTitle);
            EXPECT_TRUE(sameTable(h.doc.table(), before));
            EXPECT_FALSE(h.doc.extraRowShown());
            EXPECT_TRUE(h.doc.insertButtonEnabled());
        }
    }
}

// Position 150 lies between 120 in slot 1 and 178 in slot 2, so the new row takes slot 2 and moves
// C-bout to slot 3. Removing it must bring C-bout back to slot 2, and a second insert must rebuild
// the same row from the draft.
TEST_F(ExtraArchDialogTest, InsertCopiesTheTypedDraftAndRemovePutsTheSameArchBack) {
    type("Text7", "Waist");
    type("Text1", "150");
    type("Text2", "14.5mm");
    type("Text8", "1.3");
    EXPECT_TRUE(button("InsertEXtraArch")->isEnabled());
    EXPECT_FALSE(button("RemoveArch")->isEnabled());

    button("InsertEXtraArch")->click();
    ASSERT_TRUE(doc.extraArchPresent());
    EXPECT_EQ(doc.extraArchIndex(), 2);
    EXPECT_FALSE(dialog.isVisible());
    // This is a copy, not a reference, because the row leaves the table below and the second
    // insert is compared with it.
    const CrossArchRow inserted = doc.row(2);
    EXPECT_EQ(inserted.rowName, "Waist");
    EXPECT_EQ(inserted.text(Column::ArchHeight), "14.5mm");
    EXPECT_EQ(inserted.text(Column::ShapeFactor), "1.3");
    EXPECT_EQ(doc.row(3).rowName, "C-bout");
    EXPECT_FALSE(button("InsertEXtraArch")->isEnabled());
    EXPECT_TRUE(button("RemoveArch")->isEnabled());

    // Insert has hidden the dialog. It is shown again so that the later check for a hidden dialog
    // proves that Remove hides it too.
    dialog.show();
    button("RemoveArch")->click();
    EXPECT_FALSE(doc.extraArchPresent());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(doc.row(2).rowName, "C-bout");
    EXPECT_EQ(field("Text1")->text(), "150");  // the dialog keeps the extra arch
    EXPECT_TRUE(button("InsertEXtraArch")->isEnabled());
    EXPECT_FALSE(button("RemoveArch")->isEnabled());

    dialog.show();
    button("InsertEXtraArch")->click();
    EXPECT_EQ(doc.row(2).values, inserted.values);
    EXPECT_EQ(doc.row(2).rowName, inserted.rowName);
}

TEST_F(ExtraArchDialogTest, ButtonsFollowTheDocumentAndCancelOnlyHides) {
    // The call goes past the dialog, so the buttons can follow only if the dialog reacts to the
    // document's own changes and not just to its own clicks.
    doc.insertExtraArch(300);  // as the file reader does
    EXPECT_FALSE(button("InsertEXtraArch")->isEnabled());
    EXPECT_TRUE(button("RemoveArch")->isEnabled());
    doc.removeExtraArch();
    doc.setNoExtraRowButtons();
    EXPECT_TRUE(button("InsertEXtraArch")->isEnabled());
    EXPECT_FALSE(button("RemoveArch")->isEnabled());

    const CrossArchTable before = doc.table();
    // The plate ends at 356, so 999 would be refused by Insert. With no message and an unchanged
    // table, Cancel is shown neither to check the position nor to insert it.
    type("Text1", "999");
    button("Command1")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(sameTable(doc.table(), before));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ExtraArchDialogTest, EveryFieldIsBoundBothWaysToItsDraftValue) {
    int draftChanges = 0;
    // Value and name changes go into one counter, so the same expected counts serve the seven
    // values and the name.
    doc.addListener([&](const DocumentChange& change) {
        draftChanges += change.kind == DocumentChange::Kind::DraftValue ||
                        change.kind == DocumentChange::Kind::DraftName;
    });
    // The numbers are column indexes into the draft values, with -1 standing for the draft name.
    // The field names do not run in column order: Text8 holds column 6, and Text7 holds the name.
    const std::pair<const char*, int> fields[] = {{"Text1", 0}, {"Text2", 1}, {"Text3", 2},
                                                  {"Text4", 3}, {"Text5", 4}, {"Text6", 5},
                                                  {"Text8", 6}, {"Text7", -1}};
    auto draftText = [&](int column) {
        // The sign is tested before the cast, since -1 turned into a size_t would index far beyond
        // the values.
        return column < 0 ? doc.extraDraft().name
                          : doc.extraDraft().values[static_cast<size_t>(column)];
    };
    for (const auto& [name, column] : fields) {
        SCOPED_TRACE(name);
        // The count starts afresh for each field: typing makes it 1 and the document's own change
        // makes it 2. A field that wrote the shown text back as another change would push it past
        // 2.
        draftChanges = 0;
        type(name, "typed");
        EXPECT_EQ(draftText(column), "typed");
        EXPECT_EQ(draftChanges, 1);

        if (column < 0) {
            doc.setDraftName("from file");
        } else {
            doc.setDraftText(static_cast<Column>(column), "from file");
        }
        EXPECT_EQ(field(name)->text(), "from file");
        EXPECT_EQ(draftText(column), "from file");
        EXPECT_EQ(draftChanges, 2);  // showing the document's text writes nothing back
    }
}

// The draft is changed before the dialog exists, so no change notice can reach it and the
// constructor itself must read the draft. The name and the shape factor show what a new document's
// draft starts with.
TEST_F(ExtraArchDialogTest, ShowsTheDraftItIsBuiltOver) {
    ArchingDocument other;
    other.setDraftText(Column::EdgeThickness, "3.2");
    ExtraArchDialog late(other, dialogs);
    EXPECT_EQ(late.findChild<QLineEdit*>("Text6")->text(), "3.2");
    EXPECT_EQ(late.findChild<QLineEdit*>("Text7")->text(), "Extra Arch");
    EXPECT_EQ(late.findChild<QLineEdit*>("Text8")->text(), "1");
}

// Sending the event directly runs the edit's focus handling at once, without a shown or active
// window. It does not make the edit the application's focus widget.
void focusIn(FieldEdit& edit) {
    QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &event);
}

TEST(SelectFromCaret, SelectsFromTheCaretToTheEnd) {
    test::guiApp();
    // The text has six characters: caret 0 selects them all, caret 2 leaves out "12", and caret 6
    // stands at the end and selects nothing.
    const std::pair<int, QString> cases[] = {{0, "12.5mm"}, {2, ".5mm"}, {6, ""}};
    for (const auto& [caret, selected] : cases) {
        FieldEdit edit;
        edit.setText("12.5mm");
        focusIn(edit);
        edit.setCursorPosition(caret);
        selectFromCaret(&edit);
        EXPECT_EQ(edit.selectedText(), selected) << caret;
    }
    FieldEdit edit;
    edit.setText("12.5mm");
    focusIn(edit);
    // This selects "2." and leaves the caret at 3. Extending from the caret would give "5mm";
    // extending from the selection's start at 1 gives "2.5mm".
    edit.setSelection(1, 2);  // an existing selection keeps its start
    selectFromCaret(&edit);
    EXPECT_EQ(edit.selectedText(), "2.5mm");
}

// Fields that had lost the focus went on showing the selection the column rule gave them.
TEST(SelectFromCaret, FieldWithoutTheFocusShowsNoSelectionUntilEntered) {
    test::guiApp();
    FieldEdit edit;
    edit.setText("12.5mm");
    edit.setCursorPosition(2);
    // Without the focus the call must change nothing that shows, yet the caret stays at 2, so the
    // same call after entry finds its starting point.
    selectFromCaret(&edit);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(edit.cursorPosition(), 2);
    focusIn(edit);
    selectFromCaret(&edit);
    EXPECT_EQ(edit.selectedText(), ".5mm");
    // Leaving drops the shown selection, whatever took the focus, but keeps where it started.
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        focusIn(edit);
        // Characters 2 to 5 are selected, which puts the caret at 6. After leaving it must be at
        // 2, the start of the selection, so the next entry selects the same part.
        edit.setSelection(2, 4);
        QFocusEvent leave(QEvent::FocusOut, reason);
        QApplication::sendEvent(&edit, &leave);
        EXPECT_FALSE(edit.hasSelectedText()) << reason;
        EXPECT_EQ(edit.cursorPosition(), 2) << reason;
    }
}

void click(QLineEdit* edit, QPoint at) {
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &focus);
    // A press reports the left button as held, while a release reports no button held, as Qt does
    // for a real click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, edit->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(edit, &event);
    }
}

TEST_F(ExtraArchDialogTest, ClickAndFocusSelectFromTheCaretInTheMeasuredFields) {
    QLineEdit* height = field("Text2");
    height->setText("1234567");
    const QPoint middle = height->rect().center();
    const int clicked = height->cursorPositionAt(middle);
    // The click has to land strictly inside the seven characters. At 0 the expected selection
    // would look like select-all, and at 7 it would be empty, so neither would prove that the
    // caret decides.
    ASSERT_GT(clicked, 0);
    ASSERT_LT(clicked, 7);
    click(height, middle);
    EXPECT_EQ(height->selectionStart(), clicked);
    EXPECT_EQ(height->selectedText(), QString("1234567").mid(clicked));

    height->deselect();
    // With the caret at 3, a focus that did not come from the mouse must select "4567", leaving
    // out the first three characters.
    height->setCursorPosition(3);
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(height, &focus);
    EXPECT_EQ(height->selectedText(), "4567");

    // The name and the shape factor have no behaviour of their own.
    QLineEdit* name = field("Text7");
    name->setText("1234567");
    click(name, name->rect().center());
    EXPECT_FALSE(name->hasSelectedText());
}

// Tabbing into a field whose caret stood at the end selected its whole text, and a text put in
// by the program left the caret at its end.
TEST_F(ExtraArchDialogTest, TabbingInSelectsFromTheCaretOnly) {
    struct Case {
        const char* field;
        bool programSet;  // through the document, else typed (caret at the end)
        const char* selected;
    };
    const Case cases[] = {
        {"Text2", false, ""}, {"Text2", true, "15.5"}, {"Text7", false, ""}, {"Text7", true, ""}};
    for (const Case& c : cases) {
        QLineEdit* edit = field(c.field);
        if (c.programSet) {
            // The case before has already put "15.5" into the draft by typing, so other text goes
            // in first to make the document's setting a real change.
            edit->setText("x");
            doc.setDraftText(Column::ArchHeight, "15.5");
            doc.setDraftName("15.5");
        } else {
            edit->setText("15.5");
        }
        ASSERT_EQ(edit->text(), "15.5");
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focus);
        EXPECT_EQ(edit->selectedText(), c.selected) << c.field << " " << c.programSet;
        // Leaving ends the visit, so a later case on the same field starts with a new entry.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &leave);
    }
}

// The value columns stand at the designed pitch, or further apart by as much as the stand-in
// font's captions need (the caption test checks that they then show whole and apart); the
// dialog widens with them and the button row moves along, keeping its spacing.
TEST_F(ExtraArchDialogTest, ControlsStandAtTheDesignedPlacesSpreadOnlyAsTheFontNeeds) {
    // Fifteen twips make one pixel at 96 dpi. The name field's width of 1212 twips is 80.8 pixels
    // and rounds to 81; its height of 288 is 19.2 and rounds to 19.
    const auto px = [](double twips) { return qRound(twips / 15.0); };
    EXPECT_EQ(field("Text7")->geometry(), QRect(px(240), px(480), px(1212), px(288)));
    const char* const values[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8"};
    // The pitch is measured from the first two columns and then required of all seven. It may not
    // fall below the designed 600 twips, which is 40 pixels.
    const int pitch = field("Text2")->x() - field("Text1")->x();
    EXPECT_GE(pitch, px(600));
    for (int i = 0; i < 7; ++i) {
        const QRect place = field(values[i])->geometry();
        // Each place may be rounded on its own, hence the one pixel of play. At a pitch of 40 the
        // last column, Text8, belongs at 104 + 6 * 40 = 344.
        EXPECT_NEAR(place.x(), px(1560) + i * pitch, 1) << values[i];
        EXPECT_EQ(place.y(), px(480)) << values[i];
        EXPECT_EQ(place.size(), QSize(px(492), px(288))) << values[i];
    }
    const QRect remove = button("RemoveArch")->geometry();
    const QRect insert = button("InsertEXtraArch")->geometry();
    const QRect cancel = button("Command1")->geometry();
    for (const QRect& b : {remove, insert, cancel}) {
        EXPECT_EQ(b.y(), px(1560));
        EXPECT_EQ(b.height(), px(252));
    }
    EXPECT_EQ(remove.width(), px(1572));
    EXPECT_NEAR(insert.x() - remove.x(), px(1800), 1);
    EXPECT_NEAR(cancel.x() - insert.x(), px(1440), 1);
    EXPECT_EQ(dialog.height(), 129);
    // Seven columns have six gaps, and each adds its extra width to the designed 421 pixels. A
    // pitch of 42 would give 421 + 6 * 2 = 433.
    EXPECT_NEAR(dialog.width(), 421 + 6 * (pitch - px(600)), 2);
    EXPECT_LE(cancel.right(), dialog.width());
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_EQ(dialog.windowTitle(), "Extra Arching data");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog.findChild<QLabel*>("Label5")->text(), "Edge Rise");
    EXPECT_TRUE(field("Text3")->font().bold());
}

}  // namespace
}  // namespace quorvel
