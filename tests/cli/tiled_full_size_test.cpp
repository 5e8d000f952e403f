// A tiled cross arch measured on paper: the cello's lower-bout sheets rasterised at 600 dpi,
// laid together by their registration crosses, measured as one template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/program_run.h"
#include "crossarch/cross_arch_profile.h"
#include "gui/surfaces/page_raster.h"
#include "support/cello_design.h"

namespace quorvel {
namespace {

using test::GrayPage;

constexpr double kMargin = 6.35;
constexpr double kTolerance = 0.1;
const std::string kCello = QUORVEL_FIXTURES "/cello.arh";

std::optional<GrayPage> rasterise(const std::string& pdf, int sheet, const std::string& base) {
    const std::string command = "pdftoppm -r 600 -gray -singlefile -f " + std::to_string(sheet) +
                                " -l " + std::to_string(sheet) + " '" + pdf + "' '" + base + "'";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    auto page = test::readPgm(base + ".pgm", 600);
    std::remove((base + ".pgm").c_str());
    return page;
}

struct Point {
    double x = 0;
    double y = 0;
};

// True for a stroke of a registration cross: 8 mm, and half a pen of round cap at each end.
bool crossStroke(const GrayPage& page, const test::Run& run) {
    return std::abs(page.mm(run.length()) - 8.25) < 0.3;
}

// The middle of the neighbouring indices from `from` to `to` that pass the test; nothing when
// none does.
template <typename Test>
std::optional<double> middleOf(int from, int to, Test test) {
    int first = -1;
    int last = -1;
    for (int i = from; i < to; ++i) {
        if (test(i)) {
            first = first < 0 ? i : first;
            last = i;
        } else if (first >= 0) {
            break;
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return (first + last + 1) / 2.0;
}

// A registration cross in the columns [x0, x1) and rows [y0, y1): where its strokes cross.
std::optional<Point> crossIn(const GrayPage& page, int x0, int x1, int y0, int y1) {
    const auto column = middleOf(x0, x1, [&](int x) {
        for (const test::Run& run : page.columnRuns(x, y0, y1)) {
            if (crossStroke(page, run)) {
                return true;
            }
        }
        return false;
    });
    const auto row = middleOf(y0, y1, [&](int y) {
        for (const test::Run& run : page.rowRuns(y, x0, x1)) {
            if (crossStroke(page, run)) {
                return true;
            }
        }
        return false;
    });
    if (!column || !row) {
        return std::nullopt;
    }
    return Point{*column, *row};
}

// The two sheets as one: a pixel is dark where either sheet is, the second moved by (dx, dy).
struct Joined {
    const GrayPage& a;
    const GrayPage& b;
    int dx;
    int dy;
    bool dark(int x, int y) const {
        if (x >= 0 && x < a.width && y >= 0 && y < a.height && a.dark(x, y)) {
            return true;
        }
        const int bx = x - dx;
        const int by = y - dy;
        return bx >= 0 && bx < b.width && by >= 0 && by < b.height && b.dark(bx, by);
    }
};

TEST(TiledFullSize, TheLowerBoutLaidTogetherByItsCrossesIsTrueSize) {
    const struct {
        const char* paper;
        int firstSheet;  // the lower bout's two sheets follow the first page where one prints
        double printableHeight;
    } cases[] = {{"letter", 1, 203.2}, {"a4", 2, 197.3}};
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    const CrossArchProfile arch(doc.row(0));
    const auto samples = archSamples(ArchSweep::Whole);
    const double footToFoot = arch.archPoint(samples.back()).x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        test::ScratchFolder scratch;
        const std::string pdf = scratch.file("cello.pdf");
        const auto run = test::runQuorvel(
            {"print", "cross", kCello, "--paper", c.paper, "--no-check-bar", "-o", pdf},
            scratch.path);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto a = rasterise(pdf, c.firstSheet, scratch.file("a"));
        const auto b = rasterise(pdf, c.firstSheet + 1, scratch.file("b"));
        ASSERT_TRUE(a && b);
        // The crosses stand in the 15 mm overlap: at the right of the first sheet, the left of
        // the second, a quarter and three quarters down.
        const int right = a->width - a->px(kMargin);
        const int left = b->px(kMargin);
        const int overlap = a->px(15.0);
        const int quarter = a->px(kMargin + c.printableHeight / 4);
        const int span = a->px(10.0);
        const auto onA = crossIn(*a, right - overlap, right, quarter - span, quarter + span);
        const auto onB = crossIn(*b, left, left + overlap, quarter - span, quarter + span);
        ASSERT_TRUE(onA && onB);
        const Joined joined{*a, *b, static_cast<int>(std::lround(onA->x - onB->x)),
                            static_cast<int>(std::lround(onA->y - onB->y))};

        // The lower bout's band: the lowest fifth of the printable area.
        const int bandTop = a->px(kMargin + c.printableHeight * 4 / 5 + 2.5);
        const int bandBottom = a->height;
        const int width = a->width + b->width;
        // Foot and apex ticks: columns holding a dark run of about 4 mm in the band.
        struct Tick {
            int first;  // columns
            int last;
            test::Run run;
            double centre() const { return (first + last + 1) / 2.0; }
        };
        std::vector<Tick> ticks;
        for (int x = 0; x < width; ++x) {
            int first = -1;
            for (int y = bandTop; y <= bandBottom; ++y) {
                const bool isDark = y < bandBottom && joined.dark(x, y);
                if (isDark && first < 0) {
                    first = y;
                } else if (!isDark && first >= 0) {
                    const double length = a->mm(y - first);
                    if (length >= 3.5 && length <= 4.6) {
                        // The columns of one tick's stroke make one tick.
                        if (ticks.empty() || ticks.back().last < x - a->px(1.0)) {
                            ticks.push_back({x, x, {first, y - 1}});
                        } else {
                            ticks.back().last = x;
                        }
                    }
                    first = -1;
                }
            }
        }
        ASSERT_EQ(ticks.size(), 3u);
        const double leftFoot = a->mm(ticks[0].centre());
        const double rightFoot = a->mm(ticks[2].centre());
        const double baseline = a->mm((ticks[0].run.first + ticks[0].run.last + 1) / 2.0);
        const double apex = a->mm((ticks[1].run.first + ticks[1].run.last + 1) / 2.0);
        EXPECT_NEAR(rightFoot - leftFoot, footToFoot, kTolerance);
        EXPECT_NEAR(baseline - apex, arch.archRise(), kTolerance);
    }
}

}  // namespace
}  // namespace quorvel
