// Drawing one sheet's part of a tiled drawing: moved, cut at the sheet's edges.
#include "paper/sheet_window.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace quorvel {
namespace {

double overlapArea(const RectMm& a, const RectMm& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

}  // namespace

SheetWindow::SheetWindow(DrawingSurface& sheet, const SheetGrid& grid, int row, int column,
                         SizeMm drawingSize, std::vector<SheetJoint> joints)
    : sheet_(sheet),
      grid_(grid),
      row_(row),
      column_(column),
      area_(grid.sheetArea(row, column)),
      drawingSize_(drawingSize),
      joints_(std::move(joints)) {
    setFontSize(sheet.fontSize());
    setPen(sheet.pen());
    setColour(sheet.colour());
}

void SheetWindow::deviceLine(double x1, double y1, double x2, double y2) {
    if (!clipSegment(area_, x1, y1, x2, y2)) {
        return;
    }
    sheet_.line(x1 - area_.left, y1 - area_.top, x2 - area_.left, y2 - area_.top);
}

void SheetWindow::deviceText(double x, double y, const std::string& text) {
    const double points = fontSize().points;
    const RectMm box{x, y, measureText(text, points), lineHeight(points)};
    double left = x;
    double top = y;
    if (area_.contains(box)) {
        if (!showsWhole(box)) {
            return;
        }
    } else {
        if (!holdsMostOf(box)) {
            return;
        }
        left = std::clamp(x, area_.left, std::max(area_.left, area_.right() - box.width));
        top = std::clamp(y, area_.top, std::max(area_.top, area_.bottom() - box.height));
    }
    sheet_.setCurrentX(left - area_.left);
    sheet_.setCurrentY(top - area_.top);
    sheet_.print(text);
}

bool SheetWindow::holdsMostOf(const RectMm& box) const {
    double best = 0.0;
    int bestRow = -1;
    int bestColumn = -1;
    for (int r = 0; r < grid_.rows; ++r) {
        for (int c = 0; c < grid_.columns; ++c) {
            const RectMm other = grid_.sheetArea(r, c);
            if (other.contains(box)) {
                return false;  // that sheet shows it whole
            }
            const double a = overlapArea(other, box);
            if (a > best) {
                best = a;
                bestRow = r;
                bestColumn = c;
            }
        }
    }
    return bestRow == row_ && bestColumn == column_;
}

bool SheetWindow::showsWhole(const RectMm& box) const {
    // Shown by one sheet alone: printed there only. Across a trim line: printed on every sheet
    // that holds it whole and shows part of it, each showing its part once they are laid.
    const auto shows = [&](int r, int c) {
        return shownPart(grid_, joints_, r, c).intersects(box);
    };
    const auto holds = [&](int r, int c) { return grid_.sheetArea(r, c).contains(box); };
    bool allHold = true;
    for (int r = 0; r < grid_.rows; ++r) {
        for (int c = 0; c < grid_.columns; ++c) {
            allHold = allHold && (!shows(r, c) || holds(r, c));
        }
    }
    if (allHold) {
        return shows(row_, column_);
    }
    // Some sheet that shows part of it cuts it at its edge: the first sheet holding it whole.
    for (int r = 0; r < grid_.rows; ++r) {
        for (int c = 0; c < grid_.columns; ++c) {
            if (holds(r, c)) {
                return r == row_ && c == column_;
            }
        }
    }
    return false;
}

double SheetWindow::measureText(const std::string& text, double points) const {
    return sheet_.textWidthAt(text, points);
}

double SheetWindow::lineHeight(double points) const {
    return sheet_.lineHeightAt(points);
}

void SheetWindow::deviceSetting(const Setting& changed) {
    // The sheet's page set-up is the sheet's own; only the pen, font and colour follow.
    if (std::holds_alternative<FontSize>(changed)) {
        sheet_.setFontSize(fontSize());
    } else if (std::holds_alternative<Pen>(changed)) {
        sheet_.setPen(pen());
    } else if (std::holds_alternative<Colour>(changed)) {
        sheet_.setColour(colour());
    }
}

}  // namespace quorvel
