// The check bars and the printer correction measured on paper: the worked example's PDF
// rasterised at 600 dpi, as a maker would measure the printed sheet with a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "cli/program_run.h"
#include "support/page_raster.h"

namespace quorvel {
namespace {

using test::GrayPage;
using test::Run;

constexpr double kDot = 25.4 / 600;  // one printer dot
constexpr double kPen = 6 * kDot;    // the default line width
const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

bool barLength(const Run& run, const GrayPage& page) {
    const double mm = page.mm(run.length());
    return mm > 95.0 && mm < 106.0;
}

// The centres of the first and last runs, millimetres apart.
std::optional<double> span(const std::vector<Run>& runs, const GrayPage& page) {
    if (runs.size() < 2) {
        return std::nullopt;
    }
    return page.mm(runs.back().centre() - runs.front().centre());
}

// The topmost horizontal bar (the 100 mm one; the 4-inch bar stands below it), measured between
// its end ticks 1.5 mm above it.
std::optional<double> horizontalBar(const GrayPage& page) {
    for (int y = 0; y < page.height; ++y) {
        for (const Run& run : page.rowRuns(y, 0, page.width)) {
            if (!barLength(run, page)) {
                continue;
            }
            const int through = y - page.px(1.5);
            const auto ticks =
                page.rowRuns(through, run.first - page.px(0.5), run.last + page.px(0.5));
            EXPECT_EQ(ticks.size(), 11u);
            return span(ticks, page);
        }
    }
    return std::nullopt;
}

// The vertical bar, measured between its end ticks 1.5 mm to its right.
std::optional<double> verticalBar(const GrayPage& page) {
    for (int x = 0; x < page.width; ++x) {
        for (const Run& run : page.columnRuns(x, 0, page.height)) {
            if (!barLength(run, page)) {
                continue;
            }
            const int through = x + page.px(1.5);
            const auto ticks =
                page.columnRuns(through, run.first - page.px(0.5), run.last + page.px(0.5));
            EXPECT_EQ(ticks.size(), 11u);
            return span(ticks, page);
        }
    }
    return std::nullopt;
}

int lowestDarkRow(const GrayPage& page) {
    for (int y = page.height - 1; y >= 0; --y) {
        if (!page.rowRuns(y, 0, page.width).empty()) {
            return y;
        }
    }
    return 0;
}

// Left and right ends of everything dark in the rows and columns given, in pixels.
std::optional<Run> darkColumns(const GrayPage& page, int x0, int x1, int y0, int y1) {
    std::optional<Run> box;
    for (int y = y0; y < y1; ++y) {
        const auto runs = page.rowRuns(y, x0, x1);
        if (runs.empty()) {
            continue;
        }
        if (!box) {
            box = Run{runs.front().first, runs.back().last};
        }
        box->first = std::min(box->first, runs.front().first);
        box->last = std::max(box->last, runs.back().last);
    }
    return box;
}

// The lower-bout template at the bottom of the page: rim to rim, and its label block's width.
struct LowerBout {
    double rimToRim = 0.0;
    double labelWidth = 0.0;
};

std::optional<LowerBout> lowerBout(const GrayPage& page) {
    // The foot ticks reach 2 mm below the baseline.
    const double baseline = page.mm(lowestDarkRow(page) + 1) - kPen / 2 - 2.0;
    const auto rims =
        darkColumns(page, 0, page.width, page.px(baseline - 4.0), page.px(baseline + 1.0));
    if (!rims) {
        return std::nullopt;
    }
    // The labels start 6 mm inside the right rim, from 23 mm above the baseline.
    const auto labels = darkColumns(page, rims->last - page.px(6.5), page.width,
                                    page.px(baseline - 23.5), page.px(baseline - 5.0));
    if (!labels) {
        return std::nullopt;
    }
    return LowerBout{page.mm(rims->length()) - kPen, page.mm(labels->length())};
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class CheckBarOnPaper : public ::testing::Test {
  protected:
    GrayPage print(const std::vector<std::string>& options) {
        const std::string pdf = scratch.file("cross.pdf");
        std::vector<std::string> words = {
            "--home", scratch.path.string(), "print", "cross", kDesign, "-o", pdf};
        words.insert(words.end(), options.begin(), options.end());
        const auto run = test::runQuorvel(words, scratch.path);
        EXPECT_EQ(run.status, 0) << run.err;
        auto page = test::rasterisePdf(pdf, 600, scratch.file("page"));
        EXPECT_TRUE(page.has_value());
        return page.value_or(GrayPage{});
    }
    test::ScratchFolder scratch;
};

TEST_F(CheckBarOnPaper, BarsMeasureTheirLengthAndFollowTheCorrection) {
    const struct {
        std::vector<std::string> options;
        double x;
        double y;
    } cases[] = {
        {{}, 100.0, 100.0},
        {{"--correction", "1.01,0.99"}, 101.0, 99.0},
        {{"--paper", "a4"}, 100.0, 100.0},
        {{"--paper", "tabloid", "--correction", "0.995,1.004"}, 99.5, 100.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.empty() ? std::string("letter") : c.options.back());
        const GrayPage page = print(c.options);
        ASSERT_GT(page.width, 0);
        const auto horizontal = horizontalBar(page);
        const auto vertical = verticalBar(page);
        ASSERT_TRUE(horizontal && vertical);
        EXPECT_NEAR(*horizontal, c.x, kDot);
        EXPECT_NEAR(*vertical, c.y, kDot);
    }
}

TEST_F(CheckBarOnPaper, CorrectionStretchesTheTemplateButNotItsText) {
    const auto plain = lowerBout(print({}));
    const auto corrected = lowerBout(print({"--correction", "1.01,0.99"}));
    ASSERT_TRUE(plain && corrected);
    EXPECT_NEAR(plain->rimToRim, 205.0 + 2 * 8.0, 0.1);
    EXPECT_NEAR(corrected->rimToRim, 1.01 * plain->rimToRim, kDot);
    EXPECT_NEAR(corrected->labelWidth, plain->labelWidth, 2 * kDot);
}

TEST_F(CheckBarOnPaper, NoCheckBarLeavesThePageAsItWas) {
    GrayPage page = print({"--no-check-bar"});
    EXPECT_FALSE(horizontalBar(page).has_value());
    EXPECT_FALSE(verticalBar(page).has_value());
}

// The printer settings come from the program folder's quorvel.ini; the options override them.
TEST_F(CheckBarOnPaper, SettingsFileGivesTheCorrectionAndTheOptionsWin) {
    writeFile(scratch.file("quorvel.ini"),
              "printer_correction_x=0.98\nprinter_correction_y=1.02\n");
    const GrayPage fromFile = print({});
    ASSERT_TRUE(horizontalBar(fromFile) && verticalBar(fromFile));
    EXPECT_NEAR(*horizontalBar(fromFile), 98.0, kDot);
    EXPECT_NEAR(*verticalBar(fromFile), 102.0, kDot);
    const GrayPage overridden = print({"--correction", "1,1"});
    EXPECT_NEAR(horizontalBar(overridden).value_or(0), 100.0, kDot);
    writeFile(scratch.file("quorvel.ini"), "print_check_bars=false\n");
    EXPECT_FALSE(horizontalBar(print({})).has_value());
}

TEST_F(CheckBarOnPaper, CorrectionOutsideTheRangeIsRefused) {
    for (const char* value : {"1.2,1", "1,0.5", "1.01", "a,b", "1,1,1"}) {
        const auto run = test::runQuorvel(
            {"print", "cross", kDesign, "-o", scratch.file("x.pdf"), "--correction", value},
            scratch.path);
        EXPECT_EQ(run.status, 2) << value;
        EXPECT_NE(run.err.find("--correction needs X,Y, each from 0.9 to 1.1"), std::string::npos)
            << run.err;
    }
    const auto draw = test::runQuorvel(
        {"draw", "cross", kDesign, "-o", scratch.file("x.png"), "--no-check-bar"}, scratch.path);
    EXPECT_EQ(draw.status, 2);
}

}  // namespace
}  // namespace quorvel
