// The bars a maker measures to check a printed page's scale: 100 mm along the page's width with
// a 4-inch bar beside it, and 100 mm along its height, each with its caption. They stand where
// nothing else on the sheet comes near.
#pragma once

#include <optional>
#include <vector>

#include "ports/drawing_surface.h"
#include "scale/free_space.h"

namespace quorvel {

inline constexpr double kCheckBarMm = 100.0;
inline constexpr double kCheckBarInches = 4.0;
inline constexpr FontSize kCheckBarFont{7.0};
// How far the bars keep from everything else on the sheet, and from its edges.
inline constexpr double kCheckBarClearance = 1.5;
inline constexpr double kCheckBarEdge = 1.0;

struct Segment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// What one sheet holds, in the coordinates the drawing routines use.
struct SheetContent {
    double width = 0.0;
    double height = 0.0;
    std::vector<Segment> lines;
    std::vector<Area> texts;
};

// The captions' sizes in drawing millimetres: text keeps its printed size, so on a corrected
// page it takes 1 / factor as many drawing millimetres.
struct CheckBarCaptions {
    double metricWidth = 0.0;  // "100 mm"
    double inchWidth = 0.0;    // "4 in"
    double height = 0.0;       // one line
};

CheckBarCaptions measureCaptions(const DrawingSurface& metrics, PrinterCorrection correction);

// The two blocks: the horizontal bars with their captions, and the vertical bar with its own.
struct CheckBarBlocks {
    Area horizontal;
    Area vertical;
};

// Where the blocks go on the sheet: the first free place from the top left, the horizontal
// block first. The vertical bar may cross a straight baseline that runs across the sheet, as
// long as none of its ticks or its caption comes near it. On a sheet drawn full (a dense
// contour map), the bars may cross the drawing's curves, never its texts or marks (ticks,
// crosses, trim lines), and their captions stand clear of everything. Nothing when the sheet
// has no room even so.
std::optional<CheckBarBlocks> placeCheckBars(const SheetContent& sheet,
                                             const CheckBarCaptions& captions);

// Draws the blocks; the surface's font size is left at the caption's.
void drawCheckBars(DrawingSurface& s, const CheckBarBlocks& blocks,
                   const CheckBarCaptions& captions);

}  // namespace quorvel
