// The long arch on the screen picture, checked call by call on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_profile.h"
#include "support/long_arch_designs.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::RecordingSurface;
using test::ScriptedDialogs;

// Draws the worked example on a recording surface and reads the recorded calls back. The fixture
// loads the design, draw() runs the screen command, and the tests then search the texts, lines and
// settings it left. Positions along the plate are scaled and start at a 10 mm left margin. Calls
// pile up in the one recording, so a test that draws twice has to empty it in between.
constexpr double kWidth = 270.6075;  // 0.9 x 270.6075 / 356 = 0.68412
constexpr double kHeight = 120.0;
// The y of the baseline. It grows downwards, so a height h stands at 80 - h times the scale.
constexpr double kBase = 80.0;

// The picture's horizontal scale for the 356 mm worked example, in the drawing's precision.
float screenScale() {
    // Width and result are each rounded to single precision, as some tests compare coordinates
    // exactly and a scale kept in double would differ in the last digits.
    return static_cast<float>(static_cast<float>(kWidth) * 0.9 / 356);
}

class LongArchDrawing : public ::testing::Test {
  protected:
    void SetUp() override { test::loadWorkedExample(doc); }

    // The reference points into the fixture's own picture, so it also shows whatever a later draw
    // adds.
    const test::Recording& draw() {
        drawLongArchCommand(doc, picture, dialogs, [] {});
        return picture.recording();
    }

    // The row ids printed under the baseline, left to right as drawn.
    std::vector<std::string> markIds() const {
        std::vector<std::string> ids;
        for (const auto& t : picture.sharedRecording()->texts()) {
            // The ids are known by their y alone: 80 + 4 = 84, while the scale texts and heading
            // stand at 2 and 6.
            if (t.y1 == kBase + 4) {
                ids.push_back(t.text);
            }
        }
        return ids;
    }

    ArchingDocument doc;
    RecordingSurface picture{kWidth, kHeight};
    ScriptedDialogs dialogs;
};

TEST_F(LongArchDrawing, ScaleTextsAndHeading) {
    // The factor multiplies the horizontal scale: 2 x 0.68412 = 1.36824, shown as 1.368.
    doc.setText(Field::YScaleFactor, "2");
    const auto& rec = draw();
    const RecordedCall* x = rec.findText("X-Scale Factor = .684");
    const RecordedCall* y = rec.findText("Y-Scale Factor = 1.368");
    const std::string title = "Long Arch Cycloid Ends for Sample (LB Shape = 2, UB Shape = 2)";
    const RecordedCall* heading = rec.findText(title);
    // A text that was not found is a null pointer, so the test must end here before the positions
    // are read.
    ASSERT_TRUE(x && y && heading);
    EXPECT_EQ(std::make_pair(x->x1, x->y1), std::make_pair(10.0, 2.0));
    EXPECT_EQ(std::make_pair(y->x1, y->y1), std::make_pair(10.0, 6.0));
    // Centred: half the picture's width less half the title's, at the surface's fixed character
    // width for 8.25 points.
    EXPECT_NEAR(heading->x1, kWidth / 2 - title.size() * RecordingSurface::charWidth(8.25) / 2,
                1e-4);
    EXPECT_EQ(heading->y1, 2.0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LongArchDrawing, ScaleTextsUseTheUsersSeparator) {
    doc.setDecimalSeparator(",");
    const auto& rec = draw();
    EXPECT_TRUE(rec.findText("X-Scale Factor = ,684"));
    EXPECT_TRUE(rec.findText("Y-Scale Factor = ,684"));
}

TEST_F(LongArchDrawing, ClearsThenLetsEventsRunThenDraws) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        doc.setClearOnRedraw(clear);
        RecordingSurface surface(kWidth, kHeight);
        // Neither expected count is 99, so a callback that never ran cannot pass for one that did.
        std::size_t callsBeforeEvents = 99;
        int passes = 0;
        drawLongArchCommand(doc, surface, dialogs, [&] {
            // The count is taken while events run: 1 if the clearing came first, 0 if nothing has
            // been drawn yet.
            callsBeforeEvents = surface.recording().calls.size();
            ++passes;
        });
        const auto& calls = surface.recording().calls;
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(callsBeforeEvents, clear ? 1u : 0u);
        EXPECT_EQ(calls.front().op, clear ? RecordedCall::Op::Clear : RecordedCall::Op::Setting);
        EXPECT_EQ(surface.recording().settings<ScaleMode>(),
                  std::vector<ScaleMode>{ScaleMode::Millimetres});
        EXPECT_EQ(surface.recording().settings<Pen>(),
                  (std::vector<Pen>{Pen::dots(2), Pen::dots(1)}));
    }
}

TEST_F(LongArchDrawing, SixMarksWithTheExtraRow) {
    // The extra row takes its place by position, so its id must appear between LC and C-Bout and
    // not at the end.
    doc.insertExtraArch(150.0);
    draw();
    EXPECT_EQ(markIds(), (std::vector<std::string>{"LB", "LC", "ExArch", "C-Bout", "UC", "UB"}));
    // Each id is centred under a 4 mm tick across the baseline near its station.
    const auto lines = picture.recording().lines();
    for (const auto& t : picture.recording().texts()) {
        if (t.y1 != kBase + 4) {
            continue;
        }
        // Only the text's left end is recorded, so its centre is worked out from the number of
        // characters.
        const double centre = t.x1 + t.text.size() * RecordingSurface::charWidth(8.25) / 2;
        const bool ticked = std::any_of(lines.begin(), lines.end(), [&](const RecordedCall& l) {
            // The tick may be drawn up or down: what counts is a vertical line from 78 to 82 at
            // the id's centre.
            return std::abs(l.x1 - centre) < 1e-9 && l.x2 == l.x1 && std::abs(l.y1 - l.y2) == 4.0 &&
                   (l.y1 + l.y2) / 2 == kBase;
        });
        EXPECT_TRUE(ticked) << t.text;
    }
}

TEST_F(LongArchDrawing, PlateEndsAndBaseline) {
    const auto lines = draw().lines();
    const float xs = screenScale();
    // 4 x 0.68412 = 2.736, so the plate ends stand at y = 77.264.
    const double end = kBase - 4 * xs;  // edge thickness 4, y scale 1
    // The lower edge zone starts with a zero-length segment at the plate end.
    EXPECT_EQ(lines.front().x1, 10.0);
    EXPECT_NEAR(lines.front().y1, end, 1e-5);
    EXPECT_EQ(lines.front().x2, 10.0);
    // The upper end tick, then the upper end section from the plate end with no vertical stroke.
    const double upperX = static_cast<float>(356.0f * xs + 10.0f);
    // The x is compared exactly, at about 253.547, which is why upperX is rounded to single
    // precision first. The tick reaches 2 mm to either side of the curve's end.
    const auto tick = std::find_if(lines.begin(), lines.end(), [&](const RecordedCall& l) {
        return l.x1 == upperX && l.x2 == upperX && std::abs(l.y1 - (end + 2)) < 1e-5 &&
               std::abs(l.y2 - (end - 2)) < 1e-5;
    });
    ASSERT_NE(tick, lines.end());
    // Depends on the drawing order: the upper end section must follow its tick directly.
    const RecordedCall& first = *(tick + 1);
    EXPECT_DOUBLE_EQ(first.x1, upperX);
    EXPECT_NEAR(first.y1, end, 1e-5);
    EXPECT_NEAR(first.x2, upperX, 1e-12);
    EXPECT_NEAR(first.y2, first.y1, 1e-12);
    // The baseline is drawn last, from 3 mm left of the plate's end to the picture's right edge.
    const RecordedCall& baseline = lines.back();
    EXPECT_EQ(std::vector<double>({baseline.x1, baseline.y1, baseline.x2, baseline.y2}),
              std::vector<double>({7, kBase, static_cast<float>(kWidth), kBase}));
}

TEST_F(LongArchDrawing, ZeroYScaleLaysTheProfileOnTheBaseline) {
    // Every height is multiplied by 0, so the curve's y is exactly 80 and can be compared without
    // a tolerance.
    doc.setText(Field::YScaleFactor, "0");
    const auto lines = draw().lines();
    for (const auto& l : lines) {
        // Ticks stand across the baseline; every other segment lies on it.
        if (l.x1 != l.x2) {
            ASSERT_EQ(l.y1, kBase);
            ASSERT_EQ(l.y2, kBase);
        }
    }
}

TEST_F(LongArchDrawing, RedrawingUnchangedDataDrawsTheSameCurve) {
    // This is a copy of the calls; a reference would be emptied by the clear below and then
    // compared with itself.
    const auto first = draw().calls;
    picture.recording().calls.clear();
    const auto second = draw().calls;
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(std::tie(first[i].x1, first[i].y1, first[i].x2, first[i].y2, first[i].text),
                  std::tie(second[i].x1, second[i].y1, second[i].x2, second[i].y2, second[i].text));
    }
}

TEST_F(LongArchDrawing, FailedLowerEndDrawsFlatAndRisesAtPointOne) {
    // A slope of 20 is too steep for the lower end section to be solved. The command reports it
    // once and still draws, with that end flat at the edge thickness.
    doc.setText(Field::SlopeLowerBout, "20");
    const auto lines = draw().lines();
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kEndSectionMessage});
    const float xs = screenScale();
    const double flat = kBase - 4 * xs;
    // Point 1 is 16.5 mm high, so the curve has to jump from y = 77.264 to about 68.712.
    const double point1 = kBase - 16.5 * xs;
    const bool rises = std::any_of(lines.begin(), lines.end(), [&](const RecordedCall& l) {
        // The flat end's last sample lies within one angle step of point 1's position.
        return std::abs(l.x2 - (62 * xs + 10)) < 1e-4 && std::abs(l.x2 - l.x1) < 0.02 &&
               std::abs(l.y1 - flat) < 1e-5 && std::abs(l.y2 - point1) < 1e-4;
    });
    EXPECT_TRUE(rises);
    // The failed end must not cost any of the five row marks.
    EXPECT_EQ(markIds().size(), 5u);
}

}  // namespace
}  // namespace quorvel
