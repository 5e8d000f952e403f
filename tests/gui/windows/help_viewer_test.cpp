// The help viewer: placement and layout in twips, loading and replacing texts, messages, printing.
#include "windows/help_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "support/gui_app.h"
#include "widgets/twips.h"

namespace quorvel {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray helpText(const char* text) {
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ") + text + "\\par}";
}

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(first.isValid() && second.isValid());
        owner.show();
        writeFile(first.filePath("ArchProgDescript.rtf"), helpText("Program description text"));
        writeFile(second.filePath("ArchProgDescript.rtf"), helpText("Wrong copy"));
        writeFile(second.filePath("datahelp.rtf"), helpText("Data help text"));
        writeFile(second.filePath("scalefactorhelp.rtf"), helpText("Scale factor text"));
        writeFile(first.filePath("broken.rtf"), "this is not rich text");
        viewer.setMessageShower([this](const QString& text) { messages << text; });
        viewer.setPrinterChooser([this](QPrinter& printer, bool hasSelection) {
            ++printerDialogs;
            offeredSelection = hasSelection;
            rangeOffered = printer.printRange();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            return !cancelPrinter;
        });
    }

    void open(const char* name) { viewer.openHelp(name, {first.path(), second.path()}); }
    QString text() const { return viewer.textBox()->toPlainText(); }
    // Selects the text from the given offset to its end, as a reader would with the mouse.
    void selectFrom(int offset) {
        QTextCursor cursor(viewer.textBox()->document());
        cursor.setPosition(offset);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        viewer.textBox()->setTextCursor(cursor);
    }
    QRect screenRect() const { return viewer.screen()->geometry(); }

    QApplication& app = test::guiApp();  // before any widget
    QTemporaryDir first;
    QTemporaryDir second;
    // The window it belongs to, shown, as the main window is: the viewer takes its frame from it
    // before its own first showing.
    QWidget owner;
    HelpViewer viewer{&owner};
    QStringList messages;
    int printerDialogs = 0;
    bool offeredSelection = false;
    QPrinter::PrintRange rangeOffered = QPrinter::AllPages;
    bool cancelPrinter = false;
    QString pdfPath = first.filePath("help.pdf");
};

// Every help text was captioned "Program Description".
TEST_F(HelpViewerTest, EachHelpOpensWithItsCaptionSizeAndLayout) {
    const std::pair<const char*, const char*> helps[] = {
        {"ArchProgDescript.rtf", "Program Description"},
        {"datahelp.rtf", "Data help"},
        {"scalefactorhelp.rtf", "Scale factors"}};
    for (const auto& [name, title] : helps) {
        SCOPED_TRACE(name);
        open(name);
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.windowTitle(), title);
        // On a screen 768 pixels (11520 twips) high this is 11120 twips: 741 pixels.
        const int outerHeight = twipsToPixels(pixelsToTwips(screenRect().height()) - 400);
        EXPECT_EQ(viewer.frameGeometry().size(), QSize(768, outerHeight));
        // The text box stands 500 twips below the inner top and reaches its bottom.
        EXPECT_EQ(viewer.textBox()->geometry(), QRect(0, 33, viewer.width(), viewer.height() - 33));
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(viewer.findChild<QPushButton*>("Command2")->geometry(), QRect(24, 8, 57, 17));
    EXPECT_EQ(viewer.findChild<QPushButton*>("Command2")->text(), "Print");
    EXPECT_EQ(viewer.findChild<QPushButton*>("Command1")->geometry(), QRect(496, 8, 81, 17));
    EXPECT_EQ(viewer.findChild<QPushButton*>("Command1")->text(), "Close Help");
    EXPECT_EQ(viewer.textBox()->objectName(), "RichTextBox1");
    // A caption bar without minimise or maximise: "Close Help" is the way out.
    EXPECT_TRUE(viewer.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(viewer.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// A selection left over from loading highlighted the whole help and made Print drop its first
// character.
TEST_F(HelpViewerTest, LoadedTextIsIndentedAndNothingIsSelected) {
    open("datahelp.rtf");
    EXPECT_FALSE(viewer.textBox()->textCursor().hasSelection());
    const QTextFrameFormat frame = viewer.textBox()->document()->rootFrame()->frameFormat();
    EXPECT_EQ(frame.leftMargin(), twipsToPixels(300));
    EXPECT_EQ(frame.rightMargin(), twipsToPixels(300));
    EXPECT_TRUE(viewer.textBox()->isReadOnly());
}

// Each open put the viewer back at the screen's corner at its first size, whatever the reader
// had done to it.
TEST_F(HelpViewerTest, ASecondOpenReplacesTheTextInTheSameWindowAndKeepsItsPlace) {
    open("ArchProgDescript.rtf");
    EXPECT_EQ(text(), "Program description text");  // the first folder holding it wins
    viewer.move(40, 50);
    viewer.resize(300, 200);
    const QRect left = viewer.frameGeometry();
    open("datahelp.rtf");
    EXPECT_EQ(text(), "Data help text");
    EXPECT_EQ(viewer.frameGeometry(), left);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HelpViewerTest, AMissingOrUnreadableFileIsNamedAndLeavesTheViewerEmpty) {
    for (const char* name : {"nohelp.rtf", "broken.rtf"}) {
        SCOPED_TRACE(name);
        open("datahelp.rtf");
        messages.clear();
        open(name);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(name)) << messages.front().toStdString();
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Program Help: ") + name);
        EXPECT_TRUE(text().isEmpty());
    }
}

// The text box moved right and down by the viewer's distance from the screen's corner, out of
// a viewer standing anywhere else.
TEST_F(HelpViewerTest, TheTextBoxStaysBelowTheButtonsWhereverTheViewerStands) {
    open("datahelp.rtf");
    for (const QPoint at : {QPoint(0, twipsToPixels(1000)), QPoint(300, 200)}) {
        viewer.move(screenRect().topLeft() + at);
        viewer.resize(viewer.width() - 20, viewer.height() - 20);
        QApplication::processEvents();
        EXPECT_EQ(viewer.textBox()->geometry(), QRect(0, 33, viewer.width(), viewer.height() - 33));
    }
}

TEST_F(HelpViewerTest, PrintSendsTheSelectionOrTheWholeText) {
    open("datahelp.rtf");
    QTextEdit& box = *viewer.textBox();
    EXPECT_EQ(documentToPrint(box, true)->toPlainText(), "Data help text");
    selectFrom(1);
    EXPECT_EQ(documentToPrint(box, true)->toPlainText(), "ata help text");
    EXPECT_EQ(documentToPrint(box, false)->toPlainText(), "Data help text");
}

TEST_F(HelpViewerTest, PrintOffersTheSelectionRangeAndCancelPrintsNothing) {
    open("datahelp.rtf");
    selectFrom(1);
    cancelPrinter = true;
    viewer.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(printerDialogs, 1);
    EXPECT_TRUE(offeredSelection);
    EXPECT_EQ(rangeOffered, QPrinter::Selection);
    EXPECT_FALSE(QFileInfo::exists(pdfPath));
    EXPECT_TRUE(messages.isEmpty());

    cancelPrinter = false;
    viewer.printHelp();
    EXPECT_GT(QFileInfo(pdfPath).size(), 0);
    EXPECT_TRUE(messages.isEmpty());

    QTextCursor none = viewer.textBox()->textCursor();
    none.clearSelection();
    viewer.textBox()->setTextCursor(none);
    viewer.printHelp();
    EXPECT_FALSE(offeredSelection);
    EXPECT_EQ(rangeOffered, QPrinter::AllPages);
}

TEST_F(HelpViewerTest, APrinterFailureIsReported) {
    open("datahelp.rtf");
    pdfPath = first.filePath("missing-folder/help.pdf");
    viewer.printHelp();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("could not be printed"));
}

TEST_F(HelpViewerTest, CloseHelpHidesTheViewerAndKeepsTheText) {
    open("datahelp.rtf");
    viewer.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(text(), "Data help text");
}

}  // namespace
}  // namespace quorvel
