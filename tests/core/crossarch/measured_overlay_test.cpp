// Measured points over the cross arches: each cross stands where its point lies on the drawn
// arch, on the picture and at full size on the page, and the deviation is named beside the row.
#include "crossarch/measured_overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/station_arch.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::RecordedCall;

constexpr double kPageW = 266.7;
constexpr double kPageH = 203.2;

struct Cross {
    double x;
    double y;
};

// The crosses among the recorded lines: two diagonals of one size through one centre.
std::vector<Cross> crossesOf(const test::Recording& rec) {
    std::vector<Cross> found;
    const auto lines = rec.lines();
    const double size = 2 * kMeasuredCrossHalf;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto& a = lines[i];
        const auto& b = lines[i + 1];
        const bool falling =
            std::abs(a.x2 - a.x1 - size) < 1e-9 && std::abs(a.y2 - a.y1 - size) < 1e-9;
        const bool rising =
            std::abs(b.x2 - b.x1 - size) < 1e-9 && std::abs(b.y1 - b.y2 - size) < 1e-9;
        if (falling && rising) {
            found.push_back({(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2});
            ++i;
        }
    }
    return found;
}

class MeasuredOverlay : public ::testing::Test {
  protected:
    MeasuredOverlay() {
        test::loadWorkedExample(doc);
        arch = StationArch::fromRow(doc.row(0));
        // On the design at the centre and 50 mm left, 0.3 mm above it 50 mm right, and one in
        // the right edge zone.
        doc.setMeasuredArches({{{"LB", -50, arch.heightAt(-50), 2},
                                {"LB", 0, arch.heightAt(0), 3},
                                {"LB", 50, arch.heightAt(50) + 0.3, 4},
                                {"LB", 106, arch.heightAt(106), 5}}});
    }

    const test::Recording& print(CrossArchMode mode) {
        doc.setCrossArchMode(mode);
        EXPECT_EQ(printCrossArches(doc, dialogs), CommandOutcome::Completed);
        return *dialogs.lastPrinter;
    }

    ArchingDocument doc;
    StationArch arch;
    test::ScriptedDialogs dialogs;
};

TEST_F(MeasuredOverlay, FullPageCrossesStandAtTheirPointsAtFullSize) {
    const auto& rec = print(CrossArchMode::Full);
    const auto crosses = crossesOf(rec);
    ASSERT_EQ(crosses.size(), 4u);
    const double leftFoot = kPageW / 2 - arch.archWidth / 2;
    const double baseline = kPageH - 2;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& p = doc.measuredArches().points[i];
        EXPECT_NEAR(crosses[i].x, leftFoot + p.y + arch.archWidth / 2, 1e-4) << i;
        EXPECT_NEAR(crosses[i].y, baseline - (p.height - arch.edgeThickness), 1e-4) << i;
    }
    const RecordedCall* line = rec.findText("Measured: largest 0.300 mm, rms 0.150 mm");
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->y1, baseline - 26, 1e-4);
}

TEST_F(MeasuredOverlay, HalfPageMirrorsEveryPointOntoTheLeftHalf) {
    const auto crosses = crossesOf(print(CrossArchMode::Half));
    ASSERT_EQ(crosses.size(), 4u);
    // The rim stands at the left margin; the foot one edge length in (to a sample's accuracy).
    const double leftFoot = arch.edgeLength;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& p = doc.measuredArches().points[i];
        EXPECT_NEAR(crosses[i].x, leftFoot - std::abs(p.y) + arch.archWidth / 2, 0.02) << i;
    }
    EXPECT_NEAR(crosses[0].x, crosses[2].x, 1e-9);  // -50 and +50 meet
}

TEST_F(MeasuredOverlay, PictureCrossesFollowTheDrawingScale) {
    for (const auto mode : {CrossArchMode::Full, CrossArchMode::Half}) {
        doc.setCrossArchMode(mode);
        test::RecordingSurface picture(1600 * 25.4 / 96, 1000 * 25.4 / 96);
        drawCrossArches(doc, picture, dialogs, {});
        const auto crosses = crossesOf(picture.recording());
        ASSERT_EQ(crosses.size(), 4u);
        const double w = picture.scaleWidth();
        const double m = (mode == CrossArchMode::Full ? 0.75 : 1.5) * w / arch.archWidth;
        const double centreX = mode == CrossArchMode::Full ? w / 2 : 2.0;
        const double baseline = 5 * picture.scaleHeight() / 6;
        EXPECT_NEAR(crosses[1].x, centreX, 1e-3);
        EXPECT_NEAR(crosses[1].y, baseline - m * (arch.archHeight - arch.edgeThickness), 1e-3);
        EXPECT_NEAR(crosses[2].x - crosses[1].x, m * 50, 1e-3);
        EXPECT_NE(picture.recording().findText("Measured: largest 0.300 mm, rms 0.150 mm"),
                  nullptr);
    }
}

TEST_F(MeasuredOverlay, RowsWithoutPointsAndDesignsWithoutMeasurementsShowNothing) {
    const auto& rec = print(CrossArchMode::Full);
    int deviationLines = 0;
    for (const auto& t : rec.texts()) {
        deviationLines += t.text.rfind("Measured:", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(deviationLines, 1);  // the lower bout only

    doc.setMeasuredArches({});
    EXPECT_TRUE(crossesOf(print(CrossArchMode::Full)).empty());
}

}  // namespace
}  // namespace quorvel
