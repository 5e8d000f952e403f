// The long-arch geometry: end-section search, slope fields, section joins and the print sequence.
#include "longarch/long_arch_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/long_arch_designs.h"

namespace quorvel {
namespace {

// p, q, r and s go to solveEndSection in this order. The cases vary p and r, while q stays 15 and
// s stays 1.
struct SolverCase {
    const char* name;
    double p, q, r, s;
    bool solved;
};

// For p = 12 and q = 15 the limit 2p / q is 24 / 15 = 1.6. A target of 1.59 lies under it and must
// still be refused, so a target below the limit is not enough for a solution. With p = 0 the limit
// itself is 0 and a target of 0.5 cannot be met.
TEST(EndSectionSolver, MeetsReachableTargetsAndRefusesTheOthers) {
    const SolverCase cases[] = {
        {"target 1.0", 12, 15, 1.0, 1, true},
        {"target just below 2p / q", 12, 15, 1.59, 1, false},
        {"target beyond 2p / q", 12, 15, 2.0, 1, false},
        {"zero rise, positive target", 0, 15, 0.5, 1, false},
        {"target 0", 12, 15, 0.0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EndSectionSolution end = solveEndSection(c.p, c.q, c.r, c.s);
        EXPECT_EQ(end.solved, c.solved);
        // The upper bound on the angle is inclusive because the target of 0 ends at archPi itself.
        if (c.solved) {
            EXPECT_TRUE(std::isfinite(end.endRadius));
            EXPECT_GT(end.endAngle, 0.0);
            EXPECT_LE(end.endAngle, archPi);
        } else {
            // A refused target has a fixed result, compared exactly: radius 0, angle archPi and a
            // pass count of 100001. Changing the search's pass limit or how it counts changes the
            // last number.
            EXPECT_EQ(end.endRadius, 0.0);
            EXPECT_EQ(end.endAngle, archPi);
            EXPECT_EQ(end.passes, 100001);
        }
    }
}

TEST(EndSectionSolver, WorkedCaseRadiusAndSlope) {
    const EndSectionSolution end = solveEndSection(12, 15, 1.0, 1);
    EXPECT_NEAR(end.endRadius, 60.5, 0.1);
    // A target of 0 is met by the half cycloid of the first pass: the arc ends level.
    const EndSectionSolution level = solveEndSection(12, 15, 0.0, 1);
    EXPECT_EQ(level.passes, 1);
    EXPECT_NEAR(level.endAngle, archPi, 1e-6);
}

// The constant is pi rounded to seven decimals, about 4.6e-8 above the true value. Putting
// std::numbers::pi in its place would fail both checks and move results that depend on it.
TEST(EndSectionSolver, ArchPiIsTheProgramsOwnValue) {
    EXPECT_EQ(archPi, 3.1415927);
    EXPECT_GT(archPi - std::numbers::pi, 4e-8);
}

TEST(SlopeFields, FollowThePointsPlaceInTheList) {
    // The tables are indexed from 0 but points count from 1, hence k - 1 below. With six points
    // the C-bout field serves both k = 3 and k = 4, and the upper corner and upper bout move up
    // one place.
    const Field five[] = {Field::SlopeLowerBout, Field::SlopeLowerCorner, Field::SlopeCBout,
                          Field::SlopeUpperCorner, Field::SlopeUpperBout};
    const Field six[] = {Field::SlopeLowerBout, Field::SlopeLowerCorner, Field::SlopeCBout,
                         Field::SlopeCBout,     Field::SlopeUpperCorner, Field::SlopeUpperBout};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(slopeFactorFor(k, 5), five[k - 1]) << "N = 5, k = " << k;
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(slopeFactorFor(k, 6), six[k - 1]) << "N = 6, k = " << k;
    }
}

TEST(SlopeFields, FactorScalesTheSumOfBothSecants) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setText(Field::SlopeCBout, "0.25");
    const LongArchProfile profile(doc, Precision::Paper);
    // Point 3 (C-bout, 178 / 13.5) between 120 / 15 and 232 / 14.5.
    EXPECT_NEAR(profile.slope(3), 0.25 * (-1.5 / 58 + 1.0 / 54), 1e-12);
}

// Each interior point's slope serves both sections that meet there: equal heights and equal
// slopes across every join, on screen and on paper.
TEST(LongArchProfile, InteriorSectionsJoinWithOneSlope) {
    for (Precision precision : {Precision::Screen, Precision::Paper}) {
        ArchingDocument doc;
        test::loadWorkedExampleWithExtra(doc);
        // Text without a leading zero must be read as 0.7. In this six-point design the field sets
        // the slope at two neighbouring points, 3 and 4.
        doc.setText(Field::SlopeCBout, ".7");
        const LongArchProfile profile(doc, precision);
        const auto& pts = profile.points();
        // An assertion, because the loop below indexes into the list and must not run on a shorter
        // one.
        ASSERT_EQ(pts.size(), 8u);
        const double dt = 1e-4;
        // Points 1 and rowCount() are where the end sections join, so the joins between two
        // interior sections are 2 to rowCount() - 1.
        for (int k = 2; k < profile.rowCount(); ++k) {
            SCOPED_TRACE(k);
            // Section k - 1 runs from point k - 1 to point k and is measured from its own start,
            // so h is its far end and 0 is the start of section k.
            const double h = pts[k].x - pts[k - 1].x;
            const PlanePoint endOfPrevious = profile.interiorSectionPoint(k - 1, h);
            EXPECT_NEAR(endOfPrevious.y, pts[k].y, 1e-5);
            EXPECT_NEAR(profile.interiorSectionPoint(k, 0).y, pts[k].y, 1e-5);
            // Each slope is a one-sided difference that stays inside its own section. A step
            // across the join would mix the two sections and could hide a kink.
            const double slopeIn =
                (endOfPrevious.y - profile.interiorSectionPoint(k - 1, h - dt).y) / dt;
            const double slopeOut =
                (profile.interiorSectionPoint(k, dt).y - profile.interiorSectionPoint(k, 0).y) / dt;
            EXPECT_NEAR(slopeIn, pts[k].m, 1e-3);
            EXPECT_NEAR(slopeOut, pts[k].m, 1e-3);
        }
    }
}

TEST(LongArchProfile, EndSectionsEndAtTheirArchPoints) {
    for (Precision precision : {Precision::Screen, Precision::Paper}) {
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        LongArchProfile profile(doc, precision);
        const auto& pts = profile.points();
        const int n = profile.rowCount();
        for (ArchEnd side : {ArchEnd::Lower, ArchEnd::Upper}) {
            const EndSectionSolution& end = profile.solveEnd(side);
            ASSERT_TRUE(end.solved);
            // The lower end section meets the first arch point and the upper one the last, which
            // is pts[n] because the list begins with an entry before the first arch point.
            const LongArchPoint& target = side == ArchEnd::Lower ? pts[1] : pts[n];
            // Angle 0 is the plate's end and endAngle is the join, on both sides. The upper
            // section therefore runs backwards, from 356 mm down to its arch point.
            const PlanePoint start = profile.endSectionPoint(side, 0.0);
            const PlanePoint join = profile.endSectionPoint(side, end.endAngle);
            EXPECT_NEAR(start.x, side == ArchEnd::Lower ? 0.0 : 356.0, 1e-12);
            EXPECT_EQ(start.y, 4.0);
            // The position at the join is held to 1e-9 on paper and 1e-4 on screen, while the
            // height may miss the arch point by up to 0.1 mm in both.
            EXPECT_NEAR(join.x, target.x, precision == Precision::Paper ? 1e-9 : 1e-4);
            EXPECT_LE(std::abs(join.y - target.y), 0.1);
        }
    }
}

TEST(LongArchProfile, FailedEndIsFlatAtTheEdgeThickness) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    // This field sets the slope at the first arch point. A factor of 20 makes it steeper than the
    // end section can reach, so the search gives up.
    doc.setText(Field::SlopeLowerBout, "20");
    LongArchProfile profile(doc, Precision::Paper);
    ASSERT_FALSE(profile.solveEnd(ArchEnd::Lower).solved);
    // A failed end still gives samples that can be drawn: the height stays exactly at the edge
    // thickness and the positions stay within the section's 62 mm.
    for (double phi : profile.endSectionSamples(ArchEnd::Lower)) {
        const PlanePoint p = profile.endSectionPoint(ArchEnd::Lower, phi);
        EXPECT_EQ(p.y, 4.0);
        EXPECT_GE(p.x, 0.0);
        EXPECT_LE(p.x, 62.0 + 1e-9);
    }
    // A failed solution keeps the angle archPi, and at that angle the flat line reaches the full
    // 62 mm, so no gap is left before the next section.
    EXPECT_NEAR(profile.endSectionPoint(ArchEnd::Lower, archPi).x, 62.0, 1e-9);
}

TEST(LongArchProfile, EdgeZonesRiseByTheEdgeHeight) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    const LongArchProfile profile(doc, Precision::Screen);
    // The result includes the edge thickness: 4 mm at the plate's end and 4 + 1.5 = 5.5 mm at 8 mm
    // in. The distance is counted inwards from the chosen end, so both ends give the same figures.
    EXPECT_EQ(profile.longArchEdgeRise(ArchEnd::Lower, 0), 4.0);
    EXPECT_NEAR(profile.longArchEdgeRise(ArchEnd::Lower, 8), 5.5, 1e-6);
    EXPECT_NEAR(profile.longArchEdgeRise(ArchEnd::Upper, 8), 5.5, 1e-6);
    // The screen steps 0.2 mm out to 8 mm; paper steps the lower zone by 0.5 mm.
    EXPECT_EQ(profile.edgeSamples(ArchEnd::Lower).size(), 41u);
    // Both ends of the zone are sampled: 8 / 0.2 + 1 = 41 points on screen and 8 / 0.5 + 1 = 17 on
    // paper.
    EXPECT_EQ(LongArchProfile(doc, Precision::Paper).edgeSamples(ArchEnd::Lower).size(), 17u);
}

TEST(PrintSequence, RunsFromPlateEndToPlateEndScaled) {
    struct Case {
        const char* name;
        void (*load)(ArchingDocument&);
        double length;
        double thickness;
    };
    const Case cases[] = {
        {"violin", test::loadWorkedExample, 356, 4},
        {"cello, more than 1601 samples", test::loadCello, 755, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchingDocument doc;
        c.load(doc);
        LongArchProfile profile(doc, Precision::Paper);
        const float f = 2.0f;
        const LongArchPrintSequence seq = profile.longArchPrintPoints(f);
        // No solveEnd call comes before this, so after the print points are made both ends must
        // already hold their solutions.
        EXPECT_TRUE(profile.endSolution(ArchEnd::Lower).solved);
        EXPECT_TRUE(profile.endSolution(ArchEnd::Upper).solved);
        // last is the index of the final sample, not the count. The loop below relies on it, so a
        // mismatch stops the test here.
        ASSERT_EQ(seq.x.size(), static_cast<std::size_t>(seq.last + 1));
        ASSERT_EQ(seq.y.size(), seq.x.size());
        // Exact comparison works because the plate ends are scaled and then narrowed to float the
        // same way here: 356 * 2 = 712 and 4 * 2 = 8 have no rounding.
        EXPECT_EQ(seq.x.front(), 0.0f);
        EXPECT_EQ(seq.y.front(), static_cast<float>(c.thickness * f));
        EXPECT_EQ(seq.x.back(), static_cast<float>(c.length * f));
        EXPECT_EQ(seq.y.back(), static_cast<float>(c.thickness * f));
        // Lower end first, upper end reversed into place: positions never run backwards.
        for (int i = 1; i <= seq.last; ++i) {
            // Equal neighbours pass, so two sections may both give the position where they meet;
            // only a step backwards fails.
            ASSERT_GE(seq.x[i], seq.x[i - 1]) << "sample " << i;
        }
    }
    ArchingDocument cello;
    test::loadCello(cello);
    // 1601 samples would have last = 1600, so this asks for more than that and fails if the
    // sequence is cut off there.
    EXPECT_GT(LongArchProfile(cello, Precision::Paper).longArchPrintPoints(1).last, 1600);
}

// Making the sequence does not fail when both searches do: it still runs from 0 to 356 mm at the
// edge thickness. The caller learns of the failure from endSolution, so it has to be asked after
// the points are made.
TEST(PrintSequence, FailedEndsAreFlatAndSaySo) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setText(Field::SlopeLowerBout, "20");
    doc.setText(Field::SlopeUpperBout, "20");
    LongArchProfile profile(doc, Precision::Paper);
    const LongArchPrintSequence seq = profile.longArchPrintPoints(1);
    EXPECT_FALSE(profile.endSolution(ArchEnd::Lower).solved);
    EXPECT_FALSE(profile.endSolution(ArchEnd::Upper).solved);
    EXPECT_EQ(seq.y.front(), 4.0f);
    EXPECT_EQ(seq.y.back(), 4.0f);
    EXPECT_EQ(seq.x.back(), 356.0f);
}

}  // namespace
}  // namespace quorvel
