// The cross-arch Print command on a recorded printer: set-up, full-size geometry, labels, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/crossarch/worked_example.h"
#include "crossarch/cross_arch_commands.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;

// Runs printCrossArches against a scripted printer and checks the page it records: the settings
// before the title, the line geometry, the label texts and the way the job ends. The fixture's
// print() sets the mode, runs the command, keeps its outcome and returns the latest printer's
// recording, which is then split into rows and located by tick marks. Tests that end before a
// printer is handed out call the command directly. Lengths are millimetres and y grows downward
// from the top of the page.
constexpr double kSW = 266.7;
constexpr double kSH = 203.2;

class CrossArchPrinting : public ::testing::Test {
  protected:
    CrossArchPrinting() {
        test::loadWorkedExample(doc);
        test::withoutCheckBars(doc);
        // The set-up test expects this width back as Pen::dots(3), set once for the whole job in
        // both modes.
        doc.setPrinterLineWidth(3);
    }

    // Prints and hands back the page's recording.
    const test::Recording& print(CrossArchMode mode) {
        doc.setCrossArchMode(mode);
        // Kept in the fixture because the return value is the recording. It starts as Stopped, so
        // a check for Completed cannot pass before a print has run.
        outcome = printCrossArches(doc, dialogs);
        EXPECT_NE(dialogs.lastPrinter, nullptr);
        return *dialogs.lastPrinter;
    }
    // Row 0 stands 2 mm above the bottom edge and the others follow upward at equal steps. Five
    // rows give 201.2, 160.56, 119.92, 79.28 and 38.64; with six the step shrinks from 40.64 to
    // about 33.87.
    double baseline(int i) const { return kSH - 2 - i * kSH / doc.rowCount(); }

    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    CommandOutcome outcome = CommandOutcome::Stopped;
};

// Collects the settings in the order they were made, up to the first text. Comparing the whole
// list checks order as well as values, and the label font, set after the title, stays out of it.
std::vector<Setting> settingsBeforeTitle(const test::Recording& rec) {
    std::vector<Setting> out;
    for (const RecordedCall& c : rec.calls) {
        if (c.op == RecordedCall::Op::Text) {
            break;
        }
        if (c.op == RecordedCall::Op::Setting) {
            out.push_back(c.setting);
        }
    }
    return out;
}

TEST_F(CrossArchPrinting, SetsUpOneLandscapeMonochromePage) {
    using Settings = std::vector<Setting>;
    const struct {
        CrossArchMode mode;
        Settings setUp;
        double titleY;
    } cases[] = {
        {CrossArchMode::Full,
         {Orientation::Landscape, ScaleMode::Millimetres, ColourMode::Monochrome, Colour::black(),
          Pen::dots(3), FontSize{10}},
         1.0},
        // Half arches keep the new document's colours and pen height.
        {CrossArchMode::Half,
         {Orientation::Landscape, ScaleMode::Millimetres, Pen::dots(3), FontSize{10}},
         0.0},
    };
    for (const auto& c : cases) {
        const test::Recording& rec = print(c.mode);
        EXPECT_EQ(outcome, CommandOutcome::Completed);
        EXPECT_EQ(settingsBeforeTitle(rec), c.setUp);
        const auto texts = rec.texts();
        // One title plus six labels for each of the five rows, 31 texts.
        ASSERT_EQ(texts.size(), 1u + 6 * 5);
        EXPECT_EQ(texts[0].text, "Sample");
        EXPECT_EQ(texts[0].points, 10);
        EXPECT_NEAR(texts[0].x1, kSW / 2 - 6 * test::RecordingSurface::charWidth(10) / 2, 1e-4);
        EXPECT_DOUBLE_EQ(texts[0].y1, c.titleY);
        for (std::size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].points, 7.8) << texts[i].text;
        }
        // Over the whole job the font changes once, from the title's 10 points to 7.8 for the
        // labels. Setting it again for each row would lengthen this list and fail.
        EXPECT_EQ(rec.settings<FontSize>(), (std::vector<FontSize>{{10}, {7.8}}));
        EXPECT_EQ(rec.settings<Pen>(), std::vector<Pen>{Pen::dots(3)});
        ASSERT_FALSE(rec.calls.empty());
        EXPECT_EQ(rec.calls.back().op, RecordedCall::Op::EndDoc);
        // The job must be closed exactly once. Counting both kinds of ending also catches an abort
        // recorded before the final EndDoc.
        EXPECT_EQ(std::count_if(rec.calls.begin(), rec.calls.end(),
                                [](const auto& call) {
                                    return call.op == RecordedCall::Op::EndDoc ||
                                           call.op == RecordedCall::Op::AbortDoc;
                                }),
                  1);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(CrossArchPrinting, FullArchesAtFullSizeWithTheirLabels) {
    // Five rows first, because the added row stays in doc for the second pass.
    for (bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "six rows" : "five rows");
        if (extra) {
            test::addTopExtraRow(doc);
        }
        const test::Recording& rec = print(CrossArchMode::Full);
        const int n = doc.rowCount();
        const auto rows = test::linesByRow(rec);
        const auto texts = test::labels(rec);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(texts.size(), 6u * n);
        for (int i = 0; i < n; ++i) {
            const auto ticks = test::tickIndices(rows[i]);
            ASSERT_EQ(ticks.size(), 3u);
            EXPECT_NEAR(test::tickCentreY(rows[i][ticks[0]]), baseline(i), 1e-4) << i;
            // At full size, one vertex every hundredth of the turn, each on the designed arch.
            EXPECT_EQ(ticks[2] - ticks[0] - 2, 629u) << i;
            // The recorded left foot is the origin of the design's frame, and the scale is 1.0
            // because a millimetre of design is a millimetre on paper.
            const double footX = rows[i][ticks[0]].x1;
            EXPECT_LT(
                test::farthestFromDesign(rows[i], ticks[0] + 1, ticks[2], {footX, baseline(i), 1.0},
                                         test::designedHeight(doc.row(i))),
                1e-3)
                << i;
        }
        // Ranges start two past a tick: the pen has to come back from the tick first, so the line
        // at +1 is checked by its starting height instead.
        for (int i = 0; i < n; ++i) {
            const auto& lines = rows[i];
            const auto ticks = test::tickIndices(lines);
            EXPECT_EQ(test::polylineBreak(lines, 1, ticks[0]), ticks[0]);
            EXPECT_EQ(test::polylineBreak(lines, ticks[0] + 2, ticks[1]), ticks[1]);
            EXPECT_DOUBLE_EQ(lines[ticks[1] + 1].y1, lines[ticks[1] - 1].y2);
            EXPECT_EQ(test::polylineBreak(lines, ticks[1] + 2, ticks[2]), ticks[2]);
            EXPECT_DOUBLE_EQ(lines[ticks[2] + 1].y1, lines[ticks[2] - 1].y2);
            EXPECT_EQ(test::polylineBreak(lines, ticks[2] + 2, lines.size()), lines.size());
        }
        // Row 0, the lower bout: 205 mm between the feet, 12.5 mm high, 8 mm edges rising 1.5.
        const auto& lines = rows[0];
        const auto ticks = test::tickIndices(lines);
        const double y0 = kSH - 2;
        // 133.35 - 102.5 = 30.85, which puts the right foot at 235.85 and the right rim near
        // 243.85.
        const double x0 = kSW / 2 - 205.0 / 2;
        EXPECT_NEAR(lines[ticks[0]].x1, x0, 1e-4);
        EXPECT_NEAR(lines[ticks[0] - 1].x2, x0 - 8, 0.01);
        EXPECT_NEAR(lines[ticks[0] - 1].y2, y0 - 1.5, 0.01);
        EXPECT_NEAR(lines[ticks[1] + 1].y2, y0 - 12.5, 1e-4);
        EXPECT_NEAR(lines[ticks[2] + 1].x2, x0 + 205, 1e-4);
        EXPECT_NEAR(lines.back().x2, x0 + 205 + 8, 0.01);
        EXPECT_NEAR(lines.back().y2, y0 - 1.5, 0.01);
        // Labels start 6 mm left of where the right edge zone ended. Reading that end from the
        // recording allows a tolerance of 1e-4, although the zone itself may miss the rim by up to
        // 0.01.
        const double xl = lines.back().x2 - 6;
        // Each label with its distance above the baseline, 3 mm apart: the name goes to y = 178.2
        // and the shape factor to 193.2.
        const std::pair<const char*, double> expected[] = {
            {"Lower bout", 23},    {"Width = 205 (mm)", 20}, {"Height = 12.5 (mm)", 17},
            {"Edge = 8 (mm)", 14}, {"Rise = 1.5 (mm)", 11},  {"Shape Factor = 1", 8},
        };
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(texts[k].text, expected[k].first);
            EXPECT_NEAR(texts[k].x1, xl, 1e-4) << expected[k].first;
            EXPECT_NEAR(texts[k].y1, y0 - expected[k].second, 1e-4) << expected[k].first;
        }
        EXPECT_EQ(texts[6 * (n - 1)].text, extra ? "Extra Arch" : "Upper bout");
    }
}

// Paper shows the left half, from rim to crown, where the picture shows the right half. The lines
// run rim, edge zone down to the foot, foot tick, arch up to the crown, apex tick, baseline, so
// two ticks split a row.
TEST_F(CrossArchPrinting, HalfArchesFromTheRimAtTheLeftMargin) {
    const test::Recording& rec = print(CrossArchMode::Half);
    const auto rows = test::linesByRow(rec);
    const auto texts = test::labels(rec);
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& lines = rows[i];
        const double y0 = baseline(i);
        SCOPED_TRACE(i);
        // The rim: a vertical line at the margin from the baseline up to the edge height.
        EXPECT_DOUBLE_EQ(lines[0].x1, 0.0);
        EXPECT_DOUBLE_EQ(lines[0].x2, 0.0);
        EXPECT_NEAR(lines[0].y1, y0, 1e-4);
        const auto ticks = test::tickIndices(lines);
        ASSERT_EQ(ticks.size(), 2u);
        // The foot is taken from the recording because it stands where the edge sampling ended,
        // which can differ slightly from the typed edge length.
        const double xf = lines[ticks[0]].x1;
        EXPECT_DOUBLE_EQ(xf, lines[ticks[0] - 1].x2);
        EXPECT_NEAR(test::tickCentreY(lines[ticks[0]]), y0, 1e-4);
        EXPECT_EQ(test::polylineBreak(lines, 1, ticks[0]), ticks[0]);
        EXPECT_DOUBLE_EQ(lines[ticks[0] + 1].y1, lines[ticks[0] - 1].y2);
        EXPECT_EQ(test::polylineBreak(lines, ticks[0] + 2, ticks[1]), ticks[1]);
        // The left half from the foot to the crown on the design, the apex tick on its last
        // vertex, the baseline.
        EXPECT_LT(test::farthestFromDesign(lines, ticks[0] + 1, ticks[1], {xf, y0, 1.0},
                                           test::designedHeight(doc.row(i))),
                  1e-3);
        EXPECT_DOUBLE_EQ(lines[ticks[1]].x1, lines[ticks[1] - 1].x2);
        EXPECT_NEAR(test::tickCentreY(lines[ticks[1]]), lines[ticks[1] - 1].y2, 1e-4);
        // Just the baseline follows the apex tick, and it spans the whole page width whatever the
        // arch's size.
        EXPECT_EQ(ticks[1] + 2, lines.size());
        const RecordedCall& base = lines.back();
        EXPECT_EQ(std::vector<double>({base.x1, base.x2}), std::vector<double>({0.0, kSW}));
        EXPECT_NEAR(base.y1, y0, 1e-4);
        // Regression: the C-bout's rising curve ran through "Shape Factor = 1.2". Labels stand
        // at the foot, or right of the apex where the curve would cross them there.
        const double labelX = i == 2 ? lines[ticks[1]].x1 + 3.0 : xf;
        for (int k = 0; k < 6; ++k) {
            const RecordedCall& t = texts[6 * i + k];
            EXPECT_NEAR(t.x1, labelX, 1e-4);
            // The label's box is built from the recorded font size and the text length. The end
            // point of each arch line between foot and apex must stay outside it. The C-bout's
            // foot is near 7 and its apex near 62, so its labels start near 65, past the drawn
            // curve.
            const double right = t.x1 + test::RecordingSurface::charWidth(t.points) * t.text.size();
            const double bottom = t.y1 + test::RecordingSurface::lineHeightFor(t.points);
            for (std::size_t j = ticks[0] + 1; j < ticks[1]; ++j) {
                const RecordedCall& l = lines[j];
                EXPECT_FALSE(l.x2 >= t.x1 && l.x2 <= right && l.y2 >= t.y1 && l.y2 <= bottom)
                    << t.text;
            }
        }
    }
    // Row 0: foot 8 mm in from the rim, apex half the width further and 12.5 mm up.
    const auto& lines = rows[0];
    const auto ticks = test::tickIndices(lines);
    EXPECT_NEAR(lines[0].y2, kSH - 2 - 1.5, 0.01);
    EXPECT_NEAR(lines[ticks[0]].x1, 8, 0.01);
    // About 8 + 102.5 = 110.5. The tick stands on the last sampled vertex, less than 0.5 mm before
    // this point, yet the curve is so flat there that its height already agrees with 188.7 to a
    // thousandth.
    const double crown = lines[ticks[0]].x1 + 205.0 / 2;
    EXPECT_LT(lines[ticks[1]].x1, crown);
    EXPECT_GT(lines[ticks[1]].x1, crown - 0.5);
    EXPECT_NEAR(test::tickCentreY(lines[ticks[1]]), kSH - 2 - 12.5, 1e-3);
    const char* expected[] = {"Lower bout",    "Width = 205 (mm)", "Height = 12.5 (mm)",
                              "Edge = 8 (mm)", "Rise = 1.5 (mm)",  "Shape Factor = 1"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(texts[k].text, expected[k]);
    }
}

// Full arches copy the edge and shape texts as typed, while half arches print the number in use,
// which is 0.001 for an empty or zero edge length. Width and height are numbers in both modes, so
// "205.0mm" gives 205 twice. The height also depends on the edge thickness: 3.5 there gives 13 in
// place of 12.5.
TEST_F(CrossArchPrinting, FullArchesPrintTextsAsTypedHalfArchesTheirValues) {
    const struct {
        Column column;
        const char* typed;
        const char* full;
        const char* half;
    } cases[] = {
        {Column::EdgeLength, "6.0", "Edge = 6.0 (mm)", "Edge = 6 (mm)"},
        {Column::EdgeLength, "0", "Edge = 0 (mm)", "Edge = 0.001 (mm)"},
        {Column::EdgeLength, "", "Edge =  (mm)", "Edge = 0.001 (mm)"},
        {Column::EdgeHeight, "1.50", "Rise = 1.50 (mm)", "Rise = 1.5 (mm)"},
        {Column::ShapeFactor, "1.20", "Shape Factor = 1.20", "Shape Factor = 1.2"},
        {Column::EdgeThickness, "3.5", "Height = 13 (mm)", "Height = 13 (mm)"},
        {Column::ArchWidth, "205.0mm", "Width = 205 (mm)", "Width = 205 (mm)"},
    };
    for (const auto& c : cases) {
        for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
            // Reloading drops the previous case's text, so each print differs from the worked
            // example in one cell.
            test::loadWorkedExample(doc);
            doc.setRowText(0, c.column, c.typed);
            const auto texts = test::labels(print(mode));
            const std::string want = mode == CrossArchMode::Full ? c.full : c.half;
            // The first six labels belong to row 0, the row that was changed.
            EXPECT_TRUE(std::any_of(texts.begin(), texts.begin() + 6, [&](const auto& t) {
                return t.text == want;
            })) << want;
        }
    }
    // Numbers follow the user's decimal notation; typed texts stay as they are.
    doc.setDecimalSeparator(",");
    // Among row 0's labels, index 2 is the height and 4 the rise.
    EXPECT_NE(test::labels(print(CrossArchMode::Half))[2].text.find("12,5"), std::string::npos);
    EXPECT_EQ(test::labels(print(CrossArchMode::Full))[2].text, "Height = 12,5 (mm)");
    EXPECT_EQ(test::labels(print(CrossArchMode::Full))[4].text, "Rise = 1.5 (mm)");
}

TEST_F(CrossArchPrinting, ScaleFactorEnlargesOnlyTheArch) {
    const auto plain = test::linesByRow(print(CrossArchMode::Full))[0];
    doc.setText(Field::PrinterScaleFactor, "1.01");
    const auto scaled = test::linesByRow(print(CrossArchMode::Full))[0];
    // The scale moves the vertices apart but does not change their number, so both prints can be
    // compared index by index.
    ASSERT_EQ(plain.size(), scaled.size());
    const auto ticks = test::tickIndices(scaled);
    const double x0 = kSW / 2 - 205.0 / 2;
    const double y0 = kSH - 2;
    // Left edge zone and left foot untouched.
    for (std::size_t i = 0; i <= ticks[0]; ++i) {
        EXPECT_DOUBLE_EQ(scaled[i].x2, plain[i].x2);
        EXPECT_DOUBLE_EQ(scaled[i].y2, plain[i].y2);
    }
    // The crown rises to 201.2 - 12.625 = 188.575. The width grows from 205 to 207.05 from the
    // fixed left foot, so the scaled arch ends about 2 mm beyond the true right foot.
    EXPECT_NEAR(scaled[ticks[1] + 1].y2, y0 - 1.01 * 12.5, 1e-4);
    EXPECT_NEAR(scaled[ticks[2]].x1 - x0, 1.01 * (plain[ticks[2]].x1 - x0), 1e-3);
    // The right edge zone starts at the unscaled foot, after a step back along the baseline.
    EXPECT_NEAR(scaled[ticks[2] + 1].x2, x0 + 205, 1e-4);
    EXPECT_GT(scaled[ticks[2] + 1].x1, x0 + 205);
    EXPECT_DOUBLE_EQ(scaled.back().x2, plain.back().x2);
    EXPECT_DOUBLE_EQ(scaled.back().y2, plain.back().y2);
}

TEST_F(CrossArchPrinting, EdgeZonesAndTheirSingleSteps) {
    // A 6 mm zone misses its rim: its last sample lies at about 5.99.
    doc.setRowText(0, Column::EdgeLength, "6");
    auto rows = test::linesByRow(print(CrossArchMode::Full));
    auto ticks = test::tickIndices(rows[0]);
    // Samples at 0, 0.01 and so on up to 5.99 make 600 lines, which gives the foot tick index 600.
    // One more sample at 6.00 would make it 601.
    EXPECT_EQ(ticks[0], 600u);
    EXPECT_NEAR(kSW / 2 - 205.0 / 2 - rows[0][ticks[0] - 1].x2, 5.99, 1e-4);

    // A negative edge length draws no edge zone; the half arch's foot then stands on the margin.
    doc.setRowText(0, Column::EdgeLength, "-2");
    rows = test::linesByRow(print(CrossArchMode::Full));
    ticks = test::tickIndices(rows[0]);
    // With no zone before it, the left foot tick is the row's first line, and the right foot tick
    // is its last.
    EXPECT_EQ(ticks[0], 0u);
    EXPECT_EQ(ticks[2] + 1, rows[0].size());
    // The labels then hang from the right foot tick, still 6 mm to its left. lastPrinter refers to
    // the print just made, so this must come before the next one.
    EXPECT_NEAR(test::labels(*dialogs.lastPrinter)[0].x1, rows[0][ticks[2]].x1 - 6, 1e-4);
    rows = test::linesByRow(print(CrossArchMode::Half));
    ticks = test::tickIndices(rows[0]);
    // The rim line is gone too: index 0 is the foot tick itself, at x = 0.
    EXPECT_EQ(ticks[0], 0u);
    EXPECT_DOUBLE_EQ(rows[0][0].x1, 0.0);
    EXPECT_EQ(test::labels(*dialogs.lastPrinter)[3].text, "Edge = -2 (mm)");
}

TEST_F(CrossArchPrinting, EmptyFieldIsReportedBeforeAnyPrinterDialog) {
    const struct {
        Column column;
        int slot;
        const char* message;
    } cases[] = {
        {Column::ArchHeight, 0, "You must enter a value for the Height of Curve 0"},
        {Column::ArchWidth, 4, "You must enter a value for the Width of Curve 4"},
    };
    // Slot 4 is the last of the five rows, so its case shows that the check reaches the top row
    // before a printer is asked for.
    for (const auto& c : cases) {
        for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
            ArchingDocument d;
            test::loadWorkedExample(d);
            d.setRowText(c.slot, c.column, "");
            d.setCrossArchMode(mode);
            test::ScriptedDialogs dl;
            // Called directly, because print() expects a printer and none is handed out here.
            EXPECT_EQ(printCrossArches(d, dl), CommandOutcome::Stopped);
            EXPECT_EQ(dl.messageTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(dl.printerDialogs, 0);
        }
    }
}

TEST_F(CrossArchPrinting, CancelPrintsNothingAndSaysNothing) {
    dialogs.printerCancels = true;
    for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
        doc.setCrossArchMode(mode);
        // Cancelled is kept apart from Stopped, which in these tests comes with a message.
        EXPECT_EQ(printCrossArches(doc, dialogs), CommandOutcome::Cancelled);
    }
    // One dialog for each mode, so a cancelled print does not ask again.
    EXPECT_EQ(dialogs.printerDialogs, 2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastPrinter, nullptr);
}

}  // namespace
}  // namespace quorvel
