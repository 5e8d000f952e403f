// The whole plate from the worked example: the stations' printed arches across, the long arch
// along, heights bounded by both, contours where the arches say.
#include "plate/plate_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "crossarch/cross_arch_profile.h"
#include "crossarch/station_arch.h"
#include "longarch/long_arch_profile.h"
#include "plate/contours.h"
#include "plate/height_grid.h"
#include "support/cello_design.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Builds plate surfaces from complete designs and holds them against the arch profiles, the height
// grid, the contours and the outline. workedExample fills a document and sets its five slopes to
// 0.5; plateOf builds the surface from it and reports the builder's message if that fails. The
// tests then ask the surface for heights at (x along the plate, y from the centre line) and
// compare them with what the same document's profiles give. Contours and grids are derived from
// the surface, so those tests also bind them to its heights and outline. The last test goes the
// other way and checks the messages of designs that give no surface.
ArchingDocument workedExample() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setText(Field::SlopeLowerBout, "0.5");
    doc.setText(Field::SlopeLowerCorner, "0.5");
    doc.setText(Field::SlopeCBout, "0.5");
    doc.setText(Field::SlopeUpperCorner, "0.5");
    doc.setText(Field::SlopeUpperBout, "0.5");
    return doc;
}

// The surface is moved out of the local build result, so the caller owns it. Some callers pass a
// temporary document, so the surface must not depend on the document after it is built.
PlateSurface plateOf(const ArchingDocument& doc) {
    PlateBuild built = PlateSurface::build(doc);
    EXPECT_TRUE(built.surface.has_value()) << built.message;
    return std::move(*built.surface);
}

TEST(PlateSurface, EachStationIsItsPrintedCrossArch) {
    const ArchingDocument doc = workedExample();
    const PlateSurface plate = plateOf(doc);
    // The slot indexes both the document's rows and the plate's stations, so the two must run in
    // the same order.
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        const CrossArchProfile profile(doc.row(slot));
        const StationArch arch = StationArch::fromRow(doc.row(slot));
        const double x = plate.stations()[static_cast<std::size_t>(slot)].x;
        // Arch points count x from the arch's left foot, the plate counts y from the centre line.
        // With a width of 205, half is 102.5, so the foot at x 0 is looked up at y -102.5.
        const double half = profile.width() / 2.0;
        for (const ArchSample& s : archSamples(ArchSweep::Whole)) {
            // The profile's heights start at the edge's upper face while the plate's start at its
            // base, so the edge thickness is added.
            const ArchPoint p = profile.archPoint(s);
            EXPECT_NEAR(plate.height(x, p.x - half), arch.edgeThickness + p.y, 0.05)
                << "slot " << slot << " theta " << s.theta;
        }
        // Beyond the arch's foot, u counts outwards across the edge zone. The same rise is
        // expected on both sides, at -half - u and half + u.
        for (float u : stepSequence(0.0f, profile.edgeLength(), 0.01f)) {
            const double rim = arch.edgeThickness + profile.edgeRise(u);
            EXPECT_NEAR(plate.height(x, -half - u), rim, 0.05) << "slot " << slot << " u " << u;
            EXPECT_NEAR(plate.height(x, half + u), rim, 0.05) << "slot " << slot << " u " << u;
        }
    }
}

TEST(PlateSurface, TheCentreLineIsTheLongArch) {
    const ArchingDocument doc = workedExample();
    const PlateSurface plate = plateOf(doc);
    LongArchProfile profile(doc, Precision::Paper);
    const LongArchPrintSequence sequence = profile.longArchPrintPoints(1.0f);
    // Guards against a sequence so short that the loop would prove little. The value is the last
    // index, not a count, hence the <= below.
    ASSERT_GT(sequence.last, 100);
    for (int k = 0; k <= sequence.last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // No edge thickness is added here, unlike for the cross arches: the long arch's y already
        // counts from the plate's base.
        EXPECT_NEAR(plate.height(sequence.x[i], 0.0), sequence.y[i], 0.05) << "x " << sequence.x[i];
    }
}

TEST(PlateSurface, HeightsStayBetweenTheBaseAndTheCentreLine) {
    const PlateSurface plate = plateOf(workedExample());
    const HeightGrid grid = sampleHeights(plate, 1.0);
    for (int i = 0; i < grid.nx; ++i) {
        const double centre = plate.height(grid.x(i), 0.0);
        for (int j = 0; j < grid.ny; ++j) {
            // Only points within the outline are held to the bounds.
            if (!grid.inside[grid.index(i, j)]) {
                continue;
            }
            const double z = grid.z[grid.index(i, j)];
            ASSERT_GE(z, 0.0) << grid.x(i) << ", " << grid.y(j);
            ASSERT_LE(z, plate.highest() + 1e-9) << grid.x(i) << ", " << grid.y(j);
            // The tightest bound: across the plate no point may rise above the centre line at the
            // same x. The 1e-9 absorbs rounding.
            ASSERT_LE(z, centre + 1e-9) << grid.x(i) << ", " << grid.y(j);
        }
    }
}

TEST(PlateSurface, AContourCrossesTheLowerBoutWhereItsArchHasThatHeight) {
    const ArchingDocument doc = workedExample();
    const PlateSurface plate = plateOf(doc);
    const StationArch lowerBout = StationArch::fromRow(doc.row(0));
    // This must be a level the tracing below produces at its 0.5 interval, otherwise no line
    // matches and the count of crossings fails.
    const double level = lowerBout.archHeight - 1.0;
    // Where the station's arch falls to the level, right of the centre line.
    double low = 0.0;
    double high = lowerBout.archWidth / 2.0;
    // Bisection: the arch stays above the level at low and not above it at high, which needs a
    // height that falls outwards from the centre. Sixty halvings shrink a half width of about 100
    // to below what a double can resolve there.
    for (int k = 0; k < 60; ++k) {
        const double mid = (low + high) / 2.0;
        (lowerBout.heightAt(mid) > level ? low : high) = mid;
    }
    const double expected = low;
    const double stationX = plate.stations().front().x;

    const auto lines = traceContours(plate, 0.5, 0.5);
    std::vector<double> crossings;
    for (const auto& line : lines) {
        if (std::abs(line.level - level) > 1e-9) {
            continue;
        }
        // A closed line also has the segment from its last point to its first, an open one does
        // not. Four points give k = 0 to 3 when closed and 0 to 2 when open. Adding to k rather
        // than subtracting from the unsigned size keeps an empty line from wrapping round.
        for (std::size_t k = 0; k + (line.closed ? 0 : 1) < line.points.size(); ++k) {
            const auto& [x1, y1] = line.points[k];
            const auto& [x2, y2] = line.points[(k + 1) % line.points.size()];
            // A point exactly on the station counts as right of it, so a line passing through that
            // point is counted once. The test also implies x1 != x2, which the division below
            // needs.
            if ((x1 < stationX) != (x2 < stationX)) {
                crossings.push_back(y1 + (y2 - y1) * (stationX - x1) / (x2 - x1));
            }
        }
    }
    // One crossing on each side of the centre line. The tracing order is not relied on, so the
    // larger is taken as the right one.
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NEAR(std::max(crossings[0], crossings[1]), expected, 0.2);
    EXPECT_NEAR(std::min(crossings[0], crossings[1]), -expected, 0.2);
}

// Takes the smallest distance from the point to any side of the outline's polygon, whose last
// point is joined back to its first.
double distanceToOutline(const PlateOutline& outline, std::pair<double, double> p) {
    const auto ring = outline.polygon(0.05);
    double best = 1e9;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const auto [ax, ay] = ring[k];
        const auto [bx, by] = ring[(k + 1) % ring.size()];
        const double dx = bx - ax;
        const double dy = by - ay;
        // The foot of the perpendicular as a fraction of the side, clamped to its ends: for the
        // side (0, 0)-(4, 0) and the point (5, 1), 20 / 16 becomes 1 and the distance is measured
        // to (4, 0). The floor of 1e-18 turns a side of zero length into t = 0 instead of 0 / 0.
        const double t = std::clamp(
            ((p.first - ax) * dx + (p.second - ay) * dy) / std::max(1e-18, dx * dx + dy * dy), 0.0,
            1.0);
        best = std::min(best, std::hypot(p.first - ax - t * dx, p.second - ay - t * dy));
    }
    return best;
}

// Lines that ran into the outline were dropped, and the rest closed round the plate's ends on
// heights the surface does not have there.
TEST(PlateContours, LieOnTheirLevelInsideTheOutlineAndEndOnIt) {
    // Holds the two plates, not contour lines. The pair must outlive the loop, which takes
    // pointers into it.
    const auto lines = [] {
        ArchingDocument cello;
        test::loadCelloPlate(cello);
        return std::pair{plateOf(workedExample()), plateOf(cello)};
    }();
    for (const PlateSurface* plate : {&lines.first, &lines.second}) {
        const PlateOutline& outline = plate->outline();
        const auto contours = traceContours(*plate, 0.5, 1.0);
        // Without enough contours the checks inside the loop could pass by having nothing to look
        // at.
        ASSERT_GT(contours.size(), 8u);
        int open = 0;
        for (const auto& line : contours) {
            EXPECT_NEAR(line.level, std::round(line.level), 1e-9);
            for (const auto& [x, y] : line.points) {
                // A line's end on the outline lies on the chord between two of its points.
                ASSERT_LE(std::abs(y), outline.halfWidth(x) + 0.005) << line.level;
                ASSERT_NEAR(plate->height(x, y), line.level, 0.02)
                    << line.level << " at " << x << ", " << y;
            }
            if (!line.closed) {
                ++open;
                for (const auto& end : {line.points.front(), line.points.back()}) {
                    EXPECT_LT(distanceToOutline(outline, end), 0.01) << line.level;
                }
            }
        }
        // At least one line must have ended on the outline, or the end check above never ran.
        EXPECT_GT(open, 0);
    }
}

// The centre line beyond the plate's ends counted as inside, so the height grid listed points
// past the outline.
TEST(PlateOutline, EndsAtThePlatesEndsOnTheCentreLineToo) {
    const PlateSurface plate = plateOf(workedExample());
    const PlateOutline& outline = plate.outline();
    // A point well inside must count as inside, so an outline that refuses everything cannot pass.
    EXPECT_TRUE(outline.contains((outline.xMin() + outline.xMax()) / 2.0, 0.0));
    for (const double x : {outline.xMin() - 0.5, outline.xMax() + 0.5, -100.0, 1000.0}) {
        EXPECT_FALSE(outline.contains(x, 0.0)) << x;
    }
    const HeightGrid grid = sampleHeights(plate, 1.0);
    for (int j = 0; j < grid.ny; ++j) {
        for (int i = 0; i < grid.nx; ++i) {
            if (grid.inside[grid.index(i, j)]) {
                EXPECT_GE(grid.x(i), outline.xMin());
                EXPECT_LE(grid.x(i), outline.xMax());
            }
        }
    }
}

TEST(PlateSurface, ADesignItCannotBuildNamesTheStation) {
    struct Case {
        const char* name;
        int slot;
        Column column;
        const char* value;
        std::string message;
    };
    const Case cases[] = {
        {"out of order", 2, Column::ArchPosition, "100",
         "The plate map needs the stations in order along the plate: C-bout does not lie beyond "
         "Lower Corner"},
        {"no width", 3, Column::ArchWidth, "0",
         "The plate map needs a width: the Arch Width of Upper Corner is 0"},
        {"an empty height", 1, Column::ArchHeight, "",
         "You must enter a value for the Height of Curve 1"},
    };
    for (const auto& c : cases) {
        // A fresh document for each case, so that one spoilt cell is the only difference from a
        // design that builds.
        ArchingDocument doc = workedExample();
        doc.setRowText(c.slot, c.column, c.value);
        const PlateBuild built = PlateSurface::build(doc);
        EXPECT_FALSE(built.surface.has_value()) << c.name;
        EXPECT_EQ(built.message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace quorvel
