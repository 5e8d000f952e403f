// Registration crosses, trim lines, tile labels and sheet numbers.
#include "paper/sheet_marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace quorvel {
namespace {

// A trim line's dashes and the gaps between them.
constexpr double kDashMm = 3.0;
constexpr double kDashGapMm = 2.0;
// The scissors mark stands this far along the trim line from the sheet's edge.
constexpr double kScissorsAlong = 6.0;
// Room kept beside and above or below a label, and the search's step.
constexpr double kLabelPad = 0.8;
constexpr double kLabelLead = 0.3;
constexpr double kPlaceStep = 0.5;

// X is set again for each line but Y only once, so the lines step down by what print itself moves.
// The caller sets the font size first, because nothing here does.
void printLines(DrawingSurface& s, const std::vector<std::string>& lines, double left, double top) {
    s.setCurrentY(top);
    for (const std::string& line : lines) {
        s.setCurrentX(left);
        s.print(line);
    }
}

// The segment from a to b less the parts inside the boxes (each a little grown).
void lineOutside(DrawingSurface& s, PointMm a, PointMm b, const std::vector<RectMm>& boxes) {
    constexpr double kRoom = 0.3;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    std::vector<std::pair<double, double>> inside;  // along the segment, 0 .. length
    for (const RectMm& box : boxes) {
        const RectMm room{box.left - kRoom, box.top - kRoom, box.width + 2 * kRoom,
                          box.height + 2 * kRoom};
        // clipSegment shortens the end points it is given, so it works on copies; a and b stay
        // whole for measuring the distances below.
        double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        if (clipSegment(room, x1, y1, x2, y2)) {
            inside.emplace_back(std::hypot(x1 - a.x, y1 - a.y), std::hypot(x2 - a.x, y2 - a.y));
        }
    }
    // Sorted by where they begin, the covered stretches can be skipped in one pass from a to b.
    std::sort(inside.begin(), inside.end());
    const auto draw = [&](double from, double to) {
        // Drops empty stretches and the negative ones that overlapping boxes give. It also keeps a
        // segment of zero length from being divided by that length.
        if (to - from > 1e-9) {
            s.line(a.x + (b.x - a.x) * from / length, a.y + (b.y - a.y) * from / length,
                   a.x + (b.x - a.x) * to / length, a.y + (b.y - a.y) * to / length);
        }
    };
    double from = 0.0;
    for (const auto& [in, out] : inside) {
        draw(from, std::min(in, length));
        // A box may end before an earlier one does, so the position must not move back: with
        // stretches 1 to 8 and 2 to 3 it stays at 8, and nothing is drawn between 3 and 8.
        from = std::max(from, out);
    }
    draw(from, length);
}

// A dashed segment from (x1, y1) to (x2, y2), a dash at each end: the gaps are stretched a
// little so that the dashes fill the length exactly. No dash runs through the boxes given.
void drawDashed(DrawingSurface& s, double x1, double y1, double x2, double y2,
                const std::vector<RectMm>& leaveOut) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Too short for a dash at each end, so it is drawn as one stroke. This also keeps a zero
    // length out of the divisions below.
    if (length <= kDashMm) {
        lineOutside(s, {x1, y1}, {x2, y2}, leaveOut);
        return;
    }
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    // Rounding down leaves fewer gaps, which are then widened. A length of 20 gives 17 / 5 = 3.4,
    // so 3 gaps and a period of 5.67; the four dashes start at 0, 5.67, 11.33 and 17, and the last
    // ends at 20. A length of 7 gives 0, raised to 1 so that the period is not divided by zero.
    const int gaps = std::max(1, static_cast<int>((length - kDashMm) / (kDashMm + kDashGapMm)));
    const double period = (length - kDashMm) / gaps;
    for (int k = 0; k <= gaps; ++k) {
        const double at = k * period;
        lineOutside(s, {x1 + ux * at, y1 + uy * at},
                    {x1 + ux * (at + kDashMm), y1 + uy * (at + kDashMm)}, leaveOut);
    }
}

// Open scissors on the line, blades pointing along it: drawn in strokes, so every device shows
// them alike. (u, v) is the direction of the line and its normal.
void drawScissors(DrawingSurface& s, PointMm pivot, PointMm u, PointMm v) {
    // Turns a place measured along the line and across it into surface coordinates, so the same
    // strokes serve upright and level trim lines.
    const auto at = [&](double along, double across) {
        return PointMm{pivot.x + u.x * along + v.x * across, pivot.y + u.y * along + v.y * across};
    };
    const auto stroke = [&](PointMm a, PointMm b) { s.line(a.x, a.y, b.x, b.y); };
    // Each pass draws one half of the scissors. Its handle takes the opposite sign from its blade,
    // so the two halves cross at the pivot.
    for (double side : {-1.0, 1.0}) {
        stroke(at(0.0, 0.0), at(3.2, 0.9 * side));
        stroke(at(0.0, 0.0), at(-1.4, -0.7 * side));
        // The handle's loop, an octagon.
        constexpr int kCorners = 8;
        for (int k = 0; k < kCorners; ++k) {
            const double a0 = 2.0 * 3.14159265358979 * k / kCorners;
            const double a1 = 2.0 * 3.14159265358979 * (k + 1) / kCorners;
            stroke(at(-2.2 + 0.8 * std::cos(a0), -1.2 * side + 0.8 * std::sin(a0)),
                   at(-2.2 + 0.8 * std::cos(a1), -1.2 * side + 0.8 * std::sin(a1)));
        }
    }
}

std::string joinedList(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The comma matters beyond reading: printTileLabel breaks a label after each one when it
        // has to use shorter lines.
        out += (i == 0 ? "" : ", ") + parts[i];
    }
    return out;
}

// The free stretches of [left, right] on a row that the boxes leave.
std::vector<std::pair<double, double>> gapsOnRow(double left, double right, double top,
                                                 double bottom, const std::vector<RectMm>& avoid) {
    std::vector<std::pair<double, double>> taken;
    for (const RectMm& b : avoid) {
        // A box takes room on the row when its height, grown by the lead, overlaps the row's.
        // Boxes that merely touch the row after growing do not count.
        if (b.top - kLabelLead < bottom && top < b.bottom() + kLabelLead) {
            taken.emplace_back(b.left - kLabelPad, b.right() + kLabelPad);
        }
    }
    std::sort(taken.begin(), taken.end());
    std::vector<std::pair<double, double>> gaps;
    double from = left;
    for (const auto& [a, b] : taken) {
        if (a > from) {
            // A box may begin beyond the right end, so the gap is cut there. On a row from 0 to
            // 100, a box from 40 to 60 leaves the gaps 0 to 39.2 and 60.8 to 100.
            gaps.emplace_back(from, std::min(a, right));
        }
        // Keeps the furthest end reached, so a box lying within the reach of an earlier one opens
        // no false gap.
        from = std::max(from, b);
        if (from >= right) {
            break;
        }
    }
    if (from < right) {
        gaps.emplace_back(from, right);
    }
    return gaps;
}

// The left of a block of width w in one of the gaps, as near the middle as it goes.
std::optional<double> nearestMiddle(const std::vector<std::pair<double, double>>& gaps,
                                    double middle, double w) {
    std::optional<double> best;
    for (const auto& [a, b] : gaps) {
        if (b - a + 1e-9 < w) {
            continue;
        }
        // Centres the block on the middle, then pushes it just far enough to lie in this gap. For
        // a middle of 50 and a width of 20, the gap 0 to 30 gives left 10 and the gap 60 to 100
        // gives left 60; the second wins, its centre being 20 off instead of 30. On a tie the
        // earlier gap stays.
        const double left = std::clamp(middle - w / 2.0, a, b - w);
        if (!best || std::abs(left + w / 2.0 - middle) < std::abs(*best + w / 2.0 - middle)) {
            best = left;
        }
    }
    return best;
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
    // Reading word by word turns any run of blanks or line breaks into a single blank, and text
    // without words gives no lines at all.
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // The width is tested only once the line holds something. Without that, an overlong first
        // word would push an empty line ahead of itself.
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
    // Tops are tried at `from` and then every 0.5 below it, so the result can lie up to a step
    // lower than the highest clear one. `from` is not held to the column's top; the caller has to
    // start inside it.
    for (double top = from; top + height <= column.bottom(); top += kPlaceStep) {
        // The block is taken as wide as the column, so a box anywhere across the column blocks the
        // row.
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

std::optional<PointMm> freePlace(const RectMm& region, SizeMm block, double preferredTop,
                                 const std::vector<RectMm>& avoid) {
    const double middle = region.left + region.width / 2.0;
    const double lowest = region.bottom() - block.height;
    // A preferred top outside the region is moved to its nearest usable row. For a block taller
    // than the region, lowest lies above region.top; the max keeps the clamp's bounds in order,
    // and then neither loop runs and nothing is returned.
    const double start = std::clamp(preferredTop, region.top, std::max(region.top, lowest));
    const auto tryRow = [&](double top) -> std::optional<PointMm> {
        const auto gaps = gapsOnRow(region.left, region.right(), top, top + block.height, avoid);
        if (const auto left = nearestMiddle(gaps, middle, block.width)) {
            return PointMm{*left, top};
        }
        return std::nullopt;
    };
    // All rows downwards are tried before any above, so a free row far below wins over one just
    // above the start. The small tolerance lets the last row count despite rounding in the
    // repeated steps.
    for (double top = start; top <= lowest + 1e-9; top += kPlaceStep) {
        if (const auto p = tryRow(top)) {
            return p;
        }
    }
    // Begins one step higher, as the start row has already been tried.
    for (double top = start - kPlaceStep; top >= region.top - 1e-9; top -= kPlaceStep) {
        if (const auto p = tryRow(top)) {
            return p;
        }
    }
    return std::nullopt;
}

void drawJointMarks(DrawingSurface& drawing, const std::vector<SheetJoint>& joints) {
    for (const SheetJoint& j : joints) {
        for (const PointMm& c : j.crosses) {
            drawRegistrationCross(drawing, c);
        }
    }
}

void drawTrimLines(DrawingSurface& window, const SheetGrid& grid,
                   const std::vector<SheetJoint>& joints, int row, int column,
                   const std::vector<RectMm>& texts) {
    const RectMm sheet = grid.sheetArea(row, column);
    for (const SheetJoint& j : joints) {
        // A joint's line is drawn only by the sheet on top there; the sheet beneath gets none.
        if (j.topRow() != row || j.topColumn() != column) {
            continue;
        }
        // For sheets side by side, trim is an x and the line runs down the sheet; otherwise it is
        // a y and the line runs across. The scissors' direction and normal are swapped to match.
        if (j.besideNext) {
            drawDashed(window, j.trim, sheet.top, j.trim, sheet.bottom(), texts);
            drawScissors(window, {j.trim, sheet.top + kScissorsAlong}, {0.0, 1.0}, {1.0, 0.0});
        } else {
            drawDashed(window, sheet.left, j.trim, sheet.right(), j.trim, texts);
            drawScissors(window, {sheet.left + kScissorsAlong, j.trim}, {1.0, 0.0}, {0.0, 1.0});
        }
    }
}

// Takes the overlap off only those sides that have a neighbour. With a printable width of 277, an
// overlap of 10 and three columns, the first column keeps 0 to 267 and the second 10 to 267; a
// single sheet keeps everything. Where the overlaps leave nothing, the size is zero and not
// negative.
RectMm ownPart(const SheetGrid& grid, int row, int column) {
    const double left = column > 0 ? grid.overlap : 0.0;
    const double right = grid.printable.width - (column + 1 < grid.columns ? grid.overlap : 0.0);
    const double top = row > 0 ? grid.overlap : 0.0;
    const double bottom = grid.printable.height - (row + 1 < grid.rows ? grid.overlap : 0.0);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

std::string tileLabel(const std::string& name, const SheetGrid& grid, int row, int column,
                      int firstSheet, int count) {
    const auto number = [&](int r, int c) {
        // With three columns and firstSheet 1, row 1, column 0 is sheet 4.
        return std::to_string(firstSheet + r * grid.columns + c);
    };
    std::vector<std::string> joins;
    const auto join = [&](int r, int c, const char* side) {
        joins.push_back("sheet " + number(r, c) + " joins " + side);
    };
    if (column > 0) {
        join(row, column - 1, "on the left");
    }
    if (column + 1 < grid.columns) {
        join(row, column + 1, "on the right");
    }
    if (row > 0) {
        join(row - 1, column, "above");
    }
    if (row + 1 < grid.rows) {
        join(row + 1, column, "below");
    }
    // The count is the caller's and may exceed the grid's sheets: printTiled adds the assembly
    // sheet, so the left of two tiles reads "sheet 1 of 3; sheet 2 joins on the right" after its
    // name.
    return name + ": sheet " + number(row, column) + " of " + std::to_string(count) +
           (joins.empty() ? "" : "; " + joinedList(joins));
}

RectMm printTileLabel(DrawingSurface& sheet, const std::string& label, const RectMm& own,
                      double preferredTop, const std::vector<RectMm>& avoid) {
    const FontSize saved = sheet.fontSize();
    sheet.setFontSize(FontSize{kMarkPoints});
    const double lineHeight = sheet.lineHeightAt(kMarkPoints);
    const auto blockOf = [&](const std::vector<std::string>& lines) {
        double w = 0.0;
        for (const std::string& line : lines) {
            w = std::max(w, sheet.textWidthAt(line, kMarkPoints));
        }
        return SizeMm{w, lineHeight * static_cast<double>(lines.size())};
    };
    // The whole label on one line, else broken at its semicolon and commas.
    std::vector<std::vector<std::string>> shapes = {{label}};
    std::vector<std::string> broken;
    std::string part;
    for (char ch : label) {
        part += ch;
        // The mark stays at the end of its line; the blank after it begins the next part and is
        // removed below.
        if (ch == ';' || ch == ',') {
            broken.push_back(part);
            part.clear();
        }
    }
    broken.push_back(part);
    for (std::string& line : broken) {
        line.erase(0, line.find_first_not_of(' '));
    }
    // A label without a semicolon or comma has just one part, the whole label again, so a second
    // search would be pointless.
    if (broken.size() > 1) {
        shapes.push_back(broken);
    }
    // The whole label is tried on every row of the sheet's own part before the broken one is tried
    // anywhere, so it may land far from preferredTop even where the shorter lines would fit close
    // by.
    for (const auto& lines : shapes) {
        const SizeMm block = blockOf(lines);
        if (const auto at = freePlace(own, block, preferredTop, avoid)) {
            printLines(sheet, lines, at->x, at->y);
            sheet.setFontSize(saved);
            return {at->x, at->y, block.width, block.height};
        }
    }
    // Nowhere free: at the preferred place, so the sheet still says which it is.
    const SizeMm block = blockOf(shapes.front());
    // A label wider than the part starts at its left edge and runs out on the right. This place is
    // not checked against the boxes.
    const double left = own.left + std::max(0.0, (own.width - block.width) / 2.0);
    printLines(sheet, shapes.front(), left, preferredTop);
    sheet.setFontSize(saved);
    return {left, preferredTop, block.width, block.height};
}

void printSheetNumber(DrawingSurface& sheet, int number, int count, double y) {
    const FontSize saved = sheet.fontSize();
    // Set before textWidth, which is given no size of its own, so the number is centred by the
    // size it is printed in.
    sheet.setFontSize(FontSize{kMarkPoints});
    const std::string text = "Sheet " + std::to_string(number) + " of " + std::to_string(count);
    sheet.setCurrentX(sheet.scaleWidth() / 2.0 - sheet.textWidth(text) / 2.0);
    sheet.setCurrentY(y);
    sheet.print(text);
    sheet.setFontSize(saved);
}

}  // namespace quorvel
