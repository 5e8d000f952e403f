// The cross-arch Draw command on a recorded picture: order of the steps and every row's geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/crossarch/worked_example.h"
#include "crossarch/cross_arch_commands.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;

// Runs drawCrossArches against a picture that records its calls, then checks the recorded lines,
// texts and settings against geometry worked out in the tests. A test sets the mode or a cell,
// draws, splits the recording into rows and uses the short tick lines as landmarks between edge
// zones and arch. The fixture's document and picture keep their state between draws, so tests that
// loop over cases clear the recording, use a new surface or build a new document. Coordinates are
// millimetres with y growing downward, so a height is subtracted from its baseline.
constexpr double kSW = 240.0;
constexpr double kSH = 180.0;

class CrossArchDrawing : public ::testing::Test {
  protected:
    CrossArchDrawing() { test::loadWorkedExample(doc); }

    // Counts the command's calls to its event callback in eventPasses. Calls recorded by earlier
    // drawings are not dropped here, so the caller must clear them or remember where the new
    // drawing begins.
    CommandOutcome draw(CrossArchMode mode) {
        doc.setCrossArchMode(mode);
        return drawCrossArches(doc, picture, dialogs, [this] { ++eventPasses; });
    }
    test::Recording& rec() { return picture.recording(); }
    // Divides the height into n + 1 equal bands with row 0 lowest. Five rows on 180 mm stand at
    // 150, 120, 90, 60 and 30; with six, row 0 moves to about 154.3. The row count is read at the
    // call, so add rows before asking.
    double baseline(int i) const {
        const int n = doc.rowCount();
        return (n - i) * kSH / (n + 1);
    }

    ArchingDocument doc;
    test::RecordingSurface picture{kSW, kSH};
    test::ScriptedDialogs dialogs;
    int eventPasses = 0;
};

TEST_F(CrossArchDrawing, CommandClearsResetsThePenAndYieldsOnceBeforeDrawing) {
    std::size_t callsAtEvents = 0;
    picture.setCurrentX(50);
    picture.setCurrentY(60);
    doc.setClearOnRedraw(true);
    // This drawing has its own callback, to catch how many calls were recorded at the moment of
    // yielding: one means the Clear and nothing else. It also leaves eventPasses at 0 for the
    // draw() below.
    drawCrossArches(doc, picture, dialogs, [&] { callsAtEvents = rec().calls.size(); });
    ASSERT_FALSE(rec().calls.empty());
    EXPECT_EQ(rec().calls.front().op, RecordedCall::Op::Clear);
    EXPECT_EQ(callsAtEvents, 1u);

    // Unticked, the second drawing lands on the first one.
    doc.setClearOnRedraw(false);
    // The first drawing's Clear is still in the recording, so the search has to start from this
    // index.
    const std::size_t before = rec().calls.size();
    EXPECT_EQ(draw(CrossArchMode::Full), CommandOutcome::Completed);
    EXPECT_EQ(eventPasses, 1);
    const auto second = std::find_if(rec().calls.begin() + before, rec().calls.end(),
                                     [](const auto& c) { return c.op == RecordedCall::Op::Clear; });
    EXPECT_EQ(second, rec().calls.end());
    EXPECT_EQ(rec().texts().size(), 2u * (1 + 2 * 5));
}

TEST_F(CrossArchDrawing, TitleIsCentredOneMillimetreFromTheTop) {
    for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
        test::RecordingSurface fresh(kSW, kSH);
        doc.setCrossArchMode(mode);
        drawCrossArches(doc, fresh, dialogs, {});
        const RecordedCall title = fresh.recording().texts().front();
        EXPECT_EQ(title.text, "Sample");
        EXPECT_NEAR(title.x1, kSW / 2 - 6 * test::RecordingSurface::charWidth(8.25) / 2, 1e-5);
        EXPECT_DOUBLE_EQ(title.y1, 1.0);
        EXPECT_EQ(fresh.recording().settings<ScaleMode>(),
                  std::vector<ScaleMode>{ScaleMode::Millimetres});
    }
}

// Sizes of one row in unscaled millimetres: the distance between the feet, the length of the edge
// zone outside a foot, the height that zone reaches at the rim, and the arch's height over the
// baseline. The strings are the two labels expected beside it.
struct FullRowExpectation {
    double width;
    double edge;
    double rise;
    double archRise;
    const char* name;
    const char* shapeLabel;
};

// Checks one row of a full drawing, whose lines must come in a fixed order: left edge zone outward
// from the foot, foot tick, arch up, apex tick, arch down, foot tick, right edge zone. The +1 and
// +2 offsets below count from those ticks. It returns void because ASSERT_ macros need that; a
// failed one ends this row and the caller goes on with the next.
void checkFullRow(const std::vector<RecordedCall>& lines, const std::vector<RecordedCall>& texts,
                  double m, double y0, const FullRowExpectation& row, const CrossArchRow& design) {
    SCOPED_TRACE(row.name);
    const double xL = kSW / 2 - m * row.width / 2;
    const double xR = xL + m * row.width;
    const auto ticks = test::tickIndices(lines);
    // The three ticks also give the number of arch lines: those between the foot ticks less the
    // apex tick, hence the - 2 below. A turn of 2 pi holds about 628.3 steps of 0.01, which fits
    // the 629.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(lines[ticks[0]].x1, xL, 1e-4);
    EXPECT_NEAR(test::tickCentreY(lines[ticks[0]]), y0, 1e-4);
    // One vertex every hundredth of the turn from foot to foot, each on the designed arch.
    EXPECT_EQ(ticks[2] - ticks[0] - 2, 629u);
    EXPECT_LT(test::farthestFromDesign(lines, ticks[0] + 1, ticks[2], {xL, y0, m},
                                       test::designedHeight(design)),
              1e-3);
    // The arch starts on the foot; the apex tick stands on the vertex just before the crown.
    EXPECT_NEAR(lines[ticks[0] + 1].x1, xL, 1e-4);
    EXPECT_NEAR(lines[ticks[0] + 1].y1, y0, 1e-4);
    // The tick sits on a sampled vertex, so it equals the previous line's end exactly, while the
    // crown lies less than 1 mm of design further right. The line after the tick reaches the full
    // arch height.
    EXPECT_DOUBLE_EQ(lines[ticks[1]].x1, lines[ticks[1] - 1].x2);
    EXPECT_DOUBLE_EQ(test::tickCentreY(lines[ticks[1]]), lines[ticks[1] - 1].y2);
    EXPECT_LT(lines[ticks[1]].x1, kSW / 2);
    EXPECT_GT(lines[ticks[1]].x1, kSW / 2 - m * 1.0);
    EXPECT_NEAR(lines[ticks[1] + 1].y2, y0 - m * row.archRise, 1e-3);
    // Right foot tick on the last arch vertex, a fraction of a millimetre short of the foot,
    // then the edge zone from the true foot.
    EXPECT_DOUBLE_EQ(lines[ticks[2]].x1, lines[ticks[2] - 1].x2);
    EXPECT_LT(lines[ticks[2]].x1, xR);
    EXPECT_GT(lines[ticks[2]].x1, xR - m * 0.2);
    EXPECT_NEAR(test::tickCentreY(lines[ticks[2]]), y0, 1e-4);
    // This line closes the small gap from the last vertex to the true foot, so the right edge zone
    // is measured from xR.
    EXPECT_NEAR(lines[ticks[2] + 1].x2, xR, 1e-3);
    EXPECT_NEAR(lines[ticks[2] + 1].y2, y0, 1e-4);
    // Each zone and each side of the arch is one polyline; the pen comes back from each tick.
    EXPECT_EQ(test::polylineBreak(lines, 1, ticks[0]), ticks[0]);
    // polylineBreak is expected to return its end index when the lines join up. The range starts
    // at +2 because the line at +1 follows a tick, and its start is checked separately.
    EXPECT_EQ(test::polylineBreak(lines, ticks[0] + 2, ticks[1]), ticks[1]);
    EXPECT_DOUBLE_EQ(lines[ticks[1] + 1].y1, lines[ticks[1] - 1].y2);
    EXPECT_EQ(test::polylineBreak(lines, ticks[1] + 2, ticks[2]), ticks[2]);
    EXPECT_NEAR(lines[ticks[2] + 1].y1, y0, 1e-4);
    EXPECT_EQ(test::polylineBreak(lines, ticks[2] + 2, lines.size()), lines.size());
    // Both edge zones end at the rim, within one 0.02 mm step.
    EXPECT_NEAR(lines.front().x2, xL, 1e-4);
    // Edge samples step by 0.02 mm of design, so the last may stop just short of the rim. For row
    // 0 the rim is at 30 - 7.02 = 22.98 and the allowance about 0.018.
    EXPECT_NEAR(lines[ticks[0] - 1].x2, xL - m * row.edge, m * 0.02);
    EXPECT_NEAR(lines[ticks[0] - 1].y2, y0 - m * row.rise, m * row.rise * 0.01);
    EXPECT_NEAR(lines.back().x2, xR + m * row.edge, m * 0.02);
    EXPECT_NEAR(lines.back().y2, y0 - m * row.rise, m * row.rise * 0.01);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, row.name);
    EXPECT_NEAR(texts[0].x1, xR - 8, 1e-4);
    EXPECT_NEAR(texts[0].y1, y0 - 10, 1e-4);
    EXPECT_EQ(texts[1].text, row.shapeLabel);
    EXPECT_NEAR(texts[1].x1, xR - 8, 1e-4);
    EXPECT_NEAR(texts[1].y1, y0 - 7, 1e-4);
}

// In document order, lowest row first. Five-row passes stop before the last entry, which matches
// the row added by addTopExtraRow.
const FullRowExpectation kWorkedRows[] = {
    {205, 8, 1.5, 12.5, "Lower bout", "Shape factor = 1"},
    {170, 8, 1.5, 11, "Lower Corner", "Shape factor = 1"},
    {110, 7, 1.2, 9.5, "C-bout", "Shape factor = 1.2"},
    {155, 8, 1.5, 10.5, "Upper Corner", "Shape factor = 1"},
    {165, 8, 1.5, 10, "Upper bout", "Shape factor = 1"},
    {140, 8, 1.5, 10, "Extra Arch", "Shape factor = 1"},
};

TEST_F(CrossArchDrawing, FullArchesRowByRow) {
    // Five rows must come first, since the extra row stays in the fixture's document. The shared
    // recording is cleared in each pass, or the counts would include the previous drawing.
    for (bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "six rows" : "five rows");
        if (extra) {
            test::addTopExtraRow(doc);
        }
        rec().calls.clear();
        ASSERT_EQ(draw(CrossArchMode::Full), CommandOutcome::Completed);
        EXPECT_EQ(rec().settings<Pen>(), std::vector<Pen>{Pen::dots(2)});
        const int n = doc.rowCount();
        const auto rows = test::linesByRow(rec());
        const auto texts = test::labels(rec());
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(texts.size(), 2u * n);
        // Row 0's width sets the scale for all rows: 0.75 * 240 / 205 is about 0.878, so its 205
        // mm become 180.
        const double m = 0.75 * kSW / 205;
        for (int i = 0; i < n; ++i) {
            checkFullRow(rows[i], {texts[2 * i], texts[2 * i + 1]}, m, baseline(i), kWorkedRows[i],
                         doc.row(i));
        }
        // Row 0 spans the middle three quarters of the picture.
        EXPECT_NEAR(rows[0][test::tickIndices(rows[0]).at(0)].x1, kSW / 8, 1e-4);
        EXPECT_NEAR(texts[0].x1 + 8, 7 * kSW / 8, 1e-4);
        const auto& top = rows[n - 1];
        EXPECT_NEAR(test::tickCentreY(top[test::tickIndices(top).at(0)]), kSH / (n + 1), 1e-4);
    }
}

TEST_F(CrossArchDrawing, HalfArchesStandOnTheLeftLineAtTwiceTheScale) {
    for (bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "six rows" : "five rows");
        if (extra) {
            test::addTopExtraRow(doc);
        }
        rec().calls.clear();
        ASSERT_EQ(draw(CrossArchMode::Half), CommandOutcome::Completed);
        const int n = doc.rowCount();
        // A half drawing sets the pen once per row, where a full one sets it once altogether.
        EXPECT_EQ(rec().settings<Pen>(), std::vector<Pen>(n, Pen::dots(2)));
        const auto rows = test::linesByRow(rec(), false);
        const auto texts = test::labels(rec());
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
        // About 1.756. Row 0's half width of 102.5 mm becomes 180, so its foot stands at 182, and
        // with five rows its crown at 150 - 21.95 = 128.05.
        const double m = 1.5 * kSW / 205;
        for (int i = 0; i < n; ++i) {
            const FullRowExpectation& row = kWorkedRows[i];
            SCOPED_TRACE(row.name);
            const auto& lines = rows[i];
            const double y0 = baseline(i);
            const auto ticks = test::tickIndices(lines);
            ASSERT_EQ(ticks.size(), 1u);
            // From the crown on the left line down the right half, each vertex on the design,
            // the foot tick on the last a fraction of a millimetre short of the foot.
            EXPECT_DOUBLE_EQ(lines[0].x1, 2.0);
            EXPECT_NEAR(lines[0].y1, y0 - m * row.archRise, 1e-4);
            const double foot = 2 + m * row.width / 2;
            // The design height is measured from the left foot, which a half arch does not draw.
            // The frame is therefore anchored at a left foot off the picture, 2 - 180 = -178 for
            // row 0, and the drawn vertices fall in its right half.
            EXPECT_LT(test::farthestFromDesign(lines, 0, ticks[0], {2 - m * row.width / 2, y0, m},
                                               test::designedHeight(doc.row(i))),
                      1e-3);
            const double cx = lines[ticks[0]].x1;
            EXPECT_DOUBLE_EQ(cx, lines[ticks[0] - 1].x2);
            EXPECT_LT(cx, foot);
            EXPECT_GT(cx, foot - m * 0.2);
            EXPECT_NEAR(test::tickCentreY(lines[ticks[0]]), y0, 1e-4);
            EXPECT_EQ(texts[2 * i].text, row.name);
            EXPECT_EQ(texts[2 * i + 1].text, row.shapeLabel);
            EXPECT_DOUBLE_EQ(texts[2 * i].x1, cx);
            EXPECT_NEAR(texts[2 * i].y1, y0 - 10, 1e-4);
            EXPECT_DOUBLE_EQ(texts[2 * i + 1].x1, cx);
            EXPECT_NEAR(texts[2 * i + 1].y1, y0 - 7, 1e-4);
            // The edge zone from the foot out to the rim, then the baseline from the apex
            // line to one step past the last edge sample.
            EXPECT_EQ(test::polylineBreak(lines, 1, ticks[0]), ticks[0]);
            EXPECT_DOUBLE_EQ(lines[ticks[0] + 1].x1, cx);
            EXPECT_NEAR(lines[ticks[0] + 1].y1, y0, 1e-4);
            // The last line is left out because the baseline starts afresh at x = 2 and would
            // count as a break.
            EXPECT_EQ(test::polylineBreak(lines, ticks[0] + 2, lines.size() - 1), lines.size() - 1);
            const RecordedCall& rim = lines[lines.size() - 2];
            EXPECT_NEAR(rim.x2, 2 + m * (row.width / 2 + row.edge), m * 0.02);
            EXPECT_NEAR(rim.y2, y0 - m * row.rise, m * row.rise * 0.01);
            const RecordedCall& base = lines.back();
            EXPECT_DOUBLE_EQ(base.x1, 2.0);
            EXPECT_NEAR(base.y1, y0, 1e-4);
            EXPECT_NEAR(base.y2, y0, 1e-4);
            EXPECT_GT(base.x2, rim.x2);
            EXPECT_LT(base.x2, rim.x2 + m * 0.0201);
        }
    }
}

TEST_F(CrossArchDrawing, AShapeFactorOfZeroDrawsTheCosineArch) {
    doc.setRowText(2, Column::ShapeFactor, "0");
    ASSERT_EQ(draw(CrossArchMode::Full), CommandOutcome::Completed);
    const auto lines = test::linesByRow(rec()).at(2);
    const auto ticks = test::tickIndices(lines);
    ASSERT_EQ(ticks.size(), 3u);
    // The C-bout: 110 mm between the feet, 9.5 mm high.
    const double m = 0.75 * kSW / 205;
    // Height at x from the left foot: 0 at x = 0, 9.5 at x = 55 and 0 again at 110.
    const auto cosine = [](double x) {
        return 9.5 / 2 * (1 - std::cos(2 * std::numbers::pi * x / 110));
    };
    EXPECT_LT(test::farthestFromDesign(lines, ticks[0] + 1, ticks[2],
                                       {kSW / 2 - m * 110 / 2, baseline(2), m}, cosine),
              1e-3);
}

TEST_F(CrossArchDrawing, EmptyFieldStopsAfterTheTitle) {
    struct Case {
        CrossArchMode mode;
        Column column;
        const char* message;  // nullptr: draws
    };
    // An empty edge length stops a full drawing but not a half one, so that column appears in both
    // modes.
    const Case cases[] = {
        {CrossArchMode::Full, Column::ArchHeight,
         "You must enter a value for the Height of Curve 2"},
        {CrossArchMode::Half, Column::ArchWidth, "You must enter a value for the Width of Curve 2"},
        {CrossArchMode::Full, Column::EdgeLength, "You must enter the edge length for curve 2"},
        {CrossArchMode::Half, Column::EdgeLength, nullptr},
    };
    for (const Case& c : cases) {
        ArchingDocument d;
        test::loadWorkedExample(d);
        d.setRowText(2, c.column, "");
        d.setCrossArchMode(c.mode);
        test::RecordingSurface s(kSW, kSH);
        test::ScriptedDialogs dl;
        const CommandOutcome outcome = drawCrossArches(d, s, dl, {});
        if (c.message == nullptr) {
            EXPECT_EQ(outcome, CommandOutcome::Completed);
            EXPECT_TRUE(dl.messages.empty());
            // The empty edge length collapses to one sample at the foot.
            const auto rows = test::linesByRow(s.recording(), false);
            ASSERT_EQ(rows.size(), 5u);
            // 315 arch lines for the half turn, the foot tick, one edge line and the baseline. The
            // branch must leave with continue, because the checks below build a std::string from
            // the message and it is null here.
            EXPECT_EQ(rows[2].size(), 315u + 1 + 1 + 1);
            continue;
        }
        EXPECT_EQ(outcome, CommandOutcome::Stopped);
        EXPECT_EQ(dl.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(dl.messages[0].title, kProgramTitle);
        ASSERT_EQ(s.recording().texts().size(), 1u);
        EXPECT_EQ(s.recording().texts()[0].text, "Sample");
        EXPECT_TRUE(s.recording().lines().empty());
    }
}

// A lower-bout width reading as 0 once divided the picture width by zero.
TEST_F(CrossArchDrawing, ZeroWidthOfTheFirstRowIsReportedNotDivided) {
    // Row 0's width is the divisor of the scale. A plain zero, a text without a number, and a
    // number that is not zero as a double must all end in the same report.
    for (const char* width : {"0", "abc", "1e-50"}) {
        for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
            ArchingDocument d;
            test::loadWorkedExample(d);
            d.setRowText(0, Column::ArchWidth, width);
            d.setCrossArchMode(mode);
            test::RecordingSurface s(kSW, kSH);
            test::ScriptedDialogs dl;
            EXPECT_EQ(drawCrossArches(d, s, dl, {}), CommandOutcome::Stopped) << width;
            EXPECT_EQ(dl.messageTexts(),
                      std::vector<std::string>{"The Width of Curve 0 must not be 0"});
            EXPECT_TRUE(s.recording().lines().empty());
            EXPECT_EQ(s.recording().texts().size(), 1u);
        }
    }
}

}  // namespace
}  // namespace quorvel
