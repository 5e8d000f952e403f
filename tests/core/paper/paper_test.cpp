// Papers, printable areas and the sheet grid that tiles a drawing too large for one sheet.
#include <gtest/gtest.h>

#include <string>

#include "paper/paper.h"
#include "paper/sheet_grid.h"

namespace quorvel {
namespace {

// The printable size is the landscape sheet less 6.35 mm on each side, 12.7 mm in all. A4 gives
// 297 - 12.7 = 284.3 by 210 - 12.7 = 197.3.
TEST(Paper, EveryPaperIsLandscapeWithTheSameMargins) {
    const struct {
        PaperSize paper;
        const char* name;
        double width;  // printable, landscape
        double height;
    } cases[] = {
        {PaperSize::Letter, "letter", 266.7, 203.2},   {PaperSize::Legal, "legal", 342.9, 203.2},
        {PaperSize::Tabloid, "tabloid", 419.1, 266.7}, {PaperSize::A4, "a4", 284.3, 197.3},
        {PaperSize::A3, "a3", 407.3, 284.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RectMm area = printableArea(c.paper);
        EXPECT_NEAR(area.left, 6.35, 1e-9);
        EXPECT_NEAR(area.top, 6.35, 1e-9);
        EXPECT_NEAR(area.width, c.width, 1e-9);
        EXPECT_NEAR(area.height, c.height, 1e-9);
        EXPECT_EQ(paperName(c.paper), c.name);
        EXPECT_EQ(paperFromName(c.name), c.paper);
    }
    // Names are read in capitals too, and Ledger is taken as another name for Tabloid. An unknown
    // or empty name gives no paper rather than a default, so the caller has to choose one.
    EXPECT_EQ(paperFromName("A4"), PaperSize::A4);
    EXPECT_EQ(paperFromName("Ledger"), PaperSize::Tabloid);
    EXPECT_EQ(paperFromName("a5"), std::nullopt);
    EXPECT_EQ(paperFromName(""), std::nullopt);
}

TEST(SheetGrid, SheetsAlongASideOverlapBy15Millimetres) {
    const struct {
        double length;
        int sheets;
    } cases[] = {
        {100.0, 1}, {266.7, 1}, {266.7001, 2}, {2 * 266.7 - 15.0, 2}, {2 * 266.7 - 14.9, 3},
        {0.0, 1},   {-5.0, 1},
    };
    // n sheets cover n * 266.7 - (n - 1) * 15 mm. Two cover 518.4, so that length still takes two
    // and 518.5 takes three. A length of zero or less still takes one sheet, so a grid is never
    // empty.
    for (const auto& c : cases) {
        EXPECT_EQ(sheetsAlong(c.length, 266.7), c.sheets) << c.length;
    }
}

TEST(SheetGrid, ADrawingThatFitsKeepsItsPlaceOrMovesTheLeast) {
    const SizeMm letter{266.7, 203.2};
    const struct {
        const char* name;
        RectMm drawing;
        PointMm origin;
    } cases[] = {
        {"inside", {10, 5, 200, 100}, {0, 0}},
        {"off the right", {80, 0, 200, 100}, {13.3, 0}},
        {"off the left", {-4, 0, 200, 100}, {-4, 0}},
        {"whole sheet", {0, 0, 266.7, 203.2}, {0, 0}},
    };
    // The origin stays at 0 as long as the sheet holds the drawing. Otherwise it moves just far
    // enough: a right edge at 80 + 200 = 280 needs 280 - 266.7 = 13.3, and a left edge at -4 needs
    // -4. Centre alignment does not come into play on a single sheet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetGrid grid = planSheetGrid(c.drawing, letter, GridAlign::Centre);
        EXPECT_EQ(grid.count(), 1);
        EXPECT_NEAR(grid.origin.x, c.origin.x, 1e-9);
        EXPECT_NEAR(grid.origin.y, c.origin.y, 1e-9);
        // A drawing exactly as large as the sheet counts as contained, so touching edges must
        // pass.
        EXPECT_TRUE(grid.sheetArea(0, 0).contains(c.drawing));
        EXPECT_TRUE(grid.joints().empty());
    }
}

TEST(SheetGrid, AWideDrawingIsCoveredBySheetsThatOverlap) {
    const SizeMm letter{266.7, 203.2};
    const RectMm drawing{-70.0, 150.0, 420.0, 40.0};
    for (GridAlign align : {GridAlign::Start, GridAlign::Centre}) {
        const SheetGrid grid = planSheetGrid(drawing, letter, align);
        ASSERT_EQ(grid.columns, 2);
        ASSERT_EQ(grid.rows, 1);
        EXPECT_TRUE(grid.coverage().contains(drawing));
        const RectMm a = grid.sheetArea(0, 0);
        const RectMm b = grid.sheetArea(0, 1);
        EXPECT_NEAR(a.right() - b.left, 15.0, 1e-9);
        // Two sheets cover 518.4 mm, which leaves 98.4 mm beyond the 420 mm drawing. Start puts
        // all of it on the right; Centre puts 49.2 mm on each side.
        const double spare = grid.coverage().width - drawing.width;
        EXPECT_NEAR(drawing.left - a.left, align == GridAlign::Start ? 0.0 : spare / 2, 1e-9);

        const auto joints = grid.joints();
        ASSERT_EQ(joints.size(), 1u);
        const SheetJoint& j = joints[0];
        EXPECT_TRUE(j.besideNext);
        EXPECT_NEAR(j.overlap.width, 15.0, 1e-9);
        // At a quarter and three quarters of the joining edge, inside both sheets.
        EXPECT_NEAR(j.crosses[0].y, 0.25 * 203.2, 1e-9);
        EXPECT_NEAR(j.crosses[1].y, 0.75 * 203.2, 1e-9);
        // The 8 mm square around each cross lies on both sheets, so arms of up to 4 mm print whole
        // on each and the two prints can be laid over one another.
        for (const PointMm& c : j.crosses) {
            EXPECT_TRUE(a.contains({c.x - 4, c.y - 4, 8, 8}));
            EXPECT_TRUE(b.contains({c.x - 4, c.y - 4, 8, 8}));
        }
    }
}

// A plate map is larger than a sheet both ways: rows and columns, every joint with its crosses.
TEST(SheetGrid, ADrawingLargerBothWaysTakesRowsAndColumns) {
    const SizeMm a4{284.3, 197.3};
    const SheetGrid grid = planSheetGrid({0, 0, 450, 800}, a4, GridAlign::Centre);
    // Two columns cover 2 * 284.3 - 15 = 553.6 mm, enough for 450. Four rows would cover 4 * 197.3
    // - 3 * 15 = 744.2 mm, short of 800; five cover 926.5.
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.rows, 5);
    EXPECT_TRUE(grid.coverage().contains({0, 0, 450, 800}));
    int beside = 0;
    int below = 0;
    for (const SheetJoint& j : grid.joints()) {
        // A joint is named by its left or upper sheet. The other sheet is the next column when
        // besideNext is set and the next row when it is not.
        const RectMm a = grid.sheetArea(j.row, j.column);
        const RectMm b = j.besideNext ? grid.sheetArea(j.row, j.column + 1)
                                      : grid.sheetArea(j.row + 1, j.column);
        EXPECT_TRUE(a.contains(j.overlap) && b.contains(j.overlap));
        EXPECT_NEAR(j.besideNext ? j.overlap.width : j.overlap.height, 15.0, 1e-9);
        ++(j.besideNext ? beside : below);
    }
    EXPECT_EQ(beside, 5);     // one per row of sheets
    EXPECT_EQ(below, 4 * 2);  // one per column between each two rows
}

}  // namespace
}  // namespace quorvel
