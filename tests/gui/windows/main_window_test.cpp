// The main window: layout applied to the widgets, bindings, field behaviour, views and closing.
#include "windows/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "document/program_files.h"
#include "gui/windows/gui_test_support.h"
#include "gui/windows/main_window_fixture.h"
#include "support/scripted_dialogs.h"
#include "surfaces/window_fonts.h"
#include "widgets/field_edit.h"
#include "widgets/picture_box.h"
#include "widgets/twips.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// Where the cross-arch view puts its controls after each resize, measured on the widgets
// against the table and the window edges they are designed to keep to.
TEST_F(MainWindowTest, CrossArchViewFillsTheRightOfTheTableAfterEachResize) {
    for (const QSize size : {QSize(900, 620), QSize(1300, 800)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QApplication::processEvents();
        const QRect table = at("Text12_5");  // the top slot's shape factor ends the table
        const QRect picture = at("Picture1");
        EXPECT_NEAR(picture.left(), table.x() + table.width() + px(100), 1);
        EXPECT_NEAR(picture.top(), px(400), 1);
        EXPECT_NEAR(picture.x() + picture.width(), innerWidth() - px(300), 1);
        // Its height follows the outer height, so its foot lies below the inner area.
        EXPECT_NEAR(picture.height(), window->frameGeometry().height() - px(400), 1);
        EXPECT_GT(picture.y() + picture.height(), window->centralWidget()->height());

        const QRect clear = at("Command1");
        EXPECT_NEAR(clear.center().x(), picture.center().x(), 1);  // centred over the picture
        EXPECT_NEAR(clear.top(), px(80), 1);
        const QRect box = at("Check1");
        EXPECT_EQ(box.top(), clear.top());
        EXPECT_NEAR(box.x() + box.width() + px(100), clear.left(), 1);
    }
    // The first display hid the y-scale caption and field.
    EXPECT_FALSE(shown("Text9"));
    EXPECT_FALSE(shown("Label11"));
}

// The long-arch Draw puts the button row just above the long-arch picture, centred on the
// window; a resize afterwards moves it 10 twips up and the box 200 twips nearer, and leaves
// the y-scale caption and field where the Draw put them.
TEST_F(MainWindowTest, LongArchViewHangsTheButtonRowAbovePicture2) {
    child<QPushButton>("LongArchDraw")->click();
    QApplication::processEvents();
    const auto expectRowAbovePicture = [this](double gapTwips, double boxGapTwips) {
        const QRect picture = at("Picture2");
        const QRect frame = at("Frame1");
        EXPECT_NEAR(picture.top(), frame.y() + frame.height() + px(20), 1);
        EXPECT_EQ(picture.width(), innerWidth());
        EXPECT_NEAR(picture.y() + picture.height(), window->centralWidget()->height(), 1);
        // The outer left of a maximised window, never a restored window's place on the screen.
        EXPECT_EQ(picture.left(), std::min(window->frameGeometry().x(), 0));
        const QRect clear = at("Command1");
        EXPECT_NEAR(clear.center().x(), window->frameGeometry().width() / 2.0, 1);
        EXPECT_NEAR(clear.y() + clear.height() + px(gapTwips), picture.top(), 1);
        const QRect box = at("Check1");
        EXPECT_EQ(box.top(), clear.top());
        EXPECT_NEAR(box.left(), clear.x() + clear.width() + px(boxGapTwips), 1);
    };
    expectRowAbovePicture(40, 400);
    const QRect yScale = at("Text9");
    const QRect yCaption = at("Label11");
    EXPECT_NEAR(yScale.y() + yScale.height() + px(300), at("Command1").top(), 1);
    EXPECT_NEAR(yCaption.x() + yCaption.width(), yScale.left(), 1);

    window->resize(1300, 800);
    QApplication::processEvents();
    expectRowAbovePicture(50, 200);
    EXPECT_EQ(at("Text9"), yScale);
    EXPECT_EQ(at("Label11"), yCaption);
    EXPECT_TRUE(shown("Text9"));
}

TEST_F(MainWindowTest, TooSmallWindowDoesNotFail) {
    const QRect before = child("Picture1")->geometry();
    window->resize(1, 1);
    QApplication::processEvents();
    EXPECT_GT(child("Picture1")->height(), 0);
    EXPECT_EQ(child("Picture1")->width(), before.width());
    window->resize(900, 620);
    QApplication::processEvents();
    EXPECT_EQ(child("Picture1")->geometry(), before);
}

// The slopes frame's labels and fields took the frame's Arial instead of the window's font.
TEST_F(MainWindowTest, SlopesFrameKeepsTheWindowFontInside) {
    EXPECT_EQ(child<QGroupBox>("Frame3")->font().family(), arialFont(7.2).family());
    for (const char* name : {"Label15", "Label14", "Text15", "Text14"}) {
        EXPECT_EQ(child(name)->font().toString().toStdString(),
                  window->font().toString().toStdString())
            << name;
    }
}

TEST_F(MainWindowTest, HeadingsAndSlot5FollowTheExtraRow) {
    const auto headingTop = [this] { return child("Label12")->y(); };
    EXPECT_EQ(headingTop(), twipsToPixels(710));
    EXPECT_FALSE(shown("Text1_5"));
    doc.insertExtraArch(150);
    EXPECT_EQ(headingTop(), twipsToPixels(350));
    EXPECT_TRUE(shown("Text12_5"));
    EXPECT_TRUE(shown("Label1_5"));
    window->resize(1000, 640);
    QApplication::processEvents();
    EXPECT_EQ(child("Label2")->y(), twipsToPixels(350));
    doc.removeExtraArch();
    EXPECT_EQ(headingTop(), twipsToPixels(710));
    EXPECT_FALSE(shown("Label1_5"));
}

TEST_F(MainWindowTest, FieldsAndDocumentStayEqualBothWays) {
    EXPECT_EQ(field("Text1_2")->text(), "178");
    EXPECT_EQ(child<QLabel>("Label1_2")->text(), "C-bout");
    doc.setRowText(2, Column::ArchHeight, "13.7");
    EXPECT_EQ(field("Text2_2")->text(), "13.7");
    field("Text3_1")->setText("171");
    EXPECT_EQ(doc.row(1).text(Column::ArchWidth), "171");
    field("Text10")->setText("Top plate");
    EXPECT_EQ(doc.text(Field::DesignTitle), "Top plate");
    field("Text16")->setText(".4");
    EXPECT_EQ(doc.text(Field::SlopeLowerCorner), ".4");

    child<QCheckBox>("Check1")->setChecked(false);
    EXPECT_FALSE(doc.clearOnRedraw());
    child<QRadioButton>("Option2")->setChecked(true);
    EXPECT_EQ(doc.crossArchMode(), CrossArchMode::Half);
    doc.setCrossArchMode(CrossArchMode::Full);
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
}

TEST_F(MainWindowTest, ClickAndFocusSelectFromTheCaret) {
    // Clicking left of the centred text puts the caret at the start: the whole text.
    FieldEdit* plate = field("Text7");
    test::click(plate, {1, plate->height() / 2});
    EXPECT_EQ(plate->selectedText(), "356");
    // Tabbing in selects from where the caret stood, not everything.
    FieldEdit* scale = field("Text8");
    scale->setText("1.25");
    scale->setCursorPosition(2);
    test::focusEvent(scale, QEvent::FocusIn);
    EXPECT_EQ(scale->selectedText(), "25");
    // The LB shape factor selects on every change: typing before the end selects the rest.
    FieldEdit* lower = field("Text11");
    test::focusEvent(lower, QEvent::FocusIn);
    lower->setCursorPosition(0);
    lower->insert("1");
    EXPECT_EQ(lower->text(), "12");
    EXPECT_EQ(lower->selectedText(), "2");
}

// A field filled by the program, or left with a selection, selected nothing when tabbed into.
TEST_F(MainWindowTest, TabbingInSelectsFromTheStartOfTheTextOrOfTheSelectionLeft) {
    FieldEdit* plate = field("Text7");
    for (int visit = 0; visit < 2; ++visit) {
        test::focusEvent(plate, QEvent::FocusIn);
        EXPECT_EQ(plate->selectedText(), "356") << visit;
        test::focusEvent(plate, QEvent::FocusOut);
    }
    // Entering one field of a column selects the others too; tabbing on into one of them
    // keeps that selection.
    test::focusEvent(field("Text2_3"), QEvent::FocusIn);
    test::focusEvent(field("Text2_3"), QEvent::FocusOut);
    test::focusEvent(field("Text2_1"), QEvent::FocusIn);
    EXPECT_EQ(field("Text2_1")->selectedText(), field("Text2_1")->text());
    EXPECT_FALSE(field("Text2_1")->text().isEmpty());
}

TEST_F(MainWindowTest, TableColumnsSelectAsAWhole) {
    for (int slot = 0; slot < 5; ++slot) {
        field(("Text2_" + std::to_string(slot)).c_str())->setCursorPosition(1);
        field(("Text12_" + std::to_string(slot)).c_str())->setCursorPosition(0);
    }
    // The whole column had shown selections, which read as "typing replaces these": only the
    // field entered shows one; the others keep their carets and select from them when entered.
    test::focusEvent(field("Text2_3"), QEvent::FocusIn);
    EXPECT_EQ(field("Text2_3")->selectedText(), field("Text2_3")->text().mid(1));
    for (int slot : {0, 1, 2, 4}) {
        FieldEdit* edit = field(("Text2_" + std::to_string(slot)).c_str());
        EXPECT_FALSE(edit->hasSelectedText()) << slot;
        EXPECT_EQ(edit->cursorPosition(), 1) << slot;
    }
    test::focusEvent(field("Text2_3"), QEvent::FocusOut);
    EXPECT_FALSE(field("Text2_3")->hasSelectedText());
    test::focusEvent(field("Text2_1"), QEvent::FocusIn);
    EXPECT_EQ(field("Text2_1")->selectedText(), field("Text2_1")->text().mid(1));
    // The shape-factor column has no behaviour.
    test::click(field("Text12_0"), {1, 5});
    EXPECT_FALSE(field("Text12_3")->hasSelectedText());
}

TEST_F(MainWindowTest, MirrorCopiesTheExtraRowWhicheverSlotRaisedIt) {
    doc.setDraftText(Column::ArchPosition, "150");
    doc.setDraftText(Column::ShapeFactor, "1");
    doc.insertExtraArch(150);
    ASSERT_EQ(doc.extraArchIndex(), 2);
    field("Text1_2")->setText("151");
    field("Text12_2")->setText("1.7");
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "150");

    test::click(field("Text1_4"), {1, 5});
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "151");
    field("Text3_2")->setText("140");
    test::focusEvent(field("Text3_0"), QEvent::FocusOut);
    EXPECT_EQ(doc.extraDraft().text(Column::ArchWidth), "140");
    // A shape factor typed into the table's extra row stays out of the extra arch's values.
    test::click(field("Text12_2"), {1, 5});
    test::focusEvent(field("Text12_2"), QEvent::FocusOut);
    EXPECT_EQ(doc.extraDraft().text(Column::ShapeFactor), "1");
}

TEST_F(MainWindowTest, DrawButtonsSwitchTheViews) {
    child<QPushButton>("LongArchDraw")->click();
    EXPECT_EQ(window->view(), MainView::LongArch);
    EXPECT_TRUE(shown("Picture2"));
    EXPECT_FALSE(shown("Picture1"));
    EXPECT_TRUE(shown("Frame3"));
    EXPECT_TRUE(shown("Text9"));
    EXPECT_TRUE(shown("Label11"));

    child<QPushButton>("DrawCrossArches")->click();
    EXPECT_EQ(window->view(), MainView::CrossArch);
    EXPECT_TRUE(shown("Picture1"));
    EXPECT_FALSE(shown("Picture2"));
    EXPECT_FALSE(shown("Frame3"));
    EXPECT_FALSE(shown("Text9"));
    EXPECT_FALSE(shown("Label11"));
    EXPECT_TRUE(dialogs.messages.empty());
}

bool blank(const PictureBox& picture) {
    const QImage& image = picture.image();
    const QRgb background = picture.backgroundColour().rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(MainWindowTest, ClearDrawingErasesBothPictures) {
    child<QPushButton>("DrawCrossArches")->click();
    child<QPushButton>("LongArchDraw")->click();
    ASSERT_FALSE(blank(window->crossPicture()));
    ASSERT_FALSE(blank(window->longPicture()));
    child<QPushButton>("Command1")->click();
    EXPECT_TRUE(blank(window->crossPicture()));
    EXPECT_TRUE(blank(window->longPicture()));
}

TEST_F(MainWindowTest, CloseBoxAsksAndNeverWrites) {
    const QByteArray before = test::fileBytes(folder.settingsFile());
    dialogs.yesNoAnswers = {false, true};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Do you really want to exit the application?");
    EXPECT_EQ(dialogs.questions[0].title, "Quorvel Home Page");

    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::fileBytes(folder.settingsFile()), before);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("Dirfile.ini")));
}

// A changed design closed with the close box was gone without a word about saving it.
TEST_F(MainWindowTest, CloseBoxWithChangesAsksToSaveThem) {
    const QByteArray before = test::fileBytes(folder.settingsFile());
    field("Text7")->setText("360");
    EXPECT_TRUE(window->windowTitle().endsWith('*')) << window->windowTitle().toStdString();
    dialogs.saveAnswers = {SaveChoice::Cancel, SaveChoice::Save, SaveChoice::Discard};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(doc.text(Field::PlateLength), "360");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Save changes to " + doc.text(Field::DesignTitle) + "?");
    EXPECT_EQ(dialogs.questions[0].title, "Quorvel Home Page");

    // Save, with its file dialog cancelled: nothing is saved, so nothing closes.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_EQ(test::fileBytes(folder.settingsFile()), before);
}

TEST_F(MainWindowTest, ExitWritesTheSettingsBackUnchangedAndEndsWithoutAQuestion) {
    window->findChild<QAction*>("Exitmnu")->trigger();
    EXPECT_EQ(test::fileBytes(folder.settingsFile()),
              test::fileBytes(QStringLiteral(QUORVEL_FIXTURES "/worked_example.arh")));
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("Dirfile.ini")));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(window->isVisible());
}

// A failed write at Exit must not end the program, or the design would be lost.
TEST(MainWindowExit, FailedWriteKeepsTheWindowOpen) {
    test::guiApp();
    QTemporaryDir dir;
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString home = dir.filePath("not-a-folder/home");
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    MainWindow window(doc, dialogs, home, {});
    window.show();
    window.findChild<QAction*>("Exitmnu")->trigger();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("error is ", 0), 0u) << dialogs.messages[0].text;
    EXPECT_TRUE(dialogs.questions.empty());
}

}  // namespace
}  // namespace quorvel
