// Sampling the plate a row at a time and writing its heights as grey values.
#include "plate/height_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "document/number_format.h"
#include "plate/grey_png.h"

namespace quorvel {
namespace {

// Turns the plate into grey pixels in two passes over the same rows. heightMapLayout fixes the
// picture's size and finds the lowest and highest heights; writeHeightMapPng samples again and
// scales each height between those two. Both passes go through rowHeights, so the range fits the
// pixels as long as the layout comes from the same plate. Only one row of heights is held at a
// time.
constexpr double kGreyTop = 65535.0;

// Column k's y, the centre line in the middle column.
double columnY(const HeightMapLayout& layout, int k) {
    // The width is odd, so the halving is exact: with 223 columns, column 0 lies 111 steps left of
    // the centre and column 111 at y = 0.
    return (k - (layout.width - 1) / 2) * layout.step;
}

// Row r's x, the lower end in the bottom row (the upper end's row may stand past the plate's
// end, where nothing is inside).
double rowX(const PlateSurface& plate, const HeightMapLayout& layout, int r) {
    // For a plate 372.4 long at step 1 there are 374 rows; row 0 would lie at 373 and is drawn
    // back to 372.4.
    return std::min(plate.xMin() + (layout.height - 1 - r) * layout.step, plate.xMax());
}

// The heights of one row, NaN outside the outline.
void rowHeights(const PlateSurface& plate, const HeightMapLayout& layout, int r,
                std::vector<double>& z) {
    const double x = rowX(plate, layout, r);
    const PlateSurface::Section section = plate.sectionAt(x);
    const double rim = plate.outline().halfWidth(x);
    // NaN marks the outside because any ordinary number, 0 included, could be a real height.
    z.assign(static_cast<std::size_t>(layout.width), std::numeric_limits<double>::quiet_NaN());
    for (int k = 0; k < layout.width; ++k) {
        const double y = columnY(layout, k);
        if (std::abs(y) <= rim && rim > 0.0) {
            z[static_cast<std::size_t>(k)] = plate.height(section, y);
        }
    }
}

std::string millimetres(double value) {
    return shortValueText(value, 4) + " mm";
}

}  // namespace

HeightMapLayout heightMapLayout(const PlateSurface& plate, double step) {
    HeightMapLayout layout;
    layout.step = step;
    layout.width = 2 * static_cast<int>(std::ceil(plate.outline().widest() / step)) + 1;
    layout.height = static_cast<int>(std::ceil((plate.xMax() - plate.xMin()) / step)) + 1;
    // The limits start the wrong way round so that the first real height replaces both.
    layout.lowest = std::numeric_limits<double>::max();
    layout.highest = std::numeric_limits<double>::lowest();
    std::vector<double> z;
    for (int r = 0; r < layout.height; ++r) {
        rowHeights(plate, layout, r, z);
        for (const double h : z) {
            if (!std::isnan(h)) {
                layout.lowest = std::min(layout.lowest, h);
                layout.highest = std::max(layout.highest, h);
            }
        }
    }
    // Still reversed means no pixel was inside; both become 0 so the range stays usable.
    if (layout.lowest > layout.highest) {
        layout.lowest = layout.highest = 0.0;
    }
    return layout;
}

bool writeHeightMapPng(std::FILE* file, const PlateSurface& plate, const HeightMapLayout& layout) {
    // A flat plate has no range; the small floor avoids dividing by zero and its pixels all come
    // out 0.
    const double range = std::max(layout.highest - layout.lowest, 1e-9);
    GreyPngWriter png(
        file, layout.width, layout.height, 1000.0 / layout.step,
        {{"Software", "Quorvel"},
         {"Pixel size", millimetres(layout.step)},
         {"Height range", "0 is " + millimetres(layout.lowest) + ", 65535 is " +
                              millimetres(layout.highest) + "; outside the outline 0"}});
    std::vector<double> z;
    std::vector<std::uint16_t> grey(static_cast<std::size_t>(layout.width));
    for (int r = 0; r < layout.height; ++r) {
        rowHeights(plate, layout, r, z);
        for (std::size_t k = 0; k < z.size(); ++k) {
            // With a range from 4 to 17.054, a height of 7.2635 is a quarter of the way up:
            // 16383.75, rounded to 16384. The lowest point and the outside both give 0.
            const double g = std::isnan(z[k]) ? 0.0 : (z[k] - layout.lowest) / range * kGreyTop;
            grey[k] = static_cast<std::uint16_t>(std::lround(std::clamp(g, 0.0, kGreyTop)));
        }
        png.row(grey);
    }
    return png.finish();
}

std::string heightMapSummary(const HeightMapLayout& layout) {
    return "Height map: " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
           " pixels of " + millimetres(layout.step) + "; 0 is " + millimetres(layout.lowest) +
           " and 65535 is " + millimetres(layout.highest) + ", outside the outline 0";
}

}  // namespace quorvel
