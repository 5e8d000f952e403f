// Registration crosses, gluing labels and sheet numbers.
#include "paper/sheet_marks.h"

#include <sstream>

namespace quorvel {
namespace {

// Room kept between a label and the edges of its overlap.
constexpr double kLabelPad = 0.5;

std::string jointLabel(const std::string& name, const SheetGrid& grid, const SheetJoint& j) {
    if (grid.rows == 1) {
        return name + ", sheet " + std::to_string(j.column + 1) + " of " +
               std::to_string(grid.columns) + ", glue under sheet " + std::to_string(j.column + 2);
    }
    const int next = j.besideNext ? j.column + 2 : j.column + 1;
    const int nextRow = j.besideNext ? j.row + 1 : j.row + 2;
    return name + ", row " + std::to_string(j.row + 1) + ", column " +
           std::to_string(j.column + 1) + ", glue under row " + std::to_string(nextRow) +
           ", column " + std::to_string(next);
}

RectMm crossBox(PointMm c) {
    return {c.x - kCrossArmMm, c.y - kCrossArmMm, 2 * kCrossArmMm, 2 * kCrossArmMm};
}

void printLines(DrawingSurface& s, const std::vector<std::string>& lines, double left, double top) {
    s.setCurrentY(top);
    for (const std::string& line : lines) {
        s.setCurrentX(left);
        s.print(line);
    }
}

}  // namespace

void drawRegistrationCross(DrawingSurface& s, PointMm c) {
    s.line(c.x - kCrossArmMm, c.y, c.x + kCrossArmMm, c.y);
    s.line(c.x, c.y - kCrossArmMm, c.x, c.y + kCrossArmMm);
}

std::vector<std::string> wrapText(const DrawingSurface& metrics, const std::string& text,
                                  double points, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && metrics.textWidthAt(longer, points) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::optional<double> freeTop(const RectMm& column, double from, double height,
                              const std::vector<RectMm>& avoid) {
    constexpr double kStep = 0.5;
    for (double top = from; top + height <= column.bottom(); top += kStep) {
        const RectMm block{column.left, top, column.width, height};
        bool clear = true;
        for (const RectMm& box : avoid) {
            clear = clear && !block.intersects(box);
        }
        if (clear) {
            return top;
        }
    }
    return std::nullopt;
}

void drawJointMarks(DrawingSurface& drawing, const SheetGrid& grid, const std::string& name,
                    const std::vector<RectMm>& keepClear) {
    const FontSize saved = drawing.fontSize();
    drawing.setFontSize(FontSize{kMarkPoints});
    const double lineHeight = drawing.lineHeightAt(kMarkPoints);
    for (const SheetJoint& j : grid.joints()) {
        std::vector<RectMm> avoid = keepClear;
        for (const PointMm& c : j.crosses) {
            drawRegistrationCross(drawing, c);
            avoid.push_back(crossBox(c));
        }
        // Beside the next column the label runs down the overlap; above the next row it
        // stands between the two crosses.
        const RectMm& o = j.overlap;
        const RectMm column =
            j.besideNext
                ? RectMm{o.left + kLabelPad, o.top, o.width - 2 * kLabelPad, o.height}
                : RectMm{o.left + 0.3 * o.width, o.top, 0.4 * o.width, o.height - kLabelPad};
        const std::vector<std::string> lines =
            wrapText(drawing, jointLabel(name, grid, j), kMarkPoints, column.width);
        const double height = lineHeight * static_cast<double>(lines.size());
        if (const auto top = freeTop(column, o.top + kLabelPad, height, avoid)) {
            printLines(drawing, lines, column.left, *top);
        }
    }
    drawing.setFontSize(saved);
}

void printSheetNumber(DrawingSurface& sheet, int number, int count, double y) {
    const FontSize saved = sheet.fontSize();
    sheet.setFontSize(FontSize{kMarkPoints});
    const std::string text = "Sheet " + std::to_string(number) + " of " + std::to_string(count);
    sheet.setCurrentX(sheet.scaleWidth() / 2.0 - sheet.textWidth(text) / 2.0);
    sheet.setCurrentY(y);
    sheet.print(text);
    sheet.setFontSize(saved);
}

}  // namespace quorvel
