// PaperSize sizes and their printable areas.
#include "paper/paper.h"

#include <algorithm>

#include <array>
#include <cctype>
#include <string>

namespace quorvel {
namespace {

// Keeps the papers in one table, upright and in millimetres, and derives names, landscape sheets
// and printable areas from it. The rectangle tests and the segment clipping work on plain
// coordinates and do not use the table.
struct PaperInfo {
    PaperSize paper;
    std::string_view name;
    SizeMm portrait;
};

constexpr double kInch = 25.4;

constexpr std::array<PaperInfo, 5> kPapers = {{
    {PaperSize::Letter, "letter", {8.5 * kInch, 11.0 * kInch}},
    {PaperSize::Legal, "legal", {8.5 * kInch, 14.0 * kInch}},
    {PaperSize::Tabloid, "tabloid", {11.0 * kInch, 17.0 * kInch}},
    {PaperSize::A4, "a4", {210.0, 297.0}},
    {PaperSize::A3, "a3", {297.0, 420.0}},
}};

// A new paper needs an entry here as well as in the table, and both array sizes raised.
constexpr std::array<PaperSize, 5> kOrder = {PaperSize::Letter, PaperSize::Legal,
                                             PaperSize::Tabloid, PaperSize::A4, PaperSize::A3};

const PaperInfo& info(PaperSize paper) {
    for (const PaperInfo& p : kPapers) {
        if (p.paper == paper) {
            return p;
        }
    }
    // A value without a row gets the first one, Letter.
    return kPapers.front();
}

}  // namespace

bool RectMm::contains(const RectMm& other, double tolerance) const {
    return other.left >= left - tolerance && other.top >= top - tolerance &&
           other.right() <= right() + tolerance && other.bottom() <= bottom() + tolerance;
}

// Touching edges count, so boxes that share only an edge intersect.
bool RectMm::intersects(const RectMm& other) const {
    return other.left <= right() && left <= other.right() && other.top <= bottom() &&
           top <= other.bottom();
}

std::span<const PaperSize> allPapers() {
    return kOrder;
}

std::string_view paperName(PaperSize paper) {
    return info(paper).name;
}

std::string paperTitle(PaperSize paper) {
    std::string title(paperName(paper));
    title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

std::optional<PaperSize> paperFromName(std::string_view name) {
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "ledger") {
        return PaperSize::Tabloid;
    }
    for (const PaperInfo& p : kPapers) {
        if (p.name == lower) {
            return p.paper;
        }
    }
    return std::nullopt;
}

SizeMm portraitSheet(PaperSize paper) {
    return info(paper).portrait;
}

SizeMm landscapeSheet(PaperSize paper) {
    const SizeMm p = portraitSheet(paper);
    return {p.height, p.width};
}

// A4 lies 297 x 210, which leaves 284.3 x 197.3 starting at (6.35, 6.35).
RectMm printableArea(PaperSize paper) {
    const SizeMm sheet = landscapeSheet(paper);
    return {kPaperMarginMm, kPaperMarginMm, sheet.width - 2.0 * kPaperMarginMm,
            sheet.height - 2.0 * kPaperMarginMm};
}

// Narrows the range t0 to t1 of the segment edge by edge; the ends are written only on success.
// For x from -5 to 15 and a rectangle from 0 to 10, the left edge gives t0 = 0.25 and the right
// edge t1 = 0.75, so x runs from 0 to 10.
bool clipSegment(const RectMm& r, double& x1, double& y1, double& x2, double& y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right() - x1, y1 - r.top, r.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: no crossing to divide for, so the segment is either wholly
        // outside it or not limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge, a positive one that it leaves.
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // The new start waits in ax and ay because the new end is still worked out from the old x1 and
    // y1.
    const double ax = x1 + t0 * dx;
    const double ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

}  // namespace quorvel
