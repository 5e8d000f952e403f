// Cross-arch geometry: sampling counts, the arch and edge curves, and the empty-field check.
#include "crossarch/cross_arch_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/crossarch/worked_example.h"

namespace quorvel {
namespace {

// The first three numbers are passed to stepSequence, and count and lastValue are what must come
// back. The count includes the starting value, so 629 values mean 628 steps.
struct Sweep {
    const char* name;
    float first;
    float last;
    float step;
    std::size_t count;
    float lastValue;
};

TEST(StepSequence, SweepsHaveTheirSinglePrecisionCounts) {
    // The ends are not round multiples of the step in single precision. Adding 0.01 628 times
    // gives 6.28005 rather than 6.28, and one more step would pass 6.2832. The two edge rows show
    // the rounding going either way: -4 is reached as the 401st value, while the value after -5.99
    // already lies past -6 and is dropped.
    const Sweep sweeps[] = {
        {"whole arch", 0.0f, 6.2832f, 0.01f, 629, 6.28005f},
        {"apex to right foot", 3.1416f, 6.2832f, 0.01f, 315, 6.28165f},
        {"left foot to apex", 0.0f, 3.1416f, 0.01f, 315, 3.13999f},
        {"printed 6 mm edge zone misses its rim", 0.0f, -6.0f, -0.01f, 600, -5.99f},
        {"screen 8 mm edge zone, half steps", 0.0f, -4.0f, -0.01f, 401, -4.0f},
    };
    for (const Sweep& s : sweeps) {
        const auto values = stepSequence(s.first, s.last, s.step);
        // A wrong count has to leave the test here, because front() and back() on an empty vector
        // are undefined.
        ASSERT_EQ(values.size(), s.count) << s.name;
        EXPECT_EQ(values.front(), s.first) << s.name;
        EXPECT_NEAR(values.back(), s.lastValue, 1e-4) << s.name;
    }
}

TEST(StepSequence, WholeArchHasOneApexSampleThe315th) {
    const auto thetas = stepSequence(0.0f, kCrossArchTurn, kArchStep);
    std::vector<std::size_t> apex;
    for (std::size_t i = 0; i < thetas.size(); ++i) {
        if (isApexSample(thetas[i])) {
            apex.push_back(i);
        }
    }
    // Exactly one sample may count as the apex, although the samples around it are only 0.01
    // apart. The assertion also guards the read of apex[0] below.
    ASSERT_EQ(apex.size(), 1u);
    // Indices start at 0, so the 315th sample is 314 steps in, at 3.13999 rather than 3.14 because
    // of the summed rounding.
    EXPECT_EQ(apex[0], 314u);
    EXPECT_NEAR(thetas[314], 3.13999, 1e-5);
}

TEST(StepSequence, SharedArchSweepsAreTheSteppedSequences) {
    const struct {
        ArchSweep sweep;
        float first;
        float last;
    } sweeps[] = {{ArchSweep::Whole, 0.0f, 6.2832f},
                  {ArchSweep::RightHalf, 3.1416f, 6.2832f},
                  {ArchSweep::LeftHalf, 0.0f, 3.1416f}};
    // The braces fill the columns by position, so a change in column order would quietly give a
    // different arch. A shape factor other than 0 brings the sideways shift into the comparison.
    const CrossArchProfile a(CrossArchRow{{"", "16.5", "205", "8", "1.5", "4", "1.3"}, "", ""});
    for (const auto& s : sweeps) {
        const auto thetas = stepSequence(s.first, s.last, 0.01f);
        const auto& samples = archSamples(s.sweep);
        ASSERT_EQ(samples.size(), thetas.size());
        for (std::size_t i = 0; i < thetas.size(); ++i) {
            // Equality is exact here and for x and y below: a shared sample must give the same
            // bits as evaluating its angle directly, so the two overloads of archPoint can stand
            // in for each other.
            ASSERT_EQ(samples[i].theta, thetas[i]);
            const ArchPoint shared = a.archPoint(samples[i]);
            const ArchPoint direct = a.archPoint(thetas[i]);
            ASSERT_EQ(shared.x, direct.x);
            ASSERT_EQ(shared.y, direct.y);
        }
    }
}

TEST(StepSequence, DegenerateInputsEndWithoutRunningAway) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(stepSequence(0.0f, 1.0f, 0.0f).empty());
    // A NaN in the start, the end or the step gives no values at all, not even the first one.
    EXPECT_TRUE(stepSequence(nan, 1.0f, 0.01f).empty());
    EXPECT_TRUE(stepSequence(0.0f, nan, 0.01f).empty());
    EXPECT_TRUE(stepSequence(0.0f, 1.0f, nan).empty());
    // Negative edge lengths: the first value already lies past the end.
    EXPECT_TRUE(stepSequence(0.0f, -1.0f, 0.01f).empty());
    // The direction comes from the sign of the step: one that leads away from the end gives an
    // empty sequence and is not turned round.
    EXPECT_TRUE(stepSequence(0.0f, 1.0f, -0.01f).empty());
    // A step below the value's resolution would repeat the same value for ever.
    EXPECT_EQ(stepSequence(1e8f, 2e8f, 0.01f).size(), 1u);
    // A huge edge length is capped instead of allocating without bound.
    EXPECT_EQ(stepSequence(0.0f, inf, 1.0f).size(), kMaxSteps);
    // This sweep would need about 1e11 steps. The cap has to end it before the running value grows
    // so large that adding 0.01 no longer changes it, which would end it early as in the 1e8 case.
    EXPECT_EQ(stepSequence(0.0f, -1e9f, -0.01f).size(), kMaxSteps);
}

// All six parameters are plain text in the order height, width, edge length, edge height,
// thickness, shape factor, so swapped arguments still compile. Columns not set here keep the row's
// defaults.
CrossArchRow rowOf(const char* h, const char* w, const char* e, const char* rise, const char* t,
                   const char* k) {
    CrossArchRow row;
    row.text(Column::ArchHeight) = h;
    row.text(Column::ArchWidth) = w;
    row.text(Column::EdgeLength) = e;
    row.text(Column::EdgeHeight) = rise;
    row.text(Column::EdgeThickness) = t;
    row.text(Column::ShapeFactor) = k;
    return row;
}

TEST(CrossArchProfile, ReadsTheRowAndKeepsOnlyTheArchRadius) {
    const CrossArchProfile a(rowOf("16.5", "205", "8", "1.5", "4", "1"));
    EXPECT_EQ(a.width(), 205.0f);
    EXPECT_EQ(a.edgeLength(), 8.0f);
    EXPECT_EQ(a.edgeHeight(), 1.5f);
    EXPECT_EQ(a.shapeFactor(), 1.0f);
    // The radius is half of the height less the edge thickness: (16.5 - 4) / 2 = 6.25. The rise is
    // twice that, 12.5.
    EXPECT_EQ(a.archRadius(), 6.25f);
    EXPECT_EQ(a.archRise(), 12.5f);
    // H < t hangs the arch below the baseline.
    const CrossArchProfile b(rowOf("3", "100", "", "1", "4", "1"));
    // (3 - 4) / 2 = -0.5: the sign is kept, not clamped to 0.
    EXPECT_EQ(b.archRadius(), -0.5f);
    EXPECT_EQ(b.edgeRise(0.0f), 0.0f);
}

TEST(StationArch, AZeroEdgeLengthIsOneSampleWideForEveryReader) {
    const struct {
        const char* text;
        double length;
    } cases[] = {
        {"", 0.001},   {"0", 0.001},
        {"-0", 0.001}, {"1e-50", 0.001},  // 0 at single precision: the printer would divide by it
        {"-2", -2.0},  {"1e-30", 1e-30},
    };
    // Both readers of a row must agree on its edge length. Only a length that is zero in single
    // precision is replaced by 0.001; -2 and 1e-30 pass through unchanged.
    for (const auto& c : cases) {
        const CrossArchRow row = rowOf("16.5", "205", c.text, "1.5", "4", "1");
        const StationArch arch = StationArch::fromRow(row);
        const CrossArchProfile profile(row);
        EXPECT_EQ(arch.edgeLength, c.length) << c.text;
        EXPECT_EQ(profile.edgeLength(), static_cast<float>(c.length)) << c.text;
        // 1e-30 fits in a float but its square underflows to 0, so a formula that squared the
        // length before dividing would give 0 / 0 here.
        EXPECT_TRUE(std::isfinite(profile.edgeRise(profile.edgeLength()))) << c.text;
        EXPECT_TRUE(std::isfinite(arch.heightAt(arch.halfSpan()))) << c.text;
    }
}

TEST(CrossArchProfile, ArchRunsFootApexFoot) {
    const CrossArchProfile a(rowOf("16.5", "205", "8", "1.5", "4", "1"));
    const ArchPoint left = a.archPoint(0.0f);
    const ArchPoint apex = a.archPoint(static_cast<float>(std::numbers::pi));
    const ArchPoint right = a.archPoint(kCrossArchTurn);
    EXPECT_EQ(left.x, 0.0f);
    EXPECT_EQ(left.y, 0.0f);
    EXPECT_NEAR(apex.x, 102.5, 1e-3);
    EXPECT_NEAR(apex.y, 12.5, 1e-5);
    EXPECT_NEAR(right.x, 205.0, 1e-3);
    EXPECT_NEAR(right.y, 0.0, 1e-6);
    // The last whole-arch sample stops just short of the right foot.
    const ArchPoint last = a.archPoint(6.28005f);
    // The expected x is W theta / 6.2832 - k r sin(theta). At 6.28005 the first term is 0.9995 of
    // the width, and the sine is about -0.0031, which adds 0.0031 * 6.25. The height r (1 -
    // cos(theta)) is then about 5e-6 * 6.25.
    EXPECT_NEAR(last.x, 0.9995 * 205 + 0.0031 * 6.25, 0.01);
    EXPECT_NEAR(last.y, 5e-6 * 6.25, 1e-6);
}

TEST(CrossArchProfile, ShapeFactorMovesPointsAcrossOnly) {
    // k = 0: the cosine arch y = r (1 - cos(6.2832 x / W)).
    const CrossArchProfile cosine(rowOf("16.5", "205", "8", "1.5", "4", "0"));
    // With k = 0 the sine term vanishes and x is proportional to theta, so the height can be
    // checked from x alone.
    for (float theta : {0.5f, 1.7f, 4.0f}) {
        const ArchPoint p = cosine.archPoint(theta);
        EXPECT_NEAR(p.y, 6.25 * (1 - std::cos(6.2832 * p.x / 205)), 1e-4) << theta;
    }
    // A larger k pushes points toward the nearer foot at the same height.
    const CrossArchProfile steep(rowOf("16.5", "205", "8", "1.5", "4", "2"));
    const CrossArchProfile plain(rowOf("16.5", "205", "8", "1.5", "4", "1"));
    // At theta = 1 the proportional part of x is about 32.6. The sine term takes off about 5.3 for
    // k = 1 and 10.5 for k = 2, leaving about 27.4 and 22.1.
    EXPECT_LT(steep.archPoint(1.0f).x, plain.archPoint(1.0f).x);
    // The shape factor does not enter the height, so the two values are identical, not merely
    // close.
    EXPECT_EQ(steep.archPoint(1.0f).y, plain.archPoint(1.0f).y);
    // k r above W / 6.2832 runs outward past each foot before turning back.
    const CrossArchProfile overhang(rowOf("24", "60", "8", "1.5", "4", "2"));
    // Here r = (24 - 4) / 2 = 10 and k r = 20, against 60 / 6.2832 = 9.55. At theta = 0.3 that
    // gives about 2.9 - 5.9 = -3, left of the foot.
    EXPECT_LT(overhang.archPoint(0.3f).x, 0.0f);
    EXPECT_GT(overhang.archPoint(6.0f).x, 60.0f);
}

TEST(CrossArchProfile, EdgeZoneIsAParabolaFromFootToRim) {
    const CrossArchProfile a(rowOf("16.5", "205", "8", "1.5", "4", "1"));
    EXPECT_EQ(a.edgeRise(0.0f), 0.0f);
    // Halfway out the rise is a quarter of the full one: 1.5 * (4 / 8)^2 = 0.375.
    EXPECT_FLOAT_EQ(a.edgeRise(4.0f), 0.375f);
    EXPECT_FLOAT_EQ(a.edgeRise(8.0f), 1.5f);
}

TEST(EdgeZoneSamples, CounterStepsMakeTheSamplesOfEachZone) {
    const CrossArchProfile a(rowOf("16.5", "205", "6", "1.5", "4", "1"));
    // The spread multiplies the counter's 0.01 step, so a spread of 2 spaces the samples 0.02
    // apart and covers 6 mm in 300 steps, or 301 samples.
    const struct {
        const char* name;
        EdgeSide side;
        float start;
        float spread;
        std::size_t count;
        float spacing;
    } cases[] = {
        // 6 mm of counter in 0.01 steps: the summed steps fall short of 6, so the rim is missed.
        {"paper, left foot", EdgeSide::Left, 0.0f, kPaperEdgeSpread, 600, 0.01f},
        {"paper, from the rim inward", EdgeSide::Right, 0.0f, kPaperEdgeSpread, 600, 0.01f},
        {"screen, half the counter, twice the spread", EdgeSide::Left, 0.0f, 2.0f, 301, 0.02f},
        // Far from 0 the counter's rounding moves the samples by up to a few thousandths.
        {"paper, right foot at 205", EdgeSide::Right, 205.0f, kPaperEdgeSpread, 601, 0.01f},
    };
    for (const auto& c : cases) {
        const EdgeZoneSamples z = edgeZoneSamples(a, c.side, c.start, c.spread);
        ASSERT_EQ(z.offsets.size(), c.count) << c.name;
        EXPECT_EQ(z.offsets.front(), 0.0f) << c.name;
        for (std::size_t i = 1; i < z.offsets.size(); ++i) {
            ASSERT_NEAR(z.offsets[i] - z.offsets[i - 1], c.spacing, 4e-3) << c.name << " " << i;
        }
        // Every sample lies in the zone; the loop stops one sample beyond the last.
        EXPECT_LE(z.offsets.back(), 6.0f) << c.name;
        // The last sample must come within one spacing of the 6 mm rim, so a loop that stopped
        // early fails: at 0.01 spacing the bound is 5.986, which 5.99 clears.
        EXPECT_GT(z.offsets.back(), 6.0f - c.spacing - 4e-3f) << c.name;
        EXPECT_NEAR(z.offsetAfter, z.offsets.back() + c.spacing, 4e-3) << c.name;
        // offsetAfter is the first offset the loop rejected, so it has to lie beyond the rim.
        EXPECT_GT(z.offsetAfter, 6.0f) << c.name;
    }
    // A negative edge length has no zone on either side; the loop stops where it started.
    const CrossArchProfile inward(rowOf("16.5", "205", "-2", "1.5", "4", "1"));
    for (EdgeSide side : {EdgeSide::Left, EdgeSide::Right}) {
        const EdgeZoneSamples z = edgeZoneSamples(inward, side, 205.0f, kPaperEdgeSpread);
        EXPECT_TRUE(z.offsets.empty());
        EXPECT_EQ(z.offsetAfter, 0.0f);
    }
}

struct CheckCase {
    const char* name;
    int slot;
    Column column;
    const char* text;
    // When false, only height and width are checked; the edge length, rise and shape factor join
    // in when true.
    bool allFive;
    const char* expected;  // nullptr: the check passes
};

TEST(CheckCrossArchRows, NamesTheFirstEmptyFieldAndItsRow) {
    const CheckCase cases[] = {
        {"height", 0, Column::ArchHeight, "", false,
         "You must enter a value for the Height of Curve 0"},
        {"width", 3, Column::ArchWidth, "", false,
         "You must enter a value for the Width of Curve 3"},
        {"edge length", 2, Column::EdgeLength, "", true,
         "You must enter the edge length for curve 2"},
        {"rise", 4, Column::EdgeHeight, "", true, "You must enter the rise for curve 4"},
        {"shape factor", 1, Column::ShapeFactor, "", true,
         "You must enter a shape factor for curve 1"},
        {"edge length, two checks", 2, Column::EdgeLength, "", false, nullptr},
        {"shape factor, two checks", 1, Column::ShapeFactor, "", false, nullptr},
        {"thickness is not checked", 1, Column::EdgeThickness, "", true, nullptr},
        {"position is not checked", 1, Column::ArchPosition, "", true, nullptr},
        {"spaces pass", 0, Column::ArchHeight, "  ", true, nullptr},
        {"hidden slot 5 is ignored", 5, Column::ArchHeight, "", true, nullptr},
    };
    for (const CheckCase& c : cases) {
        // Each case starts from a fresh document, so a field blanked by one case cannot trigger
        // the message of the next.
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        doc.setRowText(c.slot, c.column, c.text);
        const auto message = checkCrossArchRows(doc, c.allFive);
        if (c.expected == nullptr) {
            EXPECT_FALSE(message.has_value()) << c.name << ": " << message.value_or("");
        } else {
            // The placeholder turns a missing message into a readable mismatch. The whole text is
            // compared, including "Curve" in two messages and "curve" in the others.
            EXPECT_EQ(message.value_or("<none>"), c.expected) << c.name;
        }
    }
}

TEST(CheckCrossArchRows, RowsComeFirstThenTheChecksWithinARow) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setRowText(1, Column::ArchHeight, "");
    doc.setRowText(0, Column::ShapeFactor, "");
    doc.setRowText(0, Column::ArchWidth, "");
    // Three fields are blank. Row 0 is reported before row 1, and within it the width before the
    // shape factor, whatever order they were cleared in.
    EXPECT_EQ(checkCrossArchRows(doc, true), "You must enter a value for the Width of Curve 0");
    doc.setRowText(0, Column::ArchWidth, "205");
    EXPECT_EQ(checkCrossArchRows(doc, true), "You must enter a shape factor for curve 0");
    // Row 0 still lacks its shape factor, but the shorter check does not look at it and moves on
    // to row 1.
    EXPECT_EQ(checkCrossArchRows(doc, false), "You must enter a value for the Height of Curve 1");
}

TEST(CheckCrossArchRows, SixRowsEndAtIndexFive) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    test::addTopExtraRow(doc);
    // The added row must arrive filled in, or the full check would already report it here.
    EXPECT_FALSE(checkCrossArchRows(doc, true).has_value());
    doc.setRowText(5, Column::ArchHeight, "");
    // With six rows, slot 5 is checked like the others, and the message gives its index from 0.
    EXPECT_EQ(checkCrossArchRows(doc, false), "You must enter a value for the Height of Curve 5");
}

}  // namespace
}  // namespace quorvel
