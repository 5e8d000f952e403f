// The window used as a maker would: type, save, change, retrieve; insert the extra arch from its
// dialog; choose a pen width and print.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "document/program_files.h"
#include "gui/windows/gui_test_support.h"
#include "gui/windows/main_window_fixture.h"
#include "support/scripted_dialogs.h"
#include "widgets/field_edit.h"
#include "widgets/picture_box.h"
#include "windows/main_window.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// Drives the main window through its child widgets and menu actions, looked up by object name, and
// checks the outcome in three places: the window's fields and pictures, the document doc, and what
// the scripted dialogs recorded. The window, doc, dialogs and folder come from the base fixture,
// and the helpers here only find widgets and act on them. An answer to a file, save or input
// question has to be queued in dialogs before the action that asks it. Fields are written with
// setText, while the key and focus tests send the events themselves.
class MainWindowUseTest : public MainWindowTest {
  protected:
    // A missing widget is recorded as a failure, but EXPECT_NE does not end the test: the null
    // pointer goes back to the caller, and press would then call through it.
    QWidget* named(QWidget* in, const char* name) const {
        QWidget* found = in->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The column goes in first and the slot second, so table(2, 0) finds Text2_0, the Arch Height
    // of row 0. A name with no field gives null, unchecked.
    FieldEdit* table(int column, int slot) const {
        const QString name = QStringLiteral("Text%1_%2").arg(column).arg(slot);
        return window->findChild<FieldEdit*>(name);
    }
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    void press(QWidget* in, const char* button) {
        static_cast<QPushButton*>(named(in, button))->click();
    }
};

TEST_F(MainWindowUseTest, SavedDesignComesBackOnRetrieveAndThePictureWaitsForDraw) {
    table(2, 0)->setText("17.25");  // lower bout arch height, typed
    window->findChild<FieldEdit*>("Text7")->setText("358");
    press(window.get(), "DrawCrossArches");
    const QImage drawn = window->crossPicture().image();

    const std::string path = QDir(folder.path()).filePath("arching-files/Sample.arh").toStdString();
    dialogs.fileAnswers.push_back(path);
    trigger("savemnu");
    EXPECT_EQ(window->findChild<FieldEdit*>("Text10")->text(), "Sample");

    // Three edits of different kinds, a changed number, an emptied cell and a field outside the
    // table, so that Retrieve has to put each one back. They also leave unsaved changes for it to
    // ask about.
    table(2, 0)->setText("9");
    table(3, 4)->setText("");
    window->findChild<FieldEdit*>("Text7")->setText("1");
    dialogs.fileAnswers.push_back(path);
    dialogs.saveAnswers = {SaveChoice::Discard};
    trigger("retreivemnu");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Save changes to Sample?");

    EXPECT_EQ(table(2, 0)->text(), "17.25");
    // 165 is not typed in this test: it is what the cell held before it was emptied, brought back
    // from the file.
    EXPECT_EQ(table(3, 4)->text(), "165");
    EXPECT_EQ(window->findChild<FieldEdit*>("Text7")->text(), "358");
    EXPECT_EQ(doc.row(0).text(Column::ArchHeight), "17.25");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->crossPicture().image(), drawn);  // nothing redrawn until the next Draw
}

TEST_F(MainWindowUseTest, ExtraArchFromItsDialogTakesSlotTwoAndIsNotSavedAsAStation) {
    trigger("ExtraAmnu");
    QWidget* form2 = named(window.get(), "Form2");
    ASSERT_TRUE(form2->isVisible());
    static_cast<QLineEdit*>(named(form2, "Text1"))->setText("150");
    // 150 is less than the 178 that slot 2 holds without an extra arch, so the new arch takes slot
    // 2 and 178 moves up to slot 3.
    press(form2, "InsertEXtraArch");
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(doc.extraArchIndex(), 2);
    // isVisibleTo leaves out whether the window itself is on the screen; it asks only if the label
    // would show with it.
    EXPECT_TRUE(named(window.get(), "Label1_5")->isVisibleTo(window.get()));
    EXPECT_EQ(window->findChild<QWidget*>("Label1_2")->property("text").toString(), "Extra Arch");
    EXPECT_FALSE(named(form2, "InsertEXtraArch")->isEnabled());

    // A shape factor typed into the table's extra row stays out of the file.
    table(12, 2)->setText("3.5");
    const std::string path = QDir(folder.path()).filePath("arching-files/x.arh").toStdString();
    dialogs.fileAnswers.push_back(path);
    trigger("savemnu");
    const QByteArray saved = test::fileBytes(QString::fromStdString(path));
    EXPECT_TRUE(saved.startsWith("#TRUE#\r\n\"62\""));
    // The quotes are part of the search: it looks for the whole value, and a "13.5" in the file
    // would not match.
    EXPECT_FALSE(saved.contains("\"3.5\""));
    EXPECT_TRUE(saved.contains("\"178\""));  // the C-bout, now in slot 3, is a station

    trigger("ExtraAmnu");
    press(form2, "RemoveArch");
    EXPECT_FALSE(doc.extraArchPresent());
    EXPECT_FALSE(named(window.get(), "Label1_5")->isVisibleTo(window.get()));
    EXPECT_EQ(table(1, 2)->text(), "178");
}

TEST_F(MainWindowUseTest, ChosenLineWidthIsThePrintersPen) {
    trigger("Defparmnu");
    QWidget* form6 = named(window.get(), "Form6");
    auto* list = static_cast<QListWidget*>(named(form6, "List1"));
    EXPECT_EQ(list->currentRow(), 5);  // "6" at start
    list->setCurrentRow(13);           // "14"
    press(window.get(), "PrintCrossArches");
    ASSERT_NE(dialogs.lastPrinter, nullptr);
    // Comparing the whole list checks that the print set one pen and no other.
    EXPECT_EQ(dialogs.lastPrinter->settings<Pen>(), std::vector<Pen>{Pen::dots(14)});
    EXPECT_TRUE(dialogs.lastPrinter->ended());
}

TEST_F(MainWindowUseTest, BitmapExportSavesTheCrossArchPictureInEitherView) {
    press(window.get(), "DrawCrossArches");
    press(window.get(),
          "LongArchDraw");  // the long-arch view: the cross-arch picture is hidden, not cleared
    // Both sides are brought to one format first, as QImage counts images of different formats as
    // unequal whatever they show.
    const QImage crossArches = window->crossPicture().image().convertToFormat(QImage::Format_RGB32);
    const QString path = QDir(folder.path()).filePath("shots/top.bmp");
    dialogs.inputAnswers.push_back(path.toStdString());
    trigger("SaveBitMapmnu");
    const QImage saved(path, "BMP");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), crossArches);

    press(window.get(), "Command1");  // "Clear Drawing"
    // The same path again, so the export has to replace the first bitmap; if it were left, the old
    // drawing would be read back.
    dialogs.inputAnswers.push_back(path.toStdString());
    trigger("SaveBitMapmnu");
    const QImage blank = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    QImage empty(crossArches.size(), QImage::Format_RGB32);
    empty.fill(window->crossPicture().backgroundColour());
    EXPECT_EQ(blank, empty);  // a blank picture of the picture's size
    EXPECT_TRUE(dialogs.messages.empty());
}

void typeKey(QWidget* into, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(into, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(into, &release);
}

// Home then Alt+F in Arch Height left "f15", and no menu had a key of its own.
TEST_F(MainWindowUseTest, AltWithALetterNeverTypesAndEveryMenuHasItsKey) {
    FieldEdit* height = table(2, 1);
    const QString before = height->text();
    height->setCursorPosition(0);
    // The event carries the text f although Alt is held, so the field has to look at the modifier
    // to leave it out.
    typeKey(height, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    EXPECT_EQ(height->text(), before);
    typeKey(height, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_EQ(height->text(), "1" + before);  // plain keys still type

    for (QAction* menu : window->menuBar()->actions()) {
        EXPECT_TRUE(menu->text().contains('&')) << menu->text().toStdString();
        for (QAction* item : menu->menu()->actions()) {
            EXPECT_TRUE(item->isSeparator() || item->menu() || item->text().contains('&'))
                << item->text().toStdString();
        }
    }
}

// "12,5" typed into a design field read as 12 without a word.
TEST_F(MainWindowUseTest, ADecimalCommaBecomesThePointWhenTheFieldIsLeft) {
    FieldEdit* height = table(2, 1);
    test::focusEvent(height, QEvent::FocusIn);
    height->setText(QStringLiteral("12,5"));
    test::focusEvent(height, QEvent::FocusOut);
    EXPECT_EQ(height->text(), "12.5");
    EXPECT_EQ(doc.row(1).text(Column::ArchHeight), "12.5");
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "Arch Height (" + doc.row(1).rowName + "): \"12,5\" read as 12.5");

    // The title is a name, not a number.
    FieldEdit* title = field("Text10");
    test::focusEvent(title, QEvent::FocusIn);
    title->setText(QStringLiteral("Strad 1,5"));
    test::focusEvent(title, QEvent::FocusOut);
    EXPECT_EQ(doc.text(Field::DesignTitle), "Strad 1,5");
}

// The preview shows what the Print puts on paper: the same routine, the same calls.
TEST_F(MainWindowUseTest, PrintPreviewDrawsThePrintsOwnSheets) {
    trigger("PrintPreviewmnu");
    ASSERT_EQ(dialogs.previews, 1);
    ASSERT_NE(dialogs.lastPrinter, nullptr);
    EXPECT_TRUE(dialogs.lastPrinter->ended());
    const auto previewed = dialogs.lastPrinter->lines().size();
    // Guards the comparison below, which two empty recordings would also pass with 0 equal to 0.
    EXPECT_GT(previewed, 100u);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Previewed the cross arches");

    press(window.get(), "PrintCrossArches");
    EXPECT_EQ(dialogs.lastPrinter->lines().size(), previewed);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Printed the cross arches");
}

}  // namespace
}  // namespace quorvel
