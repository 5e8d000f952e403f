// One sheet of a tiled drawing: what reaches the sheet, where, and what is cut off.
#include <gtest/gtest.h>

#include "paper/measuring_surface.h"
#include "paper/sheet_marks.h"
#include "paper/sheet_window.h"
#include "support/recording_surface.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::RecordingSurface;

constexpr SizeMm kSheet{100.0, 50.0};

SheetGrid twoSheets() {
    return planSheetGrid({0, 0, 180, 50}, kSheet, GridAlign::Start);
}

TEST(SheetWindow, LinesAreMovedOntoTheSheetAndCutAtItsEdges) {
    const SheetGrid grid = twoSheets();
    ASSERT_EQ(grid.columns, 2);
    RecordingSurface sheet(kSheet.width, kSheet.height);
    SheetWindow second(sheet, grid, 0, 1, {180, 50});
    EXPECT_DOUBLE_EQ(second.scaleWidth(), 180.0);
    second.line(70, 10, 110, 30);  // crosses the second sheet's left edge at x = 85
    second.line(10, 10, 50, 10);   // on the first sheet only
    second.lineTo(60, 20);
    const auto lines = sheet.recording().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 0.0, 1e-9);
    EXPECT_NEAR(lines[0].y1, 17.5, 1e-9);
    EXPECT_NEAR(lines[0].x2, 25.0, 1e-9);
    EXPECT_NEAR(lines[0].y2, 30.0, 1e-9);
    // The routine's pen follows the drawing, not the sheet.
    EXPECT_DOUBLE_EQ(second.currentX(), 60.0);
}

TEST(SheetWindow, ATextGoesWhereItFitsWhole) {
    const SheetGrid grid = twoSheets();
    // 10 points: 2 mm a character.
    const struct {
        const char* name;
        double x;
        const char* text;
        bool onFirst;
        bool onSecond;
        double secondX;
    } cases[] = {
        {"first only", 10, "abcde", true, false, 0},
        // Regression: a text in an overlap went on both sheets and stood twice once they were
        // trimmed and laid; it goes on the sheet that shows it, on both only across the trim.
        {"in the overlap, across its middle", 87, "abc", true, true, 2},
        {"in the overlap, before its middle", 86, "ab", true, false, 0},
        {"in the overlap, after its middle", 94, "ab", false, true, 9},
        {"across the join, mostly second", 84, "abcdefghijk", false, true, 0},
        {"across the join, mostly first", 75, "abcdefghijklmno", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface a(kSheet.width, kSheet.height);
        RecordingSurface b(kSheet.width, kSheet.height);
        for (RecordingSurface* s : {&a, &b}) {
            s->setFontSize(FontSize{10});
            SheetWindow w(*s, grid, 0, s == &a ? 0 : 1, {180, 50});
            w.setCurrentX(c.x);
            w.setCurrentY(20);
            w.print(c.text);
        }
        EXPECT_EQ(a.recording().texts().size(), c.onFirst ? 1u : 0u);
        const auto onB = b.recording().texts();
        ASSERT_EQ(onB.size(), c.onSecond ? 1u : 0u);
        if (c.onSecond) {
            EXPECT_NEAR(onB[0].x1, c.secondX, 1e-9);
            EXPECT_GE(onB[0].x1, 0.0);
            EXPECT_LE(onB[0].x1 + 0.2 * 10 * std::string(c.text).size(), kSheet.width + 1e-9);
        }
    }
}

// The crosses fall on both sheets at one place of the drawing; only the sheet that goes on top
// carries the trim line, dashed through the crosses from edge to edge.
TEST(SheetMarks, CrossesFallOnBothSheetsAndTheTrimLineOnTheTopSheetAlone) {
    const SheetGrid grid = planSheetGrid({0, 0, 180, 50}, kSheet, GridAlign::Start);
    const std::vector<SheetJoint> joints = grid.joints();
    ASSERT_EQ(joints.size(), 1u);
    std::vector<std::vector<RecordedCall>> lines;
    for (int c = 0; c < 2; ++c) {
        RecordingSurface sheet(kSheet.width, kSheet.height);
        SheetWindow w(sheet, grid, 0, c, {180, 50});
        drawJointMarks(w, joints);
        EXPECT_TRUE(sheet.recording().texts().empty());
        drawTrimLines(w, grid, joints, 0, c);
        lines.push_back(sheet.recording().lines());
    }
    ASSERT_EQ(lines[0].size(), 4u);  // two crosses of two strokes, no trim line
    ASSERT_GT(lines[1].size(), 4u);
    const double step = grid.sheetArea(0, 1).left - grid.sheetArea(0, 0).left;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(lines[0][i].x1 - step, lines[1][i].x1, 1e-9);
        EXPECT_NEAR(lines[0][i].y1, lines[1][i].y1, 1e-9);
    }
    // The dashes stand on the crosses' vertical strokes and run the sheet's height.
    const double trim = joints[0].trim - step;
    EXPECT_NEAR(trim, grid.overlap / 2, 1e-9);
    double top = kSheet.height;
    double bottom = 0;
    for (std::size_t i = 4; i < lines[1].size(); ++i) {
        const RecordedCall& l = lines[1][i];
        if (l.x1 == l.x2 && std::abs(l.x1 - trim) < 1e-9) {
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
    }
    EXPECT_NEAR(top, 0.0, 1e-9);
    EXPECT_NEAR(bottom, kSheet.height, 1e-9);
}

// A trim line moves off a tick standing in the middle of its overlap, as little as it can.
TEST(SheetMarks, ATrimLineKeepsClearOfTheTicksItIsGiven) {
    const SheetGrid grid = planSheetGrid({0, 0, 180, 50}, kSheet, GridAlign::Start);
    const double middle = grid.joints()[0].trim;
    const std::vector<SheetJoint> moved = grid.joints({RectMm{middle - 0.2, 10, 0, 4}});
    EXPECT_NEAR(moved[0].trim - middle, 1.0, 1e-9);
    EXPECT_NEAR(moved[0].crosses[0].x, moved[0].trim, 1e-9);
}

// One numbering: each tile names itself and the sheets that join it by the document's numbers.
TEST(SheetMarks, TileLabelsUseTheDocumentsSheetNumbers) {
    const SheetGrid across = planSheetGrid({0, 0, 180, 50}, kSheet, GridAlign::Start);
    EXPECT_EQ(tileLabel("Lower bout", across, 0, 0, 2, 10),
              "Lower bout: sheet 2 of 10; sheet 3 joins on the right");
    EXPECT_EQ(tileLabel("Lower bout", across, 0, 1, 2, 10),
              "Lower bout: sheet 3 of 10; sheet 2 joins on the left");
    const SheetGrid both = planSheetGrid({0, 0, 180, 80}, kSheet, GridAlign::Start);
    ASSERT_EQ(both.rows, 2);
    ASSERT_EQ(both.columns, 2);
    EXPECT_EQ(tileLabel("Plate map", both, 1, 1, 1, 5),
              "Plate map: sheet 4 of 5; sheet 3 joins on the left, sheet 2 joins above");
    EXPECT_EQ(tileLabel("Plate map", both, 0, 0, 1, 5),
              "Plate map: sheet 1 of 5; sheet 2 joins on the right, sheet 3 joins below");
}

// The label goes where the sheet has room, clear of what it holds, in the sheet's own part.
TEST(SheetMarks, ATileLabelStandsClearOfTheSheetsDrawing) {
    const SheetGrid grid = planSheetGrid({0, 0, 180, 50}, kSheet, GridAlign::Start);
    RecordingSurface sheet(kSheet.width, kSheet.height);
    const RectMm own = ownPart(grid, 0, 1);
    EXPECT_NEAR(own.left, grid.overlap, 1e-9);
    const std::vector<RectMm> drawn = {{0, 0, kSheet.width, 12}, {20, 12, 40, 3}};
    const RectMm box = printTileLabel(sheet, "Lower bout: sheet 3 of 10", own, 2.0, drawn);
    EXPECT_TRUE(own.contains(box));
    for (const RectMm& d : drawn) {
        EXPECT_FALSE(d.intersects(box));
    }
    ASSERT_EQ(sheet.recording().texts().size(), 1u);
}

TEST(MeasuringSurface, KeepsTheBoxOfLinesAndTexts) {
    RecordingSurface metrics(100, 100);
    MeasuringSurface m(metrics, {100, 100});
    EXPECT_FALSE(m.bounds().has_value());
    m.line(10, 20, 30, 5);
    m.setFontSize(FontSize{10});
    m.setCurrentX(25);
    m.setCurrentY(30);
    m.print("abcd");  // 8 mm wide
    const RectMm b = m.bounds().value();
    EXPECT_DOUBLE_EQ(b.left, 10);
    EXPECT_DOUBLE_EQ(b.top, 5);
    EXPECT_DOUBLE_EQ(b.right(), 33);
    EXPECT_NEAR(b.bottom(), 30 + RecordingSurface::lineHeightFor(10), 1e-9);
    EXPECT_TRUE(metrics.recording().calls.empty());
}

}  // namespace
}  // namespace quorvel
