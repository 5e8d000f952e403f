// A tiled cross arch measured on paper: the cello's lower-bout sheets rasterised at 600 dpi, the
// second cut along its trim line and laid by its registration crosses, measured as one template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/program_run.h"
#include "crossarch/cross_arch_profile.h"
#include "support/cello_design.h"
#include "support/page_raster.h"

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

// Whether column x holds a dark run at least a cross's arms long through row y: the upright
// stroke, which may run on into the dashes of a trim line.
bool uprightThrough(const GrayPage& page, int x, int y) {
    for (const test::Run& run : page.columnRuns(x, 0, page.height)) {
        if (run.first <= y && y <= run.last && page.mm(run.length()) > 7.9) {
            return true;
        }
    }
    return false;
}

// A registration cross in the columns [x0, x1) and rows [y0, y1): the middle of its level
// stroke, which an upright stroke crosses (a flat stretch of curve has none).
std::optional<Point> crossIn(const GrayPage& page, int x0, int x1, int y0, int y1) {
    int first = -1;
    int last = -1;
    double x = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (const test::Run& run : page.rowRuns(y, x0, x1)) {
            if (crossStroke(page, run) && uprightThrough(page, static_cast<int>(run.centre()), y)) {
                first = first < 0 ? y : first;
                last = y;
                x = run.centre();
            }
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return Point{x, (first + last) / 2.0};
}

// The column a maker cuts along: the middle of the dashed trim line, the columns in [x0, x1)
// that are dark over a third of the sheet's height at least.
std::optional<double> trimColumn(const GrayPage& page, int x0, int x1) {
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x) {
        int dark = 0;
        for (int y = 0; y < page.height; ++y) {
            dark += page.dark(x, y) ? 1 : 0;
        }
        if (dark > page.height / 3) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return (first + last) / 2.0;
}

// The second sheet cut along its trim line and laid over the first, moved by (dx, dy) so that
// the crosses meet: left of the cut edge the first sheet shows, right of it the second.
struct Joined {
    const GrayPage& a;
    const GrayPage& b;
    int dx;
    int dy;
    int cut;  // the second sheet's first column kept
    bool dark(int x, int y) const {
        const int bx = x - dx;
        const int by = y - dy;
        if (bx >= cut) {
            return bx < b.width && by >= 0 && by < b.height && b.dark(bx, by);
        }
        return x >= 0 && x < a.width && y >= 0 && y < a.height && a.dark(x, y);
    }
};

// Whether column x has ink within 0.3 mm of row y: the curve does not break there.
bool inkNear(const Joined& j, int x, double y) {
    const int reach = j.a.px(0.3);
    for (int r = static_cast<int>(y) - reach; r <= static_cast<int>(y) + reach; ++r) {
        if (j.dark(x, r)) {
            return true;
        }
    }
    return false;
}

// The curve's middle in each column of [x0, x1) in the rows [y0, y1): the dark run nearest the
// one before; nothing for a column without one.
std::vector<std::optional<double>> curveRows(const Joined& j, int x0, int x1, int y0, int y1,
                                             double start) {
    std::vector<std::optional<double>> out;
    double last = start;
    for (int x = x0; x < x1; ++x) {
        std::optional<double> best;
        int first = -1;
        for (int y = y0; y <= y1; ++y) {
            const bool isDark = y < y1 && j.dark(x, y);
            if (isDark && first < 0) {
                first = y;
            } else if (!isDark && first >= 0) {
                const double middle = (first + y - 1) / 2.0;
                if (!best || std::abs(middle - last) < std::abs(*best - last)) {
                    best = middle;
                }
                first = -1;
            }
        }
        if (best && std::abs(*best - last) > j.a.px(0.5)) {
            best.reset();  // a dash or a tick run into the curve: no middle to take
        }
        if (best) {
            last = *best;
        }
        out.push_back(best);
    }
    return out;
}

// Regression: glued as the sheets were laid, the upper sheet's margin hid 6 mm of the curve on
// the lower one. Cut along its printed trim line and laid by its crosses, the second sheet
// continues the first's curve with no gap and no step, and the joined arch is true size.
TEST(TiledFullSize, TheLowerBoutTrimmedAndLaidByItsCrossesIsOneTrueCurve) {
    const struct {
        const char* paper;
        int firstSheet;  // the lower bout's two sheets follow the first page where one prints
        double printableHeight;
    } cases[] = {{"letter", 2, 203.2}, {"a4", 2, 197.3}};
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
        // the second, a quarter and three quarters down; the second sheet's trim line runs
        // through them.
        const int right = a->width - a->px(kMargin);
        const int left = b->px(kMargin);
        const int overlap = a->px(15.0);
        const int quarter = a->px(kMargin + c.printableHeight / 4);
        const int span = a->px(0.2 * c.printableHeight + 5.0);  // a cross moves off the drawing
        const auto onA = crossIn(*a, right - overlap, right, quarter - span, quarter + span);
        const auto onB = crossIn(*b, left, left + overlap, quarter - span, quarter + span);
        ASSERT_TRUE(onA && onB);
        // Nothing of the first sheet carries a trim line; the second is cut along its own.
        EXPECT_FALSE(trimColumn(*a, right - overlap, right));
        const auto cutB = trimColumn(*b, left, left + overlap);
        ASSERT_TRUE(cutB);
        EXPECT_NEAR(b->mm(*cutB - onB->x), 0.0, 0.1);
        const int dx = static_cast<int>(std::lround(onA->x - onB->x));
        const int dy = static_cast<int>(std::lround(onA->y - onB->y));
        const Joined joined{*a, *b, dx, dy, static_cast<int>(std::ceil(*cutB))};
        // The second sheet lies on whole dots; laid by hand it would lie where its crosses say.
        const double dySlip = onA->y - onB->y - dy;
        const double cutEdge = *cutB + dx;

        // The lower bout's band: it stands lowest, its apex tick 23 mm above its baseline, the
        // baseline 2.5 mm above the printable area's foot; the lower corner stacks 3 mm above.
        const int bandTop = a->px(kMargin + c.printableHeight - 27.0);
        const int bandBottom = a->height;
        const int width = a->width + b->width;
        // Foot and apex ticks: columns holding a dark run of about 4 mm in the band, away from
        // what is left of the dashed line at the cut edge.
        struct Tick {
            int first;  // columns
            int last;
            test::Run run;
            double centre() const { return (first + last + 1) / 2.0; }
        };
        std::vector<Tick> ticks;
        for (int x = 0; x < width; ++x) {
            if (std::abs(x - cutEdge) < a->px(0.5)) {
                continue;
            }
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

        // Across the cut the curve runs on in every column, and where the second sheet shows it
        // it lies where the first sheet's own curve runs on under it.
        const int from = static_cast<int>(cutEdge) - a->px(4.0);
        const int to = static_cast<int>(cutEdge) + a->px(4.0);
        const double apexRow = (ticks[1].run.first + ticks[1].run.last) / 2.0;
        const auto rows = curveRows(joined, from, to, bandTop, bandBottom, apexRow);
        const Joined firstOnly{*a, *b, dx, dy, std::numeric_limits<int>::max()};
        const auto underneath = curveRows(firstOnly, from, to, bandTop, bandBottom, apexRow);
        int missing = 0;
        int longestGap = 0;
        int compared = 0;
        double worstStep = 0.0;
        double lastRow = apexRow;
        for (int i = 0; i < to - from; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int x = from + i;
            lastRow = rows[k].value_or(lastRow);
            missing = inkNear(joined, x, lastRow) ? 0 : missing + 1;
            longestGap = std::max(longestGap, missing);
            if (x > cutEdge + a->px(0.5) && rows[k] && underneath[k]) {
                worstStep = std::max(worstStep, std::abs(*rows[k] + dySlip - *underneath[k]));
                ++compared;
            }
        }
        EXPECT_LE(a->mm(longestGap), 0.1);
        EXPECT_GT(compared, a->px(3.0));
        EXPECT_LE(worstStep, 1.0) << "dots between the second sheet's curve and the first's";
    }
}

}  // namespace
}  // namespace quorvel
