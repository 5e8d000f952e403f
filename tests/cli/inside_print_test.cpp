// The inside templates on paper: the worked example's lower-bout card printed on A3, rasterised
// at 600 dpi, stands at the hollowed plate's section within 0.1 mm across the whole card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cli/program_run.h"
#include "graduation/inside_templates.h"
#include "support/page_raster.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::GrayPage;

constexpr double kDepth = kDefaultTemplateDepth;
constexpr double kTolerance = 0.1;

// The section's height at card x, between its samples.
double sectionAt(const std::vector<CutPoint>& section, double x) {
    for (std::size_t i = 1; i < section.size(); ++i) {
        if (section[i].x >= x && section[i].x > section[i - 1].x) {
            const double t = (x - section[i - 1].x) / (section[i].x - section[i - 1].x);
            return section[i - 1].y + t * (section[i].y - section[i - 1].y);
        }
    }
    return section.back().y;
}

TEST(InsidePrint, TheLowerBoutCardStandsAtTheInsideSection) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    const GraduationBuild built = buildGraduatedDesign(doc, defaultGraduation(PlateKind::Top));
    ASSERT_TRUE(built.design.has_value());
    const std::vector<CutPoint> section =
        insideSection(*built.design, built.design->plate->stations().front().x);
    const double width = section.back().x;

    test::ScratchFolder scratch;
    const std::string pdf = (scratch.path / "inside.pdf").string();
    const auto run =
        test::runQuorvel({"--home", scratch.path.string(), "print", "inside",
                          QUORVEL_FIXTURES "/worked_example.arh", "-o", pdf, "--paper", "a3"},
                         scratch.path);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto page = test::rasterisePdf(pdf, 600, (scratch.path / "page").string());
    ASSERT_TRUE(page.has_value());

    // The lowest card is the lower bout's: its base is the lowest line as long as the card.
    int base = -1;
    test::Run baseRun;
    for (int y = page->height - 1; y >= 0 && base < 0; --y) {
        for (const test::Run& r : page->rowRuns(y, 0, page->width)) {
            if (page->mm(r.length()) > width - 1.0) {
                base = y;
                baseRun = r;
            }
        }
    }
    ASSERT_GE(base, 0);
    EXPECT_NEAR(page->mm(baseRun.length()), width, kTolerance + 0.2);
    int baseTop = base;
    while (baseTop > 0 && page->dark(baseRun.first + 50, baseTop - 1)) {
        --baseTop;
    }
    const double baseCentre = (base + baseTop) / 2.0;
    int measured = 0;
    // Across the card, clear of the label at its middle and of the marks.
    for (double x = 5.0; x < width - 5.0; x += 7.3) {
        if (std::abs(x - width / 2.0) < 25.0) {
            continue;
        }
        const int column = baseRun.first + page->px(x);
        const int top = base - page->px(kDepth + 25.0);
        const std::vector<test::Run> runs = page->columnRuns(column, std::max(0, top), baseTop);
        ASSERT_FALSE(runs.empty()) << x;
        // The lowest line above the base is the card's edge; the card above lies beyond a gap.
        const double height = page->mm(baseCentre - runs.back().centre()) - kDepth;
        EXPECT_NEAR(height, sectionAt(section, x + 0.5 * 25.4 / 600.0), kTolerance) << x;
        ++measured;
    }
    EXPECT_GT(measured, 20);
}

}  // namespace
}  // namespace quorvel
