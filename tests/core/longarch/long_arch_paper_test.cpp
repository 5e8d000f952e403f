// The long arch on every paper: strips that stay on the sheet, a header clear of them, and the
// designed page where it already fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "longarch/long_arch_commands.h"
#include "paper/paper.h"
#include "support/cello_design.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::RecordingSurface;

constexpr double kTolerance = 1e-3;  // single-precision coordinates

struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

Box boxOf(const RecordedCall& c) {
    if (c.op == RecordedCall::Op::Text) {
        return {c.x1, c.y1,
                c.x1 + RecordingSurface::charWidth(c.points) * static_cast<double>(c.text.size()),
                c.y1 + RecordingSurface::lineHeightFor(c.points)};
    }
    return {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
}

// The worked example stretched to the plate length: every station moves with it.
void loadStretched(ArchingDocument& doc, double length) {
    test::loadWorkedExample(doc);
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        const double at = std::stod(test::kWorkedExampleRows[slot][0]) * length / 356.0;
        doc.setRowText(slot, Column::ArchPosition, std::to_string(at));
    }
    doc.setText(Field::PlateLength, std::to_string(length));
    // The check bars find their own place; the sheets here are the strips' alone.
    test::withoutCheckBars(doc);
}

struct Printed {
    CommandOutcome outcome;
    std::shared_ptr<test::Recording> rec;
};

Printed print(const ArchingDocument& doc, PaperSize paper) {
    test::ScriptedDialogs dialogs;
    const RectMm area = printableArea(paper);
    dialogs.printerWidthMm = area.width;
    dialogs.printerHeightMm = area.height;
    const CommandOutcome outcome = printLongArchCommand(doc, dialogs);
    return {outcome, dialogs.lastPrinter};
}

// The header is every text before the first line; the strips are everything after it.
void expectOnTheSheetAndClearOfTheHeader(const test::Recording& rec, PaperSize paper,
                                         const std::string& what) {
    const RectMm area = printableArea(paper);
    std::vector<Box> header;
    std::vector<Box> strips;
    bool drawing = false;
    for (const RecordedCall& c : rec.calls) {
        if (c.op != RecordedCall::Op::Line && c.op != RecordedCall::Op::Text) {
            continue;
        }
        drawing = drawing || c.op == RecordedCall::Op::Line;
        const Box b = boxOf(c);
        ASSERT_GE(b.left, -kTolerance) << what << " " << c.text;
        ASSERT_GE(b.top, -kTolerance) << what << " " << c.text;
        ASSERT_LE(b.right, area.width + kTolerance) << what << " " << c.text;
        ASSERT_LE(b.bottom, area.height + kTolerance) << what << " " << c.text;
        (drawing ? strips : header).push_back(b);
    }
    for (const Box& h : header) {
        for (const Box& s : strips) {
            ASSERT_FALSE(h.meets(s)) << what;
        }
    }
}

TEST(LongArchOnPaper, EveryPlateLengthStaysOnEveryPaper) {
    double longestOnLetter = 0.0;
    for (PaperSize paper : {PaperSize::Letter, PaperSize::A4, PaperSize::A3}) {
        double longest = 0.0;
        for (double length = 100.0; length < 3000.0; length += 0.5) {
            ArchingDocument doc;
            loadStretched(doc, length);
            const Printed printed = print(doc, paper);
            if (printed.outcome == CommandOutcome::Stopped) {
                break;
            }
            ASSERT_EQ(printed.outcome, CommandOutcome::Completed) << length;
            longest = length;
            expectOnTheSheetAndClearOfTheHeader(
                *printed.rec, paper, std::string(paperName(paper)) + " " + std::to_string(length));
            if (HasFatalFailure()) {
                return;
            }
        }
        if (paper == PaperSize::Letter) {
            longestOnLetter = longest;
            // A cello plate, 755 mm, prints on letter.
            EXPECT_GE(longest, 755.0);
        } else if (paper == PaperSize::A3) {
            EXPECT_GT(longest, longestOnLetter);
        }
    }
}

// Regression: with four strips on letter the header stood over strip 1's curve and labels.
TEST(LongArchOnPaper, ACelloOnLetterKeepsItsFourStripsBelowTheHeader) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    // The check bars find their own place; the sheets here are the strips' alone.
    test::withoutCheckBars(doc);
    const Printed printed = print(doc, PaperSize::Letter);
    ASSERT_EQ(printed.outcome, CommandOutcome::Completed);
    expectOnTheSheetAndClearOfTheHeader(*printed.rec, PaperSize::Letter, "cello");
    // Four baselines, each a line from the strip's left end to the sheet's right edge.
    int baselines = 0;
    for (const RecordedCall& c : printed.rec->lines()) {
        baselines += c.y1 == c.y2 && c.x2 - c.x1 > 200.0 ? 1 : 0;
    }
    EXPECT_EQ(baselines, 4);
}

}  // namespace
}  // namespace quorvel
