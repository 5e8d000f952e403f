// Fitting a station's arch to measured points: recovering a known design from synthetic
// measurements, and refusing points that cannot belong to the design.
#include "measured/arch_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "crossarch/cross_arch_profile.h"
#include "document/parse_number.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Points every 5 mm across the arch, rim to rim, with a fixed noise of +0.01 and -0.01 mm in turn.
MeasuredArches measuredFrom(const StationArch& truth, const std::string& station) {
    MeasuredArches arches;
    int i = 0;
    // Starting at the largest multiple of 5 within the half span keeps the points symmetric, with
    // one on the centre line and none beyond the rim. For a half span of 110.5 the run is -110 to
    // 110, 45 points.
    for (double y = -std::floor(truth.halfSpan() / 5.0) * 5.0; y <= truth.halfSpan(); y += 5.0) {
        // i goes up here, before it is used in the next statement, so the first point gets i + 1 =
        // 2: the line it would have in a file whose first line is the header.
        const double noise = (i++ % 2 == 0) ? 0.01 : -0.01;
        arches.points.push_back({station, y, truth.heightAt(y) + noise, i + 1});
    }
    return arches;
}

ArchingDocument workedExample() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    return doc;
}

TEST(StationArch, HeightFollowsTheDrawnProfile) {
    const ArchingDocument doc = workedExample();
    for (const std::string shape : {"0", "1", "2.5"}) {
        // The row is a copy, so each shape is tried without altering the document.
        CrossArchRow row = doc.row(2);
        row.text(Column::ShapeFactor) = shape;
        const CrossArchProfile profile(row);
        const StationArch arch = StationArch::fromRow(row);
        for (const auto& sample : archSamples(ArchSweep::Whole)) {
            const ArchPoint p = profile.archPoint(sample);
            // The drawn profile measures x from one edge of the arch and y from the edge thickness
            // up. StationArch measures from the centre line and from the plate's underside, hence
            // half the width taken off here and the edge thickness added below.
            const double y = p.x - profile.width() / 2.0;
            EXPECT_NEAR(arch.heightAt(y), arch.edgeThickness + p.y, 2e-4)
                << "shape " << shape << " theta " << sample.theta;
        }
        // The edge zone rises from the foot to the rim height.
        EXPECT_NEAR(arch.heightAt(arch.halfSpan()), arch.edgeThickness + arch.edgeHeight, 1e-9);
        // The foot of the arch, half the arch width from the centre, is at the bare edge
        // thickness. The rim lies farther out and is higher by the edge height.
        EXPECT_NEAR(arch.heightAt(-arch.archWidth / 2.0), arch.edgeThickness, 1e-9);
    }
}

TEST(ArchFit, RecoversTheShapeFactorOfALowerBout) {
    const ArchingDocument doc = workedExample();
    StationArch truth = StationArch::fromRow(doc.row(0));
    truth.shapeFactor = 1.3;
    const MeasuredArches measured = measuredFrom(truth, "LB");
    ASSERT_EQ(checkMeasuredAgainstDesign(doc, measured), std::nullopt);

    // The false keeps the station's size as designed and fits the shape factor alone; the last
    // check of this test holds the height to exactly its old value.
    const auto fits = fitDesign(doc, measured, false);
    // The design has other stations, but just the one with measured points gets a fit.
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_EQ(fits[0].slot, 0);
    EXPECT_NEAR(fits[0].after.shapeFactor, 1.3, 0.02);
    // The noise of 0.01 mm up and down has an rms of 0.01 by itself. A limit of 0.012 leaves
    // almost nothing for an error in the fitted shape.
    EXPECT_LE(fits[0].deviationAfter.rms, 0.012);
    EXPECT_GT(fits[0].deviationBefore.rms, fits[0].deviationAfter.rms);
    EXPECT_EQ(fits[0].after.archHeight, fits[0].before.archHeight);
}

TEST(ArchFit, WithSizeRecoversHeightAndWidthOffByAMillimetre) {
    ArchingDocument doc = workedExample();
    const StationArch designed = StationArch::fromRow(doc.row(0));
    StationArch truth = designed;
    truth.shapeFactor = 1.3;
    // Height and width are both 1 mm below the design, so the search starts from a wrong size and
    // has to find three values together.
    truth.archHeight -= 1.0;
    truth.archWidth -= 1.0;

    const auto fits = fitDesign(doc, measuredFrom(truth, "LB"), true);
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_NEAR(fits[0].after.shapeFactor, 1.3, 0.02);
    EXPECT_NEAR(fits[0].after.archHeight, truth.archHeight, 0.02);
    // The width is allowed five times the error of the height, 0.1 mm against 0.02 mm.
    EXPECT_NEAR(fits[0].after.archWidth, truth.archWidth, 0.1);
    EXPECT_LE(fits[0].deviationAfter.rms, 0.012);

    // The fit goes back into the table as text, so the checks parse the cells again, and their
    // tolerances also have to cover any rounding in the written numbers. The true writes height
    // and width along with the shape factor.
    applyFit(doc, fits[0], true);
    EXPECT_NEAR(parseNumber(doc.row(0).text(Column::ShapeFactor)), 1.3, 0.02);
    EXPECT_NEAR(parseNumber(doc.row(0).text(Column::ArchHeight)), truth.archHeight, 0.02);
    EXPECT_NEAR(parseNumber(doc.row(0).text(Column::ArchWidth)), truth.archWidth, 0.1);
    EXPECT_EQ(doc.row(1).text(Column::ShapeFactor), "1");  // other stations keep theirs
}

TEST(ArchFit, RefusesPointsThatDoNotBelongToTheDesign) {
    const ArchingDocument doc = workedExample();
    const auto points = [](std::vector<MeasuredPoint> p) { return MeasuredArches{std::move(p)}; };
    struct Case {
        const char* name;
        MeasuredArches arches;
        std::string message;
    };
    const Case cases[] = {
        {"a station the design has not",
         points({{"ExArch", 0, 14, 2}, {"ExArch", 5, 14, 3}, {"ExArch", 10, 13, 4}}),
         "Station ExArch (line 2) is not in the design"},
        {"too few points", points({{"UB", 0, 14, 2}, {"UB", 5, 14, 3}}),
         "Station UB has 2 measured points; at least 3 are needed"},
        {"a point beyond the rim",
         points({{"LB", 0, 16, 2}, {"LB", 50, 14, 3}, {"LB", -111, 5, 4}}),
         "Station LB (line 4): y = -111 mm lies beyond the rim (110.5 mm from the centre line)"},
    };
    for (const auto& c : cases) {
        // An accepted case turns into the word "accepted", so a wrong acceptance shows in the
        // failure text instead of an empty optional.
        EXPECT_EQ(checkMeasuredAgainstDesign(doc, c.arches).value_or("accepted"), c.message)
            << c.name;
    }
    // Exactly at the rim is still on the plate.
    EXPECT_EQ(checkMeasuredAgainstDesign(
                  doc, points({{"LB", 0, 16, 2}, {"LB", 50, 14, 3}, {"LB", -110.5, 5.5, 4}})),
              std::nullopt);
}

}  // namespace
}  // namespace quorvel
