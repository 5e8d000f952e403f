// The sheet counts in the Print frames: what a Print will use on the paper its printer dialog
// opens on, before the maker prints.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "crossarch/cross_arch_commands.h"
#include "gui/windows/main_window_fixture.h"
#include "paper/sheet_tally.h"
#include "ports/headless_dialogs.h"
#include "support/cello_design.h"
#include "surfaces/paint_surface.h"
#include "widgets/caption_frame.h"

namespace quorvel {
namespace {

class PrintSheetCountsTest : public MainWindowTest {
  protected:
    QLabel* note(const char* name) const { return child<QLabel>(name); }
    std::string shownText(const char* name) const {
        return note(name)->isVisibleTo(window.get()) ? note(name)->text().toStdString()
                                                     : "(hidden)";
    }
    // Waits for the note to show that text ("(hidden)": to be hidden); what it shows either way.
    std::string settle(const char* name, const std::string& expected) const {
        test::processEventsUntil([&] { return shownText(name) == expected; });
        return shownText(name);
    }
    // The cello with a C-bout too wide for letter (275 mm rim to rim) but not for A4 or A3:
    // its cross arches take fewer sheets on letter than on A4 and A3, which print it whole.
    void loadWideCello() {
        test::loadCelloPlate(doc);
        doc.setRowText(2, Column::ArchWidth, "255");
    }
    // The pages the cross arches take in a PDF written through the command line's page target.
    int pdfPages(PaperSize paper) const {
        const QString path = folder.dir.filePath(QStringLiteral("count.pdf"));
        HeadlessDialogs headless(nullptr, [&] { return makePdfSurface(path, nullptr, paper); });
        EXPECT_EQ(printCrossArches(doc, headless), CommandOutcome::Completed);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return static_cast<int>(QString::fromLatin1(file.readAll())
                                    .count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
    }
};

TEST_F(PrintSheetCountsTest, EachFrameSaysHowManySheetsItsPrintUsesOnLetter) {
    EXPECT_EQ(settle("CrossArchSheets", "1 sheet"), "1 sheet");
    EXPECT_EQ(settle("LongArchSheets", "1 sheet"), "1 sheet");
    EXPECT_EQ(note("CrossArchSheets")->toolTip().toStdString(), "Print uses 1 sheet of Letter");

    test::loadCelloPlate(doc);
    const int pages = pdfPages(PaperSize::Letter);
    ASSERT_GT(pages, 2);
    const std::string expected = std::to_string(pages) + " sheets";
    EXPECT_EQ(settle("CrossArchSheets", expected), expected);

    // The note stands in the frame's top border, right of its caption and clear of it.
    const auto* frame = child<CaptionFrame>("Frame1");
    const QRect place = note("CrossArchSheets")->geometry();
    EXPECT_GT(place.left(), frame->captionRect().right());
    EXPECT_LE(place.right(), frame->width());
    EXPECT_LT(place.bottom(), child("PrintCrossArches")->geometry().top());
}

TEST_F(PrintSheetCountsTest, APrintOnOtherPaperChangesTheCountToThatPaper) {
    loadWideCello();
    const std::string onLetter = std::to_string(pdfPages(PaperSize::Letter)) + " sheets";
    settle("CrossArchSheets", onLetter);
    const PrinterSheet a3 = sheetWithMargins(PaperSize::A3);
    dialogs.printerWidthMm = a3.widthMm;
    dialogs.printerHeightMm = a3.heightMm;
    dialogs.printerPaper = PaperSize::A3;
    dialogs.printerPaperName = "A3";
    child<QPushButton>("PrintCrossArches")->click();
    const std::string onA3 = std::to_string(pdfPages(PaperSize::A3)) + " sheets";
    ASSERT_NE(onA3, onLetter);
    EXPECT_EQ(shownText("CrossArchSheets"), onA3);
    EXPECT_TRUE(note("CrossArchSheets")->toolTip().endsWith(QStringLiteral("of A3")));
}

// Regression: the count assumed letter until the first print, while the printer dialog opened on
// A4, where the print took fewer sheets. The count is on the sheet the dialog opens on, and the
// Print then makes as many.
TEST_F(PrintSheetCountsTest, BeforeAnyPrintTheCountIsOnThePaperTheDialogOpensOn) {
    const PrinterSheet a4 = sheetWithMargins(PaperSize::A4);
    dialogs.printerWidthMm = a4.widthMm;
    dialogs.printerHeightMm = a4.heightMm;
    dialogs.printerPaper = PaperSize::A4;
    dialogs.printerPaperName = "A4";
    loadWideCello();
    const int pages = pdfPages(PaperSize::A4);
    ASSERT_NE(pages, pdfPages(PaperSize::Letter));
    const std::string expected = std::to_string(pages) + " sheets";
    EXPECT_EQ(settle("CrossArchSheets", expected), expected);
    EXPECT_TRUE(note("CrossArchSheets")->toolTip().endsWith(QStringLiteral("of A4")));
    child<QPushButton>("PrintCrossArches")->click();
    ASSERT_TRUE(dialogs.lastPrinter);
    EXPECT_EQ(dialogs.lastPrinter->sheets().size(), static_cast<std::size_t>(pages));
}

// A design scaled tenfold is counted no further than thirty sheets, which already says enough;
// the frame shows "30+ sheets", or "30+" where its border has no room for more.
TEST_F(PrintSheetCountsTest, AScaleFactorFarOffSaysThirtyPlusSheets) {
    test::loadCelloPlate(doc);
    doc.setText(Field::PrinterScaleFactor, "10");
    EXPECT_TRUE(test::processEventsUntil([&] {
        return shownText("CrossArchSheets").rfind("30+", 0) == 0;
    })) << shownText("CrossArchSheets");
    EXPECT_EQ(note("CrossArchSheets")->toolTip().toStdString(),
              "Print uses more than 30 sheets of Letter");
}

// An empty field stops the cross-arch Print, which then says nothing; a plate longer than the
// strips of letter can hold is said to be too long.
TEST_F(PrintSheetCountsTest, APrintThatWouldStopSaysSo) {
    settle("CrossArchSheets", "1 sheet");
    doc.setRowText(2, Column::ArchWidth, "");
    doc.setText(Field::PlateLength, "2000");
    EXPECT_EQ(settle("LongArchSheets", "too long"), "too long");
    EXPECT_EQ(settle("CrossArchSheets", "(hidden)"), "(hidden)");
    EXPECT_EQ(note("LongArchSheets")->toolTip().toStdString(),
              "The plate is too long for Letter paper");
}

}  // namespace
}  // namespace quorvel
