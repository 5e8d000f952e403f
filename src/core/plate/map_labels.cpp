// Placing the contour labels clear of the map's lines and texts.
#include "plate/map_labels.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace quorvel {
namespace {

// Room kept round a label: the gap in its own line and the distance to everything else.
constexpr double kLabelRoom = 0.4;
// Candidate places along a line, this far apart, at most this many.
constexpr double kCandidateStep = 1.0;
constexpr std::size_t kMaxCandidates = 600;
// Side of the index's square cells, in the drawing's millimetres.
constexpr double kCell = 4.0;

struct Segment {
    PointMm a;
    PointMm b;
    std::size_t owner;  // the line it belongs to; obstacles have none of the lines' numbers
};

// The segments in square cells, so a box is tested against the few near it.
class SegmentIndex {
  public:
    void add(const Segment& s) {
        segments_.push_back(s);
        // The segment is listed in every cell its bounding box touches, so a slanting one also
        // stands in cells it doesn't pass through. That costs extra tests but misses nothing.
        forCells(RectMm{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::abs(s.b.x - s.a.x),
                        std::abs(s.b.y - s.a.y)},
                 [&](long long key) { cells_[key].push_back(segments_.size() - 1); });
    }
    // Whether a segment of another owner runs through the box.
    bool crossedBy(const RectMm& box, std::size_t owner) const {
        bool crossed = false;
        forCells(box, [&](long long key) {
            const auto found = cells_.find(key);
            if (crossed || found == cells_.end()) {
                return;
            }
            for (std::size_t k : found->second) {
                const Segment& s = segments_[k];
                // Copies, because clipSegment moves the ends it is given to the box's edge.
                double x1 = s.a.x, y1 = s.a.y, x2 = s.b.x, y2 = s.b.y;
                if (s.owner != owner && clipSegment(box, x1, y1, x2, y2)) {
                    crossed = true;
                    return;
                }
            }
        });
        return crossed;
    }

  private:
    template <typename Visit>
    static void forCells(const RectMm& r, Visit visit) {
        // Floor and not a plain cast, so that -1 falls in cell -1 and not in cell 0 with the small
        // positive values.
        const auto cell = [](double v) { return static_cast<long long>(std::floor(v / kCell)); };
        for (long long cx = cell(r.left); cx <= cell(r.right()); ++cx) {
            for (long long cy = cell(r.top); cy <= cell(r.bottom()); ++cy) {
                // Two cells that shared a key would only add segments to test: crossedBy clips
                // each one against the box before it counts.
                visit(cx * 1000003LL + cy);
            }
        }
    }

    std::vector<Segment> segments_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

// Points along the line a step apart, nearest the preferred point first.
std::vector<PointMm> candidates(const LabelledLine& line) {
    std::vector<std::pair<double, PointMm>> along;  // distance from the preferred point
    double preferredAt = 0.0;
    double at = 0.0;
    // The distance of the next candidate carries over the vertices, so the spacing holds along the
    // whole line: two segments of 1.5 give places at 0 and 1 on the first, 2 and 3 on the second.
    double next = 0.0;
    const Polyline& p = line.points;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (k == line.preferred) {
            preferredAt = at;
        }
        if (k + 1 == p.size()) {
            break;
        }
        const double length = std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
        while (next <= at + length) {
            // A repeated point makes a segment of no length, which must not be divided by.
            const double t = length > 0.0 ? (next - at) / length : 0.0;
            along.push_back(
                {next, {p[k].x + t * (p[k + 1].x - p[k].x), p[k].y + t * (p[k + 1].y - p[k].y)}});
            next += kCandidateStep;
        }
        at += length;
    }
    // With the preferred point at 7.3 the order is 7, 8, 6, 9 and so on; equal distances keep the
    // line's order.
    std::stable_sort(along.begin(), along.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - preferredAt) < std::abs(b.first - preferredAt);
    });
    std::vector<PointMm> out;
    // Cutting after the sort drops the places farthest from the preferred point.
    for (std::size_t k = 0; k < along.size() && k < kMaxCandidates; ++k) {
        out.push_back(along[k].second);
    }
    return out;
}

// The parts of the line outside the box.
std::vector<Polyline> cutOut(const Polyline& line, const RectMm& box) {
    // The last piece is the one being built; an empty one waits for the line to come out of the
    // box. A line from (0, 0) to (10, 0) and a box over x 4 to 6 give the pieces 0 to 4 and 6 to
    // 10.
    std::vector<Polyline> pieces(1);
    const auto inside = [&](PointMm q) {
        return q.x > box.left && q.x < box.right() && q.y > box.top && q.y < box.bottom();
    };
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const PointMm a = line[k];
        const PointMm b = line[k + 1];
        double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        if (!clipSegment(box, x1, y1, x2, y2)) {
            if (pieces.back().empty()) {
                pieces.back().push_back(a);
            }
            pieces.back().push_back(b);
            continue;
        }
        // The segment enters the box at (x1, y1) and leaves it at (x2, y2).
        if (!inside(a) && (x1 != a.x || y1 != a.y)) {
            if (pieces.back().empty()) {
                pieces.back().push_back(a);
            }
            pieces.back().push_back({x1, y1});
        }
        // The line has reached the box, so the piece before it ends here; a piece still empty is
        // used again.
        if (!pieces.back().empty()) {
            pieces.emplace_back();
        }
        if (!inside(b) && (x2 != b.x || y2 != b.y)) {
            pieces.back().push_back({x2, y2});
            pieces.back().push_back(b);
        }
    }
    // Drops the empty piece left when the line ends in the box, and single points.
    std::erase_if(pieces, [](const Polyline& piece) { return piece.size() < 2; });
    return pieces;
}

RectMm grown(const RectMm& r, double by) {
    return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

// Works in a fixed order: index all lines and obstacles, settle the movable texts, then label the
// lines one after another. Each text or label placed joins the taken boxes, so earlier lines have
// first choice. The lines come back cut open at their labels, and lineOf tells for each piece
// which input line it came from.
PlacedLabels placeLineLabels(const DrawingSurface& metrics, double points,
                             const std::vector<LabelledLine>& lines,
                             const std::vector<Polyline>& obstacles,
                             const std::vector<RectMm>& keepOff,
                             const std::vector<MovableText>& movable) {
    SegmentIndex index;
    const std::size_t none = lines.size();
    const auto addLine = [&](const Polyline& p, std::size_t owner) {
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            index.add({p[k], p[k + 1], owner});
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        addLine(lines[i].points, i);
    }
    for (const Polyline& p : obstacles) {
        addLine(p, none);
    }
    std::vector<RectMm> taken = keepOff;
    PlacedLabels out;
    for (const MovableText& text : movable) {
        // If every step is crossed, the text keeps its first place.
        RectMm box = text.box;
        for (int k = 0; k <= text.steps; ++k) {
            const RectMm at{text.box.left + k * text.step.x, text.box.top + k * text.step.y,
                            text.box.width, text.box.height};
            // No segment has the owner none + 1, so every line and obstacle counts here.
            if (!index.crossedBy(grown(at, kLabelRoom), none + 1)) {
                box = at;
                break;
            }
        }
        out.moved.push_back({box.left, box.top});
        taken.push_back(box);
    }
    // The letters' body, an em high, centred on the line.
    const double em = points * kMmPerInch / 72.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LabelledLine& line = lines[i];
        const double width = metrics.textWidthAt(line.text, points);
        bool placed = false;
        for (const PointMm& c : candidates(line)) {
            const RectMm body{c.x - width / 2.0, c.y - em / 2.0, width, em};
            const RectMm room = grown(body, kLabelRoom);
            // The label's own line is left out of the test, since the label sits on it and the
            // line is cut there afterwards.
            if (index.crossedBy(room, i) ||
                std::any_of(taken.begin(), taken.end(),
                            [&room](const RectMm& t) { return room.intersects(t); })) {
                continue;
            }
            // The bare body is stored, because the next label's box is already grown by the room;
            // growing both would double the distance.
            taken.push_back(body);
            out.labels.push_back({{body.left, body.top}, line.text});
            for (Polyline& piece : cutOut(line.points, room)) {
                out.lines.push_back(std::move(piece));
                out.lineOf.push_back(i);
            }
            placed = true;
            break;
        }
        // With no free place the line is kept whole and has no label, so labels can be fewer than
        // lines.
        if (!placed) {
            out.lines.push_back(line.points);
            out.lineOf.push_back(i);
        }
    }
    return out;
}

}  // namespace quorvel
