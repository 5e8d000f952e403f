// Printed templates measured on paper: the worked example's PDF rasterised at 600 dpi.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "cli/program_run.h"
#include "support/page_raster.h"

namespace quorvel {
namespace {

using test::GrayPage;

constexpr double kMargin = 6.35;
constexpr double kPrintableHeight = 203.2;
constexpr double kPen = 0.254;  // the default six printer dots at 600 dpi
constexpr double kTolerance = 0.1;
const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

struct Span {
    int first = 0;  // columns
    int last = 0;
    double centre() const { return (first + last + 1) / 2.0; }  // in pixel edges
};

// Groups of neighbouring columns that satisfy a test.
template <typename Test>
std::vector<Span> columnGroups(const GrayPage& page, Test test) {
    std::vector<Span> groups;
    for (int x = 0; x < page.width; ++x) {
        if (!test(x)) {
            continue;
        }
        if (!groups.empty() && groups.back().last == x - 1) {
            groups.back().last = x;
        } else {
            groups.push_back({x, x});
        }
    }
    return groups;
}

// The run of column x that is a vertical tick of 4 mm, if any; maxMm allows for a label that
// touches the tick.
std::optional<test::Run> tickRun(const GrayPage& page, int x, int y0, int y1,
                                 double maxMm = 4.0 + 2 * kPen) {
    for (const test::Run& run : page.columnRuns(x, y0, y1)) {
        const double length = page.mm(run.length());
        if (length >= 3.5 && length <= maxMm) {
            return run;
        }
    }
    return std::nullopt;
}

class FullSize : public ::testing::Test {
  protected:
    GrayPage print(const std::string& what) {
        const std::string pdf = scratch.file(what + ".pdf");
        const auto run = test::runQuorvel({"print", what, kDesign, "-o", pdf}, scratch.path);
        EXPECT_EQ(run.status, 0) << run.err;
        auto page = test::rasterisePdf(pdf, 600, scratch.file("page"));
        EXPECT_TRUE(page.has_value());
        return page.value_or(GrayPage{});
    }
    test::ScratchFolder scratch;
};

// Row 0, the lower bout: H 16.5, W 205, edge 8 rising 1.5, thickness 4, shape factor 1.
TEST_F(FullSize, CrossArchOfTheLowerBoutIsTrueSize) {
    const GrayPage page = print("cross");
    ASSERT_GT(page.width, 0);
    // Row 0 has the lowest fifth of the printable area to itself.
    const int bandTop = page.px(kMargin + kPrintableHeight * 4 / 5 + 2.5);
    const int bandBottom = page.height;  // the foot ticks reach into the margin

    // Three 4 mm ticks: left foot, apex, right foot.
    const auto ticks = columnGroups(
        page, [&](int x) { return tickRun(page, x, bandTop, bandBottom).has_value(); });
    ASSERT_EQ(ticks.size(), 3u);
    const auto footTick = tickRun(page, static_cast<int>(ticks[0].centre()), bandTop, bandBottom);
    const auto apexTick = tickRun(page, static_cast<int>(ticks[1].centre()), bandTop, bandBottom);
    const double baseline = page.mm((footTick->first + footTick->last + 1) / 2.0);
    const double apex = page.mm((apexTick->first + apexTick->last + 1) / 2.0);
    const double leftFoot = page.mm(ticks[0].centre());
    const double rightFoot = page.mm(ticks[2].centre());

    EXPECT_NEAR(baseline, kMargin + kPrintableHeight - 2.0, kTolerance);
    EXPECT_NEAR(leftFoot, kMargin + 266.7 / 2 - 205.0 / 2, kTolerance);
    // The README's ruler check: the Width is foot to foot. The right tick marks the last arch
    // sample, x(6.28005) = 204.917 mm from the left foot, so 0.08 mm inside the right foot;
    // the right foot itself, where the right edge zone starts, is W from the left one (measured
    // from the right rim below).
    EXPECT_NEAR(rightFoot - leftFoot, 204.917, 0.05);
    EXPECT_NEAR(baseline - apex, 16.5 - 4.0, kTolerance);  // H - t

    // The edge zones end at the rims; round caps reach half a pen beyond them. Labels stand
    // higher than 4 mm above the baseline, so they are left out.
    const int zoneTop = page.px(baseline - 4.0);
    const int zoneBottom = page.px(baseline + 1.0);
    const auto darkIn = [&](int x) { return !page.columnRuns(x, zoneTop, zoneBottom).empty(); };
    const auto zone = columnGroups(page, darkIn);
    ASSERT_FALSE(zone.empty());
    const int leftmost = zone.front().first;
    const int rightmost = zone.back().last;
    const auto rimTop = [&](int x0, int x1) {
        int top = zoneBottom;
        for (int x = x0; x <= x1; ++x) {
            for (const test::Run& run : page.columnRuns(x, zoneTop, zoneBottom)) {
                top = std::min(top, run.first);
            }
        }
        return page.mm(top) + kPen / 2;
    };
    const double leftRim = page.mm(leftmost) + kPen / 2;
    const double rightRim = page.mm(rightmost + 1) - kPen / 2;
    EXPECT_NEAR(leftFoot - leftRim, 8.0, kTolerance);           // e
    EXPECT_NEAR(rightRim - leftFoot, 205.0 + 8.0, kTolerance);  // W, then e
    EXPECT_NEAR(baseline - rimTop(leftmost, page.px(leftFoot - 1.0)), 1.5, kTolerance);
    EXPECT_NEAR(baseline - rimTop(page.px(rightFoot + 1.0), rightmost), 1.5, kTolerance);
}

// 356 mm of plate is longer than the 266.7 mm page: two strips, each with its own baseline.
TEST_F(FullSize, LongArchHeightsStandAboveEachStripsBaseline) {
    const GrayPage page = print("long");
    ASSERT_GT(page.width, 0);
    // Baselines: bands of rows with more than 200 mm of dark pixels.
    std::vector<test::Run> bands;
    for (int y = 0; y < page.height; ++y) {
        int dark = 0;
        for (const test::Run& run : page.rowRuns(y, 0, page.width)) {
            dark += run.length();
        }
        if (page.mm(dark) <= 200.0) {
            continue;
        }
        if (!bands.empty() && bands.back().last == y - 1) {
            bands.back().last = y;
        } else {
            bands.push_back({y, y});
        }
    }
    ASSERT_EQ(bands.size(), 2u);

    const std::vector<std::vector<double>> heights = {{16.5, 15.0, 13.5}, {14.5, 14.0}};
    for (std::size_t strip = 0; strip < 2; ++strip) {
        SCOPED_TRACE(strip + 1);
        const double base = page.mm(bands[strip].centre() + 0.5);  // middle of the stroke
        // The arch-point ticks stand on the curve, well above the baseline; the end ticks of
        // the plate and the strip ticks reach down near it.
        const int y0 = page.px(base - 30.0);
        const int y1 = page.px(base - 5.0);
        // A row id printed above its tick may touch it.
        const auto tick = [&](int x) { return tickRun(page, x, y0, y1, 8.0); };
        const auto ticks = columnGroups(page, [&](int x) { return tick(x).has_value(); });
        ASSERT_EQ(ticks.size(), heights[strip].size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const auto run = tick(static_cast<int>(ticks[i].centre()));
            // The tick ends on the curve; its round cap and the curve's stroke reach half a
            // pen below the curve point.
            const double curve = page.mm(run->last + 1) - kPen / 2;
            EXPECT_NEAR(base - curve, heights[strip][i], kTolerance) << "tick " << i;
        }
    }
}

}  // namespace
}  // namespace quorvel
