// The check bars' shape, their place on a sheet and their drawing.
#include "scale/check_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace quorvel {
namespace {

constexpr const char* kMetricCaption = "100 mm";
constexpr const char* kInchCaption = "4 in";
constexpr double kInchBarMm = kCheckBarInches * kMmPerInch;
constexpr double kTenMm = 10.0;
constexpr double kEndTick = 3.0;   // the bars' ends and middles
constexpr double kTick = 2.0;      // every 10 mm, every inch
constexpr double kHalfTick = 1.2;  // every half inch
constexpr double kGap = 0.8;       // between a bar and its caption
constexpr double kStep = 0.5;      // the search's step
// A horizontal line at least this share of the sheet's width long is a baseline.
constexpr double kBaselineShare = 0.75;

// The horizontal block, from its top: ticks rise from the metric bar, its caption below it,
// then the inch bar and its caption.
struct HorizontalShape {
    double metricY;
    double metricCaptionTop;
    double inchY;
    double inchCaptionTop;
    double height;
};

HorizontalShape horizontalShape(const CheckBarCaptions& c) {
    HorizontalShape h{};
    h.metricY = kEndTick;
    h.metricCaptionTop = h.metricY + kGap;
    h.inchY = h.metricCaptionTop + c.height + kGap + kEndTick;
    h.inchCaptionTop = h.inchY + kGap;
    h.height = h.inchCaptionTop + c.height;
    return h;
}

double horizontalWidth(const CheckBarCaptions& c) {
    return std::max({kInchBarMm, c.metricWidth, c.inchWidth});
}

// The vertical block, from its top: the caption, then the bar with its ticks to the right.
double verticalBarTop(const CheckBarCaptions& c) {
    return c.height + kGap;
}

double verticalWidth(const CheckBarCaptions& c) {
    return std::max(c.metricWidth, kEndTick);
}

double verticalHeight(const CheckBarCaptions& c) {
    return verticalBarTop(c) + kCheckBarMm;
}

double metricTick(int tenths) {
    return tenths == 0 || tenths == 5 || tenths == 10 ? kEndTick : kTick;
}

double inchTick(int halves) {
    if (halves % 2 != 0) {
        return kHalfTick;
    }
    return halves == 0 || halves == 2 * static_cast<int>(kCheckBarInches) ? kEndTick : kTick;
}

bool isBaseline(const Segment& s, double sheetWidth) {
    return s.y1 == s.y2 && std::abs(s.x2 - s.x1) >= kBaselineShare * sheetWidth;
}

// Everything on the sheet in one grid, each baseline marked as one, which the vertical bar may
// cross; and the baselines themselves.
struct Grids {
    OccupancyGrid grid;
    std::vector<Segment> baselines;
};

// A curve is drawn in segments shorter than this; marks (ticks, crosses, dashes) and straight
// lines are longer.
constexpr double kCurvePiece = 1.5;

bool isCurvePiece(const Segment& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1) < kCurvePiece;
}

// What the bars may cross: nothing but the baselines; or, on a sheet with no room, the curves
// of a dense drawing too (never its texts or marks, and never under a caption).
enum class Crossing { Baselines, Curves };

Grids gridsOf(const SheetContent& sheet, Crossing crossing = Crossing::Baselines) {
    Grids g{OccupancyGrid(sheet.width, sheet.height, kCheckBarEdge), {}};
    for (const Segment& s : sheet.lines) {
        const bool baseline = isBaseline(s, sheet.width);
        if (baseline) {
            g.baselines.push_back(s);
        }
        const bool crossable = crossing == Crossing::Curves && isCurvePiece(s);
        g.grid.markSegment(
            s.x1, s.y1, s.x2, s.y2, kCheckBarClearance,
            baseline || crossable ? OccupancyGrid::Mark::Baseline : OccupancyGrid::Mark::Drawing);
    }
    for (const Area& t : sheet.texts) {
        g.grid.markArea(t, kCheckBarClearance);
    }
    return g;
}

// No tick or end of the vertical bar lies along a baseline, nor near one.
bool ticksClearOf(const std::vector<Segment>& baselines, double barX, double barTop) {
    for (const Segment& b : baselines) {
        if (std::max(b.x1, b.x2) < barX - kCheckBarClearance ||
            std::min(b.x1, b.x2) > barX + kEndTick + kCheckBarClearance) {
            continue;
        }
        for (int k = 0; k <= 10; ++k) {
            if (std::abs(b.y1 - (barTop + k * kTenMm)) < kCheckBarClearance) {
                return false;
            }
        }
    }
    return true;
}

// The vertical block's left when it fits there, across the baselines, else the least left in its
// row at which it might (see firstPlace).
double verticalNextFit(const Grids& g, const CheckBarCaptions& c, const Area& block) {
    const Area caption{block.left, block.top, block.right, block.top + c.height};
    if (const double next = g.grid.nextFreeLeft(caption); next > block.left) {
        return next;
    }
    const double barTop = block.top + verticalBarTop(c);
    const Area bar{block.left, barTop, block.left + kEndTick, block.bottom};
    if (const double next = g.grid.nextFreeLeft(bar, OccupancyGrid::Keep::OffDrawings);
        next > block.left) {
        return next;
    }
    return ticksClearOf(g.baselines, block.left, barTop)
               ? block.left
               : std::nextafter(block.left, std::numeric_limits<double>::infinity());
}

void printCentred(DrawingSurface& s, double centreX, double top, double width,
                  const std::string& text) {
    s.setCurrentX(centreX - width / 2.0);
    s.setCurrentY(top);
    s.print(text);
}

void drawHorizontal(DrawingSurface& s, const Area& block, const CheckBarCaptions& c) {
    const HorizontalShape h = horizontalShape(c);
    const double x0 = block.left;
    const double metricY = block.top + h.metricY;
    s.line(x0, metricY, x0 + kCheckBarMm, metricY);
    for (int k = 0; k <= 10; ++k) {
        const double x = x0 + k * kTenMm;
        s.line(x, metricY, x, metricY - metricTick(k));
    }
    printCentred(s, x0 + kCheckBarMm / 2.0, block.top + h.metricCaptionTop, c.metricWidth,
                 kMetricCaption);
    const double inchY = block.top + h.inchY;
    s.line(x0, inchY, x0 + kInchBarMm, inchY);
    for (int k = 0; k <= 2 * static_cast<int>(kCheckBarInches); ++k) {
        const double x = x0 + k * kMmPerInch / 2.0;
        s.line(x, inchY, x, inchY - inchTick(k));
    }
    printCentred(s, x0 + kInchBarMm / 2.0, block.top + h.inchCaptionTop, c.inchWidth, kInchCaption);
}

void drawVertical(DrawingSurface& s, const Area& block, const CheckBarCaptions& c) {
    s.setCurrentX(block.left);
    s.setCurrentY(block.top);
    s.print(kMetricCaption);
    const double x = block.left;
    const double top = block.top + verticalBarTop(c);
    s.line(x, top, x, top + kCheckBarMm);
    for (int k = 0; k <= 10; ++k) {
        const double y = top + k * kTenMm;
        s.line(x, y, x + metricTick(k), y);
    }
}

}  // namespace

CheckBarCaptions measureCaptions(const DrawingSurface& metrics, PrinterCorrection correction) {
    const double points = kCheckBarFont.points;
    return {metrics.textWidthAt(kMetricCaption, points) / correction.x,
            metrics.textWidthAt(kInchCaption, points) / correction.x,
            metrics.lineHeightAt(points) / correction.y};
}

namespace {

// The least left at which a block whose lines may cross the curves is free: the block off every
// drawing, each of its captions (at its offset in the block, its size) off everything.
double crossingNextFit(const OccupancyGrid& grid, const Area& block,
                       const std::vector<Area>& captionsAt) {
    double next = grid.nextFreeLeft(block, OccupancyGrid::Keep::OffDrawings);
    for (const Area& c : captionsAt) {
        const Area at{block.left + c.left, block.top + c.top, block.left + c.right,
                      block.top + c.bottom};
        next = std::max(next, grid.nextFreeLeft(at) - c.left);
    }
    return next;
}

// On a sheet with no free room: both blocks over the drawing's curves, clear of its texts and
// marks, their captions clear of everything.
std::optional<CheckBarBlocks> placeOverCurves(const SheetContent& sheet,
                                              const CheckBarCaptions& captions) {
    const Grids g = gridsOf(sheet, Crossing::Curves);
    const HorizontalShape h = horizontalShape(captions);
    const double hw = horizontalWidth(captions);
    const std::vector<Area> hCaptions = {
        {kCheckBarMm / 2.0 - captions.metricWidth / 2.0, h.metricCaptionTop,
         kCheckBarMm / 2.0 + captions.metricWidth / 2.0, h.metricCaptionTop + captions.height},
        {kInchBarMm / 2.0 - captions.inchWidth / 2.0, h.inchCaptionTop,
         kInchBarMm / 2.0 + captions.inchWidth / 2.0, h.inchCaptionTop + captions.height}};
    double x = 0.0;
    double y = 0.0;
    if (!firstPlace(
            g.grid, hw, h.height, kStep,
            [&](const Area& a) { return crossingNextFit(g.grid, a, hCaptions); }, x, y)) {
        return std::nullopt;
    }
    CheckBarBlocks blocks{{x, y, x + hw, y + h.height}, {}};
    const Area keepOff{blocks.horizontal.left - kCheckBarClearance,
                       blocks.horizontal.top - kCheckBarClearance,
                       blocks.horizontal.right + kCheckBarClearance,
                       blocks.horizontal.bottom + kCheckBarClearance};
    const double vw = verticalWidth(captions);
    const std::vector<Area> vCaption = {{0.0, 0.0, captions.metricWidth, captions.height}};
    if (!firstPlace(
            g.grid, vw, verticalHeight(captions), kStep,
            [&](const Area& a) {
                return keepOff.overlaps(a) ? keepOff.right : crossingNextFit(g.grid, a, vCaption);
            },
            x, y)) {
        return std::nullopt;
    }
    blocks.vertical = {x, y, x + vw, y + verticalHeight(captions)};
    return blocks;
}

// Both blocks where nothing is drawn (the vertical one across a baseline if it must).
std::optional<CheckBarBlocks> placeInFreeRoom(const SheetContent& sheet,
                                              const CheckBarCaptions& captions) {
    const Grids g = gridsOf(sheet);
    const double hw = horizontalWidth(captions);
    const double hh = horizontalShape(captions).height;
    double x = 0.0;
    double y = 0.0;
    const auto free = [&g](const Area& a) { return g.grid.nextFreeLeft(a); };
    if (!firstPlace(g.grid, hw, hh, kStep, free, x, y)) {
        return std::nullopt;
    }
    CheckBarBlocks blocks{{x, y, x + hw, y + hh}, {}};
    const Area keepOff{blocks.horizontal.left - kCheckBarClearance,
                       blocks.horizontal.top - kCheckBarClearance,
                       blocks.horizontal.right + kCheckBarClearance,
                       blocks.horizontal.bottom + kCheckBarClearance};
    const double vw = verticalWidth(captions);
    const double vh = verticalHeight(captions);
    // A block that overlaps the horizontal one does so until its left passes that one's right.
    const auto clear = [&g, &keepOff](const Area& a) {
        return keepOff.overlaps(a) ? keepOff.right : g.grid.nextFreeLeft(a);
    };
    const auto across = [&g, &captions, &keepOff](const Area& a) {
        return keepOff.overlaps(a) ? keepOff.right : verticalNextFit(g, captions, a);
    };
    // Clear of every line if the sheet allows, else across the baselines.
    if (!firstPlace(g.grid, vw, vh, kStep, clear, x, y) &&
        !firstPlace(g.grid, vw, vh, kStep, across, x, y)) {
        return std::nullopt;
    }
    blocks.vertical = {x, y, x + vw, y + vh};
    return blocks;
}

}  // namespace

std::optional<CheckBarBlocks> placeCheckBars(const SheetContent& sheet,
                                             const CheckBarCaptions& captions) {
    if (auto blocks = placeInFreeRoom(sheet, captions)) {
        return blocks;
    }
    return placeOverCurves(sheet, captions);
}

void drawCheckBars(DrawingSurface& s, const CheckBarBlocks& blocks,
                   const CheckBarCaptions& captions) {
    s.setFontSize(kCheckBarFont);
    drawHorizontal(s, blocks.horizontal, captions);
    drawVertical(s, blocks.vertical, captions);
}

}  // namespace quorvel
