// Measured arches on the command line: fit prints and writes the fitted design, print shows
// the measured points at full size, and no output may replace an input.
#include <gtest/gtest.h>

#include <cmath>

#include "cli/program_run.h"
#include "crossarch/station_arch.h"
#include "support/file_test_support.h"
#include "support/page_raster.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Feeds measured points to fit and print and checks the results against a known arch. The
// measurements are generated from the worked example's lower bout with a changed shape factor, so
// the right answer of the fit is known beforehand. Every test starts from fresh copies of the
// design and the measurements in a scratch folder. The last test goes as far as paper: it
// rasterises the printed PDF and finds a measured point's cross by the centre of its dark pixels.
const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

StationArch lowerBout() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    return StationArch::fromRow(doc.row(0));
}

// The lower bout measured every 5 mm from a plate with shape factor 1.3, alternating noise.
std::string measuredLowerBout() {
    // Everything but the shape factor stays as in the design, so a fit that changes the shape
    // factor alone can reach this arch.
    StationArch truth = lowerBout();
    truth.shapeFactor = 1.3;
    std::string text = "station,y_mm,height_mm\n";
    int i = 0;
    // Gives 45 points, both ends included, since multiples of 5 are exact in a double. The
    // outermost, at 110 mm, are still inside the rim at 110.5 mm; a wider range would be refused.
    for (double y = -110; y <= 110; y += 5) {
        const double noise = (i++ % 2 == 0) ? 0.01 : -0.01;
        text += "LB," + std::to_string(y) + "," + std::to_string(truth.heightAt(y) + noise) + "\n";
    }
    return text;
}

class FitCommand : public ::testing::Test {
  protected:
    FitCommand() {
        test::writeBytes(design, test::readBytes(kDesign));
        test::writeBytes(measured, measuredLowerBout());
    }
    // Has to come before the two paths, whose initialisers call scratch.file.
    test::ScratchFolder scratch;
    std::string design = scratch.file("plate.arh");
    std::string measured = scratch.file("plate.csv");
};

TEST_F(FitCommand, PrintsTheFitAndWritesItOnlyIntoTheOutput) {
    const auto run = test::runQuorvel({"fit", design, measured}, scratch.path);
    ASSERT_EQ(run.status, 0) << run.err;
    // The text stops at two decimals, so a third digit may vary: 1.300 and 1.304 both match.
    EXPECT_NE(run.out.find("LB: shape factor 1.000 -> 1.30"), std::string::npos) << run.out;
    // Once the shape is recovered only the noise is left. Every point is then off by 0.01 in one
    // direction or the other, so the largest deviation and the rms are equal.
    EXPECT_NE(run.out.find("deviation after:  largest 0.010 mm, rms 0.010 mm"), std::string::npos)
        << run.out;

    const std::string before = test::readBytes(design);
    const std::string fitted = scratch.file("fitted.arh");
    ASSERT_EQ(test::runQuorvel({"fit", design, measured, "--also-size", "-o", fitted}, scratch.path)
                  .status,
              0);
    EXPECT_EQ(test::readBytes(design), before);
    const auto shown = test::runQuorvel({"show", fitted}, scratch.path);
    EXPECT_NE(shown.out.find("1.3"), std::string::npos) << shown.out;
}

TEST_F(FitCommand, RefusesWithAMessageAndWritesNothing) {
    const std::string bad = scratch.file("bad.csv");
    test::writeBytes(bad, "station,y_mm,height_mm\nLB,0,16\nLB,5,16\nLB,500,3\n");
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::string message;
    };
    const std::string out = scratch.file("out.arh");
    const Case cases[] = {
        {"a point beyond the rim",
         {"fit", design, bad, "-o", out},
         "Station LB (line 4): y = 500 mm lies beyond the rim (110.5 mm from the centre line)"},
        {"a station with no points",
         {"fit", design, measured, "--station", "UB", "-o", out},
         "Station UB has no measured points"},
        {"the output is the design",
         {"fit", design, measured, "-o", design},
         "The output file is the design file itself; choose another output file"},
        {"the output is the measurements",
         {"fit", design, measured, "-o", measured},
         "The output file is the measured arches file itself; choose another output file"},
        {"print with bad measurements",
         {"print", "cross", design, "--measured", bad, "-o", scratch.file("o.pdf")},
         "Station LB (line 4): y = 500 mm lies beyond the rim (110.5 mm from the centre line)"},
    };
    const std::string designBytes = test::readBytes(design);
    const std::string measuredBytes = test::readBytes(measured);
    for (const auto& c : cases) {
        const auto run = test::runQuorvel(c.words, scratch.path);
        EXPECT_EQ(run.status, 1) << c.name;
        // The whole of standard error must be this one line, so a usage text after the message
        // would fail.
        EXPECT_EQ(run.err, c.message + "\n") << c.name;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
        // The print case writes to o.pdf instead of out, so both names are checked after every
        // case.
        EXPECT_FALSE(std::filesystem::exists(scratch.file("o.pdf"))) << c.name;
        EXPECT_EQ(test::readBytes(design), designBytes) << c.name;
        EXPECT_EQ(test::readBytes(measured), measuredBytes) << c.name;
    }
}

// A point well above the arch, where nothing else is printed: its cross's centre on paper.
TEST_F(FitCommand, PrintedCrossStandsAtItsPointAtFullSize) {
    const StationArch arch = lowerBout();
    // Replaces the measurements written by the constructor. The points at 0 and 40 lie on the arch
    // itself; only the one at -40, with height 22, stands clear of the curve, so its cross can be
    // found alone.
    test::writeBytes(measured, "station,y_mm,height_mm\nLB,-40,22\nLB,0," +
                                   std::to_string(arch.heightAt(0)) + "\nLB,40," +
                                   std::to_string(arch.heightAt(40)) + "\n");
    const std::string pdf = scratch.file("overlay.pdf");
    const auto run = test::runQuorvel({"print", "cross", design, "--measured", measured, "-o", pdf},
                                      scratch.path);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto page = test::rasterisePdf(pdf, 600, scratch.file("page"));
    ASSERT_TRUE(page.has_value());

    // Paper millimetres: 6.35 mm margins, the lower bout's baseline 2 mm above the bottom of
    // the printable area, its left foot W / 2 left of the middle.
    const double x = 6.35 + 266.7 / 2 - 40.0;
    // Paper y grows downwards, so height is subtracted from the baseline. The baseline stands for
    // the edge thickness, not for zero height: with a thickness of 4 the cross is 22 - 4 = 18 mm
    // above it, at 207.55 - 18 = 189.55 mm.
    const double y = 6.35 + 203.2 - 2.0 - (22.0 - arch.edgeThickness);
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    // Searches 3 mm to each side of the expected centre. Any other ink in this square would pull
    // the mean away from the cross, which is why the point was chosen far from the curve.
    for (int py = page->px(y - 3); py <= page->px(y + 3); ++py) {
        for (int px = page->px(x - 3); px <= page->px(x + 3); ++px) {
            if (page->dark(px, py)) {
                // Half a pixel is added because the index names a pixel's edge and the mean is
                // wanted at its middle.
                sumX += px + 0.5;
                sumY += py + 0.5;
                ++count;
            }
        }
    }
    // Fatal, because the means below divide by count; it also keeps a few stray pixels from
    // passing as a cross.
    ASSERT_GT(count, 50);
    // At 600 dpi a pixel is about 0.042 mm, so the tolerance allows a little over two pixels.
    EXPECT_NEAR(page->mm(sumX / count), x, 0.1);
    EXPECT_NEAR(page->mm(sumY / count), y, 0.1);
}

}  // namespace
}  // namespace quorvel
