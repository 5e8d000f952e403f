// The plate map on paper: as few sheets as the paper allows, upright or turned, everything on
// the sheets' printable areas, and an assembly sheet after tiled ones.
#include "plate/plate_map_print.h"

#include <gtest/gtest.h>

#include "paper/paper.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::RecordedCall;

// Builds the worked example's map on a 1 mm grid and moves it out of the local build result, so
// the caller owns it.
PlateMap violinMap() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    PlateMapBuild built = buildPlateMap(doc, 1.0);
    EXPECT_TRUE(built.map.has_value()) << built.message;
    return std::move(*built.map);
}

// The first page has no NewPage call before it, so the count starts at 1: two such calls make
// three pages.
int pagesOf(const test::Recording& rec) {
    int pages = 1;
    for (const RecordedCall& c : rec.calls) {
        pages += c.op == RecordedCall::Op::NewPage ? 1 : 0;
    }
    return pages;
}

TEST(PlateMapPrint, TakesAsFewSheetsAsThePaperAllowsAndStaysOnThem) {
    struct Case {
        PaperSize paper;
        int sheets;  // the assembly sheet included where the map is tiled
    };
    // Letter's 3 are two tiles and the assembly sheet, A4's 4 are three tiles and the assembly
    // sheet, and A3 takes the whole map on one sheet with no assembly sheet.
    const Case cases[] = {{PaperSize::Letter, 3}, {PaperSize::A4, 4}, {PaperSize::A3, 1}};
    const PlateMap map = violinMap();
    for (const auto& c : cases) {
        const RectMm area = printableArea(c.paper);
        test::ScriptedDialogs dialogs;
        // The printer's page is set to the printable area, so recorded positions run from that
        // area's corner and the limits below are simply 0 to its width and height.
        dialogs.printerWidthMm = area.width;
        dialogs.printerHeightMm = area.height;
        MachineSettings machine;
        machine.printCheckBars = false;
        ASSERT_EQ(printPlateMap(map, machine, dialogs), CommandOutcome::Completed);
        const test::Recording& rec = *dialogs.lastPrinter;
        EXPECT_TRUE(rec.ended());
        EXPECT_EQ(pagesOf(rec), c.sheets) << paperName(c.paper);
        // The forecast made without printing must equal the pages really printed.
        EXPECT_EQ(plateMapSheets(map, area.width, area.height), c.sheets) << paperName(c.paper);
        for (const RecordedCall& line : rec.lines()) {
            for (const double x : {line.x1, line.x2}) {
                // The 1e-6 mm allows for rounding on lines that are cut exactly at a sheet's edge.
                ASSERT_GE(x, -1e-6) << paperName(c.paper);
                ASSERT_LE(x, area.width + 1e-6) << paperName(c.paper);
            }
            for (const double y : {line.y1, line.y2}) {
                ASSERT_GE(y, -1e-6) << paperName(c.paper);
                ASSERT_LE(y, area.height + 1e-6) << paperName(c.paper);
            }
        }
    }
}

TEST(PlateMapPrint, ACancelledPrinterPrintsNothing) {
    test::ScriptedDialogs dialogs;
    // The outcome must be Cancelled rather than Completed, so a caller can tell that the user
    // backed out.
    dialogs.printerCancels = true;
    EXPECT_EQ(printPlateMap(violinMap(), MachineSettings{}, dialogs), CommandOutcome::Cancelled);
}

}  // namespace
}  // namespace quorvel
