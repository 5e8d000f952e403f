// The assembly map: every tiled drawing's sheets, numbered, to a small scale.
#include "paper/assembly_sheet.h"

#include <algorithm>
#include <optional>

#include "paper/sheet_marks.h"

namespace quorvel {
namespace {

constexpr double kHeadingPoints = 10.0;
constexpr double kNamePoints = 7.8;
constexpr double kNumberPoints = 7.0;
constexpr double kGap = 3.0;
constexpr double kHeadingTop = 1.0;
// The maps keep to the left of the sheet; the steps and the check bars go to the right.
constexpr double kMapShare = 0.55;
constexpr double kStepPoints = 7.8;

constexpr const char* kSteps[] = {
    "To put the sheets together:",
    "1. Trim: cut each sheet that has a dashed line along that line (it is marked with "
    "scissors), through the crosses on it.",
    "2. Lay: lay the cut sheet over the sheet it joins, its cut edge towards that sheet.",
    "3. Align: move it until the half crosses at its cut edge continue the crosses of the sheet "
    "below; the drawing then runs on across the cut with no gap and no step.",
    "4. Fix: tape or glue it down, then the next sheet, in the order of their numbers.",
};

// The steps, wrapped into the right-hand part of the sheet from `top` down.
void printSteps(DrawingSurface& s, double top) {
    s.setFontSize(FontSize{kStepPoints});
    const double left = kMapShare * s.scaleWidth() + kGap;
    const double width = s.scaleWidth() - left - kGap;
    s.setCurrentY(top);
    for (const char* step : kSteps) {
        for (const std::string& line : wrapText(s, step, kStepPoints, width)) {
            s.setCurrentX(left);
            s.print(line);
        }
    }
}

void drawBox(DrawingSurface& s, const RectMm& r) {
    s.line(r.left, r.top, r.right(), r.top);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left, r.bottom());
    s.lineTo(r.left, r.top);
}

std::string sheetCaption(const AssemblyPart& part, int row, int column) {
    const int number = part.firstSheet + row * part.grid.columns + column;
    std::string caption = std::to_string(number);
    if (part.grid.rows > 1) {
        caption += ": row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
    }
    return caption;
}

// Where a sheet's caption goes in the free part of its box: at its top-left, moved past the
// drawing's box where that box's left or top edge would run through it; nothing when it then
// does not fit or an edge still runs through it.
std::optional<PointMm> captionPlace(const DrawingSurface& s, const RectMm& free,
                                    const RectMm& drawn, const std::string& caption) {
    constexpr double kRoom = 0.5;
    const double w = s.textWidth(caption);
    const double h = s.lineHeightAt(kNumberPoints);
    const auto through = [](double edge, double from, double length) {
        return edge > from - kRoom && edge < from + length + kRoom;
    };
    PointMm at{free.left, free.top};
    if (through(drawn.left, at.x, w)) {
        at.x = drawn.left + 1.0;
    }
    if (through(drawn.top, at.y, h)) {
        at.y = drawn.top + 1.0;
    }
    const bool fits = at.x + w <= free.right() && at.y + h <= free.bottom();
    if (!fits || through(drawn.right(), at.x, w) || through(drawn.bottom(), at.y, h)) {
        return std::nullopt;
    }
    return at;
}

// The part's map, scaled into the given place.
void drawPart(DrawingSurface& s, const AssemblyPart& part, const RectMm& place) {
    const RectMm all = part.grid.coverage();
    const double scale = std::min(place.width / all.width, place.height / all.height);
    const auto map = [&](const RectMm& r) {
        return RectMm{place.left + (r.left - all.left) * scale,
                      place.top + (r.top - all.top) * scale, r.width * scale, r.height * scale};
    };
    const RectMm drawn = map(part.drawing);
    for (int r = 0; r < part.grid.rows; ++r) {
        for (int c = 0; c < part.grid.columns; ++c) {
            const RectMm box = map(part.grid.sheetArea(r, c));
            drawBox(s, box);
            // Within the sheet's own part of its box, where no neighbour's box lies.
            const RectMm own = ownPart(part.grid, r, c);
            const RectMm free{box.left + own.left * scale + 1.0, box.top + own.top * scale + 1.0,
                              own.width * scale - 2.0, own.height * scale - 2.0};
            const std::string number = std::to_string(part.firstSheet + r * part.grid.columns + c);
            std::string caption = sheetCaption(part, r, c);
            std::optional<PointMm> place = captionPlace(s, free, drawn, caption);
            if (!place) {
                caption = number;
                place = captionPlace(s, free, drawn, caption);
            }
            const PointMm at = place.value_or(PointMm{free.left, free.top});
            s.setCurrentX(at.x);
            s.setCurrentY(at.y);
            s.print(caption);
        }
    }
    drawBox(s, map(part.drawing));
}

}  // namespace

void drawAssemblySheet(DrawingSurface& s, const std::vector<AssemblyPart>& parts) {
    const FontSize saved = s.fontSize();
    s.setFontSize(FontSize{kHeadingPoints});
    const std::string heading = "Assembly";
    s.setCurrentX(s.scaleWidth() / 2.0 - s.textWidth(heading) / 2.0);
    s.setCurrentY(kHeadingTop);
    s.print(heading);
    if (!parts.empty()) {
        const double nameHeight = s.lineHeightAt(kNamePoints);
        // Below the heading and the sheet number under it.
        const double top = s.currentY() + s.lineHeightAt(kMarkPoints) + kGap;
        printSteps(s, top);
        const double each = (s.scaleHeight() - top) / static_cast<double>(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const double partTop = top + each * static_cast<double>(i);
            s.setFontSize(FontSize{kNamePoints});
            s.setCurrentX(0.0);
            s.setCurrentY(partTop);
            s.print(parts[i].name);
            s.setFontSize(FontSize{kNumberPoints});
            const RectMm place{kGap, partTop + nameHeight, kMapShare * s.scaleWidth() - 2 * kGap,
                               each - nameHeight - kGap};
            drawPart(s, parts[i], place);
        }
    }
    s.setFontSize(saved);
}

}  // namespace quorvel
