// The sheets the program prints on: their sizes, the landscape page and its printable area.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ports/drawing_surface.h"

namespace quorvel {

// Every paper is printed with the same margin on all four sides.
inline constexpr double kPaperMarginMm = 6.35;

struct SizeMm {
    double width = 0.0;
    double height = 0.0;
};

struct PointMm {
    double x = 0.0;
    double y = 0.0;
};

struct RectMm {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Contains the other rectangle, edges included, within tolerance mm.
    bool contains(const RectMm& other, double tolerance = 1e-6) const;
    bool intersects(const RectMm& other) const;
};

// The papers in the order the command line lists them.
std::span<const PaperSize> allPapers();
// "letter", "legal", "tabloid", "a4", "a3".
std::string_view paperName(PaperSize paper);
// "Letter", "Legal", "Tabloid", "A4", "A3": the name as the window shows it.
std::string paperTitle(PaperSize paper);
// Also takes "ledger" (tabloid turned) and any letter case.
std::optional<PaperSize> paperFromName(std::string_view name);

// The sheet upright, as the paper is named (short side first).
SizeMm portraitSheet(PaperSize paper);
// The sheet as every page is printed: landscape.
SizeMm landscapeSheet(PaperSize paper);
// Where the printer may draw on the landscape sheet, from its top-left corner.
RectMm printableArea(PaperSize paper);

// Cuts the segment to the part inside the rectangle, edges included (Liang-Barsky); false when
// nothing of it lies inside.
bool clipSegment(const RectMm& r, double& x1, double& y1, double& x2, double& y2);

}  // namespace quorvel
