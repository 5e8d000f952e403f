// Shelf packing: rows across the sheet, each as tall as its first template; a template joins
// the first row of any sheet it fits (either way round), or opens a row, or a sheet.
#include "export/cut_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "export/cut_card.h"
#include "export/cut_split.h"

namespace quorvel {
namespace {

// Places templates on sheets by the bounding box of their outline points. layOutOnSheets sets
// `room` aside by laying out on a smaller sheet, splits what fits neither way round, sorts the
// items and hands them one by one to a Packer, which turns and moves each into sheet coordinates.
// The Packer's rows and sheets are only added to, so the order of the calls to place decides the
// result. eachTemplate packs nothing and moves each template to the origin of its own drawing.
struct Box {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

// Everything the template cuts or marks.
Box boxOf(const CutTemplate& t) {
    Box b;
    const auto add = [&b](CutPoint p) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    };
    std::for_each(t.outline.begin(), t.outline.end(), add);
    return b;
}

// (3, 1) becomes (-1, 3), so a template right of the origin lands left of it; put measures again
// to make up for that.
CutPoint turned(CutPoint p) {
    return {-p.y, p.x};
}

// A quarter turn anticlockwise about the origin.
void turnTemplate(CutTemplate& t) {
    std::transform(t.outline.begin(), t.outline.end(), t.outline.begin(), turned);
    for (CutSegment& s : t.marks) {
        s = {turned(s.from), turned(s.to)};
    }
    for (CutCircle& c : t.holes) {
        c.centre = turned(c.centre);
    }
    for (CutLabel& l : t.labels) {
        l.at = turned(l.at);
        l.turned = true;
    }
}

// The template that opens a row fixes its height for good. `used` is the right end of the last one
// placed, and 0 means the row is still empty.
struct Row {
    double y = 0.0;
    double height = 0.0;
    double used = 0.0;
};

struct Sheet {
    std::vector<Row> rows;
    double used = 0.0;  // height taken by the rows and the gaps under them
    CutDrawing drawing;
};

class Packer {
  public:
    Packer(SheetSize sheet, double gap) : sheet_(sheet), gap_(gap) {}

    bool fits(double w, double h) const { return w <= sheet_.width && h <= sheet_.height; }

    void place(CutTemplate t) {
        const Box b = boxOf(t);
        for (Sheet& s : sheets_) {
            for (Row& row : s.rows) {
                for (const bool turn : {false, true}) {
                    const double w = turn ? b.height() : b.width();
                    const double h = turn ? b.width() : b.height();
                    // The gap goes only between neighbours. With a 300 wide sheet, a gap of 5 and
                    // 200 used, a 60 wide template starts at 205 and ends at 265, so it joins; a
                    // 100 wide one would end at 305 and is tried standing next.
                    const double x = row.used == 0.0 ? 0.0 : row.used + gap_;
                    if (x + w <= sheet_.width && h <= row.height) {
                        put(s, row, std::move(t), turn, x);
                        return;
                    }
                }
            }
            // openRow moves the template away only when it returns true, so after a false it is
            // still whole for the next sheet.
            if (openRow(s, t, b)) {
                return;
            }
        }
        sheets_.emplace_back();
        // The result is not looked at: place relies on its caller to pass only templates that fit
        // an empty sheet one way round. Any other would be missing from the drawings.
        openRow(sheets_.back(), t, b);
    }

    std::vector<CutDrawing> drawings(const std::string& title) {
        std::vector<CutDrawing> out;
        for (Sheet& s : sheets_) {
            s.drawing.title = title;
            s.drawing.width = sheet_.width;
            s.drawing.height = sheet_.height;
            // Moves the drawings out of the sheets, so call this once, after the last place.
            out.push_back(std::move(s.drawing));
        }
        return out;
    }

  private:
    // A new row at the top of the sheet, lying flat where it fits, else standing.
    bool openRow(Sheet& s, CutTemplate& t, const Box& b) {
        const double y = s.rows.empty() ? 0.0 : s.used + gap_;
        for (const bool turn : {false, true}) {
            const double w = turn ? b.height() : b.width();
            const double h = turn ? b.width() : b.height();
            if (w <= sheet_.width && y + h <= sheet_.height) {
                s.rows.push_back({y, h, 0.0});
                // With 40 used and a gap of 5, a 30 high row lies at y = 45 and leaves 75 used.
                s.used = y + h;
                put(s, s.rows.back(), std::move(t), turn, 0.0);
                return true;
            }
        }
        return false;
    }

    void put(Sheet& s, Row& row, CutTemplate t, bool turn, double x) {
        if (turn) {
            turnTemplate(t);
        }
        // Measured after the turn, which swaps the sides and shifts the box: one from (0, 0) to
        // (60, 40) now spans x -40 to 0 and y 0 to 60, so it moves right by x + 40.
        const Box b = boxOf(t);
        translateTemplate(t, x - b.minX, row.y - b.minY);
        row.used = x + b.width();
        s.drawing.templates.push_back(std::move(t));
    }

    SheetSize sheet_;
    double gap_;
    std::vector<Sheet> sheets_;
};

// The cuts that make every piece, its tail included, no longer than `length`.
std::optional<std::vector<double>> cutsFor(const Box& b, double reach, double length) {
    for (int n = 2; n <= 100; ++n) {
        const double step = b.width() / n;
        // The fewest pieces win. A width of 1000 with reach 6 and length 400 fails at n = 2 (506)
        // and passes at n = 3 (339.3). The second test keeps a piece longer than two dovetails, as
        // a middle piece takes one in at its left end and carries one at its right.
        if (step + reach <= length && step > 2.0 * reach) {
            std::vector<double> cuts;
            for (int i = 1; i < n; ++i) {
                cuts.push_back(b.minX + step * i);
            }
            return cuts;
        }
    }
    return std::nullopt;
}

}  // namespace

SheetLayout layOutOnSheets(const CutDrawing& drawing, SheetSize sheet, double gap, double room) {
    if (room > 0.0) {
        // The inner call has room 0, so this recurses once. A 300 x 200 sheet with room 0.5 and
        // gap 5 is laid out as 299 x 199 with gap 6, then moved by 0.5: two outlines that each
        // move 0.5 closer still keep 5 between them.
        SheetLayout inner = layOutOnSheets(
            drawing, {sheet.width - 2.0 * room, sheet.height - 2.0 * room}, gap + 2.0 * room);
        for (CutDrawing& s : inner.sheets) {
            for (CutTemplate& t : s.templates) {
                translateTemplate(t, room, room);
            }
            s.width = sheet.width;
            s.height = sheet.height;
        }
        return inner;
    }
    const double longSide = std::max(sheet.width, sheet.height);
    const double shortSide = std::min(sheet.width, sheet.height);
    std::vector<CutTemplate> items;
    for (const CutTemplate& t : drawing.templates) {
        const Box b = boxOf(t);
        const bool fits = (b.width() <= sheet.width && b.height() <= sheet.height) ||
                          (b.height() <= sheet.width && b.width() <= sheet.height);
        if (fits) {
            items.push_back(t);
            continue;
        }
        // Cuts run upright and shorten only the width, so the height must already fit the sheet's
        // short side. The pieces are measured against the long side whichever way the sheet lies,
        // since the Packer can turn them.
        const auto cuts =
            b.height() <= shortSide ? cutsFor(b, dovetailReach(t), longSide) : std::nullopt;
        if (!cuts) {
            // One template that cannot be placed stops the whole layout, and no sheets are
            // returned. The sizes are rounded up, so 300.2 reads 301.
            return {{},
                    "The " + (t.shortName.empty() ? std::string("template") : t.shortName) +
                        " template (" + std::to_string(static_cast<int>(std::ceil(b.width()))) +
                        " x " + std::to_string(static_cast<int>(std::ceil(b.height()))) +
                        " mm) cannot be laid out on a sheet of this size, even in pieces"};
        }
        for (CutTemplate& p : splitTemplate(t, *cuts)) {
            items.push_back(std::move(p));
        }
    }
    // The tallest first, each measured lying flat (its shorter side up).
    std::stable_sort(items.begin(), items.end(), [](const CutTemplate& a, const CutTemplate& b) {
        // A 30 x 200 template counts as 30 high. Later items are then no higher than the row
        // openers lying flat before them, and the stable sort keeps equal ones, such as the pieces
        // of one card, in their order.
        const Box p = boxOf(a);
        const Box q = boxOf(b);
        return std::min(p.width(), p.height()) > std::min(q.width(), q.height());
    });
    Packer packer(sheet, gap);
    for (CutTemplate& t : items) {
        packer.place(std::move(t));
    }
    // A drawing without templates gives no sheets and no message, so a failure shows in the
    // message and not in the number of sheets.
    return {packer.drawings(drawing.title), {}};
}

std::vector<CutDrawing> eachTemplate(const CutDrawing& drawing) {
    std::vector<CutDrawing> out;
    for (const CutTemplate& t : drawing.templates) {
        CutTemplate one = t;
        const Box b = boxOf(one);
        translateTemplate(one, -b.minX, -b.minY);
        out.push_back({drawing.title, {std::move(one)}, b.width(), b.height()});
    }
    return out;
}

}  // namespace quorvel
