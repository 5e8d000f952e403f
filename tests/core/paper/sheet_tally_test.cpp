// Counting a Print's sheets before printing: the count is the sheets the print itself puts out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "paper/sheet_tally.h"
#include "support/cello_design.h"
#include "support/long_arch_designs.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using PrintCommand = std::function<CommandOutcome(Dialogs&)>;

// The sheets the command puts on a recording printer of that sheet.
std::optional<int> printedSheets(const PrintCommand& print, const PrinterSheet& sheet) {
    test::ScriptedDialogs dialogs;
    // The recording printer takes its size from the sheet, so the command lays out its pages just
    // as the count does.
    dialogs.printerWidthMm = sheet.widthMm;
    dialogs.printerHeightMm = sheet.heightMm;
    // The outcome is tested first, because a command that stopped early may not have opened a
    // printer. A job that was never ended gives no count either.
    if (print(dialogs) != CommandOutcome::Completed || !dialogs.lastPrinter->ended()) {
        return std::nullopt;
    }
    return static_cast<int>(dialogs.lastPrinter->sheets().size());
}

std::optional<int> counted(const PrintCommand& print, const PrinterSheet& sheet, int limit = 1000) {
    // The surface has the sheet's own size and serves the count for measuring, in place of a
    // printer.
    const test::RecordingSurface metrics(sheet.widthMm, sheet.heightMm);
    return countPrintedSheets(print, metrics, sheet, limit);
}

TEST(SheetTally, TheCountIsWhatThePrintPutsOut) {
    ArchingDocument violin;
    test::loadWorkedExample(violin);
    ArchingDocument cello;
    test::loadCelloPlate(cello);
    // Set once a cross arch print takes more than two sheets. Without the check at the end, the
    // test could pass on small prints alone and say nothing about tiled ones.
    bool someTiled = false;
    for (ArchingDocument* doc : {&violin, &cello}) {
        for (bool bars : {false, true}) {
            // The settings are copied, changed and put back whole, so the other machine settings
            // stay as they were.
            MachineSettings machine = doc->machineSettings();
            machine.printCheckBars = bars;
            doc->setMachineSettings(machine);
            for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
                doc->setCrossArchMode(mode);
                // The lambda keeps the pointer, not a copy of the document, so it prints with the
                // mode and check bars set just above.
                const PrintCommand cross = [doc](Dialogs& d) { return printCrossArches(*doc, d); };
                const PrintCommand along = [doc](Dialogs& d) {
                    return printLongArchCommand(*doc, d);
                };
                for (PaperSize paper : allPapers()) {
                    const PrinterSheet sheet = sheetWithMargins(paper);
                    SCOPED_TRACE(doc->text(Field::DesignTitle) + " on " + sheet.paperName +
                                 (bars ? ", check bars" : ""));
                    const std::optional<int> crossSheets = counted(cross, sheet);
                    // The count is dereferenced further down, so an empty one has to stop the test
                    // here.
                    ASSERT_TRUE(crossSheets);
                    EXPECT_EQ(crossSheets, printedSheets(cross, sheet));
                    // Both sides are optionals, so a long arch print that stops at a message
                    // matches a count that is empty as well.
                    EXPECT_EQ(counted(along, sheet), printedSheets(along, sheet));
                    someTiled = someTiled || *crossSheets > 2;
                }
            }
        }
    }
    EXPECT_TRUE(someTiled);
}

TEST(SheetTally, AViolinOnLetterIsOneSheetEach) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    MachineSettings machine = doc.machineSettings();
    // The check bars are switched off explicitly, so the expected single sheet does not depend on
    // the default setting.
    machine.printCheckBars = false;
    doc.setMachineSettings(machine);
    const PrinterSheet letter = sheetWithMargins(PaperSize::Letter);
    EXPECT_EQ(counted([&](Dialogs& d) { return printCrossArches(doc, d); }, letter), 1);
    EXPECT_EQ(counted([&](Dialogs& d) { return printLongArchCommand(doc, d); }, letter), 1);
}

// A print that stops at a message counts no sheets; a plate too long for letter still prints
// on A3, whose strips are longer.
TEST(SheetTally, APrintThatStopsCountsNothing) {
    ArchingDocument empty;
    test::loadWorkedExample(empty);
    // One empty width is enough to stop the whole cross arch print, and the count is then empty
    // rather than 0 or a partial number.
    empty.setRowText(2, Column::ArchWidth, "");
    EXPECT_FALSE(counted([&](Dialogs& d) { return printCrossArches(empty, d); },
                         sheetWithMargins(PaperSize::Letter)));

    ArchingDocument longPlate;
    test::loadScaledPlate(longPlate, 1150.0);
    const PrintCommand along = [&](Dialogs& d) { return printLongArchCommand(longPlate, d); };
    // The count and the real print must refuse the same plate on the same paper. The A3 check then
    // shows that the paper, not the design, was the obstacle.
    EXPECT_FALSE(counted(along, sheetWithMargins(PaperSize::Letter)));
    EXPECT_FALSE(printedSheets(along, sheetWithMargins(PaperSize::Letter)));
    EXPECT_TRUE(counted(along, sheetWithMargins(PaperSize::A3)));
}

// Counting stops at the sheet past the limit, so a design scaled tenfold costs no more than the
// limit's sheets; a print within the limit, even at it, is counted whole.
TEST(SheetTally, APrintBeyondTheLimitCountsOneMore) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    doc.setText(Field::PrinterScaleFactor, "10");
    const PrintCommand cross = [&](Dialogs& d) { return printCrossArches(doc, d); };
    const PrinterSheet letter = sheetWithMargins(PaperSize::Letter);
    // Counted under the default limit of 1000, so this is the full number the limited counts are
    // compared with.
    const std::optional<int> all = counted(cross, letter);
    ASSERT_TRUE(all);
    ASSERT_GT(*all, 30);
    // A result above the limit means "more than the limit", not a total: 31 here stands for
    // anything from 31 up.
    EXPECT_EQ(counted(cross, letter, 30), 31);
    EXPECT_EQ(counted(cross, letter, *all), all);
    // With the limit one below the total, the sheet past the limit is also the last one, so limit
    // + 1 happens to equal the full count.
    EXPECT_EQ(counted(cross, letter, *all - 1), all);
}

TEST(SheetTally, TheProgramsOwnSheetsHaveItsMarginsAndTheDialogsNames) {
    const PrinterSheet letter = sheetWithMargins(PaperSize::Letter);
    EXPECT_EQ(letter.paper, PaperSize::Letter);
    EXPECT_EQ(letter.paperName, "Letter");
    // The sheet's size is the printable area, not the paper: Letter is 279.4 - 12.7 = 266.7 mm
    // wide. The name has the dialog's capital, unlike the lower-case name that paperName() gives.
    EXPECT_NEAR(letter.widthMm, 266.7, 1e-9);
    EXPECT_NEAR(letter.heightMm, 203.2, 1e-9);
    const PrinterSheet a4 = sheetWithMargins(PaperSize::A4);
    EXPECT_EQ(a4.paperName, "A4");
    EXPECT_NEAR(a4.widthMm, 297.0 - 12.7, 1e-9);
}

}  // namespace
}  // namespace quorvel
