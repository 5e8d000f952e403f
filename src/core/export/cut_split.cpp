// Cutting an outline at a vertical line keeps the part on one side (the card's outline meets
// each vertical line twice: its profile and its straight edge), then turns the straight cut into
// the dovetail.
#include "export/cut_split.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "export/cut_card.h"
#include "export/label_metrics.h"

namespace quorvel {
namespace {

constexpr double kMaxTailWidth = 12.0;
constexpr double kTailPerBand = 0.6;
constexpr double kNeckPerTail = 0.6;
constexpr double kPieceLabelHeight = 2.0;

struct Dovetail {
    double middle;  // y of the tail's middle
    double neck;    // half its width at the cut
    double tail;    // half its width at its far end
    double reach;   // how far past the cut it reaches
};

Dovetail dovetailOf(const CutTemplate& t) {
    const double width = std::min(kMaxTailWidth, kTailPerBand * (t.solidHigh - t.solidLow));
    return {(t.solidLow + t.solidHigh) / 2.0, width * kNeckPerTail / 2.0, width / 2.0, width / 2.0};
}

// The outline's part on one side of x = c (keepLeft: x <= c), the crossings at exactly x = c.
std::vector<CutPoint> clipAt(const std::vector<CutPoint>& outline, double c, bool keepLeft) {
    const auto inside = [&](CutPoint p) { return keepLeft ? p.x <= c : p.x >= c; };
    std::vector<CutPoint> out;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CutPoint a = outline[i];
        const CutPoint b = outline[(i + 1) % outline.size()];
        if (inside(a)) {
            appendPoint(out, a);
        }
        if (inside(a) != inside(b) && a.x != c && b.x != c) {
            const double s = (c - a.x) / (b.x - a.x);
            appendPoint(out, {c, a.y + s * (b.y - a.y)});
        }
    }
    return out;
}

// The dovetail's four corners between two points on the cut, in the order from `from` to `to`.
std::vector<CutPoint> tailBetween(const Dovetail& d, double c, double from, double to) {
    std::vector<CutPoint> up{{c, d.middle - d.neck},
                             {c + d.reach, d.middle - d.tail},
                             {c + d.reach, d.middle + d.tail},
                             {c, d.middle + d.neck}};
    if (from > to) {
        std::reverse(up.begin(), up.end());
    }
    return up;
}

// The straight cut at x = c (two neighbouring points on it around the band) made a dovetail.
std::vector<CutPoint> withTail(const std::vector<CutPoint>& part, double c, const Dovetail& d) {
    std::vector<CutPoint> out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const CutPoint a = part[i];
        const CutPoint b = part[(i + 1) % part.size()];
        out.push_back(a);
        const double low = std::min(a.y, b.y);
        const double high = std::max(a.y, b.y);
        if (a.x == c && b.x == c && low < d.middle - d.tail && high > d.middle + d.tail) {
            const std::vector<CutPoint> tail = tailBetween(d, c, a.y, b.y);
            out.insert(out.end(), tail.begin(), tail.end());
        }
    }
    return out;
}

bool within(double x, double from, double to) {
    return x >= from && x <= to;
}

// The piece from cut `from` to cut `to` (the card's ends where there is none).
CutTemplate piece(const CutTemplate& t, double from, double to, bool first, bool last,
                  const Dovetail& d) {
    CutTemplate p;
    p.layer = t.layer;
    p.shortName = t.shortName;
    p.solidLow = t.solidLow;
    p.solidHigh = t.solidHigh;
    p.outline = t.outline;
    if (!first) {
        p.outline = withTail(clipAt(p.outline, from, false), from, d);
    }
    if (!last) {
        p.outline = withTail(clipAt(p.outline, to, true), to, d);
    }
    // What lies on the piece: its own x range, the left end up to the next cut's tail.
    const double left = first ? -INFINITY : from;
    const double right = last ? INFINITY : to;
    for (const CutSegment& s : t.marks) {
        if (within(s.from.x, left, right) && within(s.to.x, left, right)) {
            p.marks.push_back(s);
        }
    }
    for (const CutCircle& h : t.holes) {
        if (within(h.centre.x - h.radius, left, right) &&
            within(h.centre.x + h.radius, left, right)) {
            p.holes.push_back(h);
        }
    }
    const double margin = first ? 0.0 : d.reach + 1.0;
    for (CutLabel l : t.labels) {
        if (within(l.at.x, left, right)) {
            const double half = l.width / 2.0;
            if (!first) {
                l.at.x = std::max(l.at.x, from + margin + half);
            }
            if (!last) {
                l.at.x = std::min(l.at.x, to - 1.0 - half);
            }
            p.labels.push_back(l);
        }
    }
    return p;
}

void labelPiece(CutTemplate& p, double from, std::size_t number, std::size_t count,
                const Dovetail& d, bool first) {
    const std::string text =
        p.shortName + " " + std::to_string(number) + "/" + std::to_string(count);
    const double width = labelWidth(text, kPieceLabelHeight);
    const double start = (first ? p.outline.front().x : from) + d.reach + 2.0;
    // On the side of the band away from the straight edge, where the label block does not go.
    const bool gauge =
        !p.outline.empty() &&
        std::max_element(p.outline.begin(), p.outline.end(), [](CutPoint a, CutPoint b) {
            return a.y < b.y;
        })->y <= p.solidHigh + 1e-9;
    const double baseline =
        gauge ? p.solidLow + 0.75 * kPieceLabelHeight : p.solidHigh - 1.75 * kPieceLabelHeight;
    p.labels.push_back({{start + width / 2.0, baseline}, kPieceLabelHeight, text, width, false});
}

}  // namespace

double dovetailReach(const CutTemplate& t) {
    return dovetailOf(t).reach;
}

std::vector<CutTemplate> splitTemplate(const CutTemplate& t, const std::vector<double>& cuts) {
    const Dovetail d = dovetailOf(t);
    std::vector<CutTemplate> pieces;
    const std::size_t count = cuts.size() + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double from = i == 0 ? 0.0 : cuts[i - 1];
        const double to = i + 1 == count ? 0.0 : cuts[i];
        CutTemplate p = piece(t, from, to, i == 0, i + 1 == count, d);
        labelPiece(p, from, i + 1, count, d, i == 0);
        pieces.push_back(std::move(p));
    }
    return pieces;
}

}  // namespace quorvel
