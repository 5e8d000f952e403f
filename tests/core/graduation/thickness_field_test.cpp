// The graduation of the worked example's top: the thickness field's targets, its smoothness,
// the inside along the normal, the weight, and the graduation file.
#include "graduation/thickness_field.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/graduation_file.h"
#include "graduation/graduated_plate.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Lays the default top graduation over the worked example's plate and measures what comes out. The
// fixture builds the plate surface from a loaded document, then a ThicknessField over plate and
// graduation. Some tests ask the field for thicknesses directly, while others pass it through
// graduatedPlate to get inside points, volume and weight. The refusal test changes copies of the
// same graduation, and the last two tests need no plate, only the graduation file's text and path.
PlateSurface workedPlate() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    PlateBuild built = PlateSurface::build(doc);
    EXPECT_TRUE(built.surface.has_value()) << built.message;
    return std::move(*built.surface);
}

class WorkedTop : public ::testing::Test {
  protected:
    // Members are built in the order they stand here, and the field is made from the other two, so
    // it must stay last.
    PlateSurface plate = workedPlate();
    Graduation graduation = defaultGraduation(PlateKind::Top);
    ThicknessField field{plate, graduation};
};

TEST_F(WorkedTop, EveryZoneHasItsTargetAtItsCentre) {
    for (const ZoneCentre& c : field.zonePoints()) {
        EXPECT_NEAR(field.at(c.x, c.y), graduation.target(c.zone), 1e-6) << zoneName(c.zone);
        // The same point mirrored across the centre line must carry the same target.
        EXPECT_NEAR(field.at(c.x, -c.y), graduation.target(c.zone), 1e-6) << zoneName(c.zone);
    }
}

TEST_F(WorkedTop, TheFieldStaysBetweenItsTargetsAndMeetsTheEdge) {
    for (double x = plate.xMin(); x <= plate.xMax(); x += 3.0) {
        const double rim = plate.outline().halfWidth(x);
        EXPECT_NEAR(field.at(x, rim), graduation.target(Zone::Edge), 1e-9) << x;
        for (double y = -rim; y <= rim; y += 2.0) {
            const double t = field.at(x, y);
            // Blends may not overshoot the targets they join: everywhere within the outline the
            // default top stays between 2.4 and 4.0 mm, with 1e-9 left for rounding.
            EXPECT_GE(t, 2.4 - 1e-9) << x << "," << y;
            EXPECT_LE(t, 4.0 + 1e-9) << x << "," << y;
        }
    }
}

// Across the lower bout the slope on either side of each blend's joint is the same: no kink.
TEST_F(WorkedTop, TheFieldHasNoKinkWhereItsBlendsMeet) {
    const double x = plate.stations().front().x;
    const double rim = plate.outline().halfWidth(x);
    // The two insets are the ends of the fluting's blend. One-sided slopes over 0.001 mm are
    // compared there; a kink would keep them apart however small the step, while plain curvature
    // stays within 0.01.
    for (double inset : {kFlutingInset, kFlutingInset + kFlutingBlend}) {
        const double y = rim - inset;
        const double h = 1e-3;
        const double before = (field.at(x, y) - field.at(x, y - h)) / h;
        const double after = (field.at(x, y + h) - field.at(x, y)) / h;
        EXPECT_NEAR(before, after, 0.01) << inset;
    }
}

// The inside point lies the thickness away from the outside surface: the nearest outside point,
// searched on a fine grid of the outside alone, is that far.
TEST_F(WorkedTop, TheInsideLiesTheThicknessFromTheOutside) {
    const PlateShape shape = graduatedPlate(field);
    int checked = 0;
    for (double x = plate.xMin() + 20; x < plate.xMax() - 20; x += 37.0) {
        for (double y = -60.0; y <= 60.0; y += 20.0) {
            const InsideSample s = insideAt(shape, x, y);
            // On the rib plane the inside is set by the plane and not by the offset, so the
            // distance checked below does not apply there.
            if (s.onRibPlane || !plate.inside(x, y)) {
                continue;
            }
            double nearest = 1e9;
            // The 6 mm reach exceeds the 4 mm greatest thickness, so the nearest point falls
            // inside the window. The grid misses it by at most about 0.035 mm sideways: over a
            // flat patch 2.4 mm thick that reads 2.4003, well within 0.01.
            for (double dx = -6.0; dx <= 6.0; dx += 0.05) {
                for (double dy = -6.0; dy <= 6.0; dy += 0.05) {
                    const double dz = plate.height(x + dx, y + dy) - s.inside;
                    nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy + dz * dz));
                }
            }
            EXPECT_NEAR(nearest, s.thickness, 0.01) << x << "," << y;
            ++checked;
        }
    }
    // Skipped points are not counted, so a run that skipped nearly all of them fails here instead
    // of passing with nothing measured.
    EXPECT_GT(checked, 20);
}

TEST_F(WorkedTop, ATopWeighsWhatMakersFinishOneAt) {
    // Density is in g/cm3 and lengths are in mm, so a slip in the unit conversion would land far
    // outside the 50 to 80 g window.
    const double grams = plateWeight(plateVolume(graduatedPlate(field), 1.0), graduation.density);
    EXPECT_GT(grams, 50.0);
    EXPECT_LT(grams, 80.0);
}

TEST_F(WorkedTop, AThicknessThatCannotBeIsRefusedNamingItsZone) {
    // One outside height per zone. Only the last, 4 mm, is below the 4.5 mm edge tried further
    // down, so that is the height it is refused against.
    const std::array<double, kZones.size()> heights{15, 12, 12, 5, 4};
    EXPECT_FALSE(checkGraduation(graduation, heights).has_value());
    struct Case {
        Zone zone;
        double value;
        const char* named;
    };
    for (const Case& c : {Case{Zone::Fluting, 0.0, "the fluting must be more than 0 mm"},
                          Case{Zone::Centre, -1.0, "the centre (soundpost and bass bar) must"},
                          Case{Zone::Edge, 4.5, "the edge (4.50 mm) is more than"}}) {
        // A fresh copy for each case leaves one bad value in it, so the refusal can come from that
        // zone alone.
        Graduation g = graduation;
        g.target(c.zone) = c.value;
        const auto why = checkGraduation(g, heights);
        ASSERT_TRUE(why.has_value());
        EXPECT_NE(why->find(c.named), std::string::npos) << *why;
    }
    Graduation heavy = graduation;
    heavy.density = 1.6;
    // With value_or a missing refusal shows up as a failed comparison, not as a read of an empty
    // optional.
    EXPECT_EQ(checkGraduation(heavy, heights).value_or(""),
              "The density must lie between 0.1 and 1.5 g/cm3");
}

TEST(GraduationFile, ReadsBackWhatItWritesAndKeepsDefaultsForWhatDoesNotRead) {
    Graduation back = defaultGraduation(PlateKind::Back);
    back.density = 0.65;
    // The default centre for a back is 4.3, so a value lost in writing or reading would come back
    // as 4.3 and not as 4.6.
    back.target(Zone::Centre) = 4.6;
    back.ribBand = 5.5;
    const GraduationRead read = parseGraduation(formatGraduation(back));
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.graduation, back);

    // The unreadable density costs one warning and falls back to the back's default, maple. The
    // edge line after it is still read, and the centre, which is absent, takes its default without
    // a warning.
    const GraduationRead damaged = parseGraduation("plate=back\r\ndensity=abc\r\nedge=3.9\r\n");
    EXPECT_EQ(damaged.warnings.size(), 1u);
    EXPECT_EQ(damaged.graduation.density, kMapleDensity);
    EXPECT_EQ(damaged.graduation.target(Zone::Edge), 3.9);
    EXPECT_EQ(damaged.graduation.target(Zone::Centre), 4.3);
}

TEST(GraduationFile, StandsBesideItsDesign) {
    EXPECT_EQ(graduationPathFor("/home/m/arching-files/Sample.arh"),
              "/home/m/arching-files/Sample.grad");
    // The dot in the folder name is not an extension: with none on the file itself, .grad is
    // appended.
    EXPECT_EQ(graduationPathFor("/home/m.d/design"), "/home/m.d/design.grad");
    EXPECT_EQ(graduationPathFor("C:\\Arc\\Cello.ARH"), "C:\\Arc\\Cello.grad");
    // A design without a graduation file is an ordinary case: defaults for a top, and no warning.
    const GraduationRead none = readGraduationFile("/nonexistent/Sample.grad");
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.warnings.empty());
    EXPECT_EQ(none.graduation, defaultGraduation(PlateKind::Top));
}

}  // namespace
}  // namespace quorvel
