// Greedy fitting: from each piece's start the farthest point of the polyline that one line or
// one arc reaches within the tolerance, found by doubling the reach and then halving back.
//
// A piece is measured against the polyline's points and sides between its ends. A line holds
// them within t exactly when every point is within t of it (the band around a line is convex).
// An arc's band is not: a side can dip inside it between two points that are not, deepest where
// the side comes nearest the arc's centre, so that point is checked too. Both ways hold then:
// the polyline runs from the piece's start to its end, so every point of the piece has a point
// of the polyline across from it, within t.
#include "export/outline_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>

namespace quorvel {
namespace {

// Past this radius an arc is as good as a line, and its centre so far off that the distance
// to it loses the precision the tolerance needs.
constexpr double kMaxRadius = 1e4;

struct Piece {
    std::size_t first;
    std::size_t last;
    double bulge;
};

double cross(CutPoint a, CutPoint b) {
    return a.x * b.y - a.y * b.x;
}

double dot(CutPoint a, CutPoint b) {
    return a.x * b.x + a.y * b.y;
}

CutPoint minus(CutPoint a, CutPoint b) {
    return {a.x - b.x, a.y - b.y};
}

double distance(CutPoint a, CutPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The nearest point to p on the side from a to b.
CutPoint nearestOnSide(CutPoint p, CutPoint a, CutPoint b) {
    const CutPoint d = minus(b, a);
    const double length2 = dot(d, d);
    const double s = length2 == 0.0 ? 0.0 : std::clamp(dot(minus(p, a), d) / length2, 0.0, 1.0);
    return {a.x + s * d.x, a.y + s * d.y};
}

// An arc from a to b by its bulge: centre, radius and signed turn.
struct Arc {
    CutPoint a;
    CutPoint b;
    CutPoint centre;
    double radius = 0.0;
    double turn = 0.0;

    Arc(CutPoint from, CutPoint to, double bulge) : a(from), b(to) {
        const CutPoint chord = minus(to, from);
        const double length = std::hypot(chord.x, chord.y);
        turn = 4.0 * std::atan(bulge);
        // From the chord's middle to the centre, along the chord's left normal.
        const double offset = length / (2.0 * std::tan(turn / 2.0));
        centre = {(from.x + to.x) / 2.0 - chord.y / length * offset,
                  (from.y + to.y) / 2.0 + chord.x / length * offset};
        radius = std::fabs(length / (2.0 * std::sin(turn / 2.0)));
    }

    bool inSweep(CutPoint p) const {
        const CutPoint u = minus(a, centre);
        const CutPoint v = minus(p, centre);
        const double angle = std::atan2(cross(u, v), dot(u, v));
        return turn > 0.0 ? angle >= 0.0 && angle <= turn : angle <= 0.0 && angle >= turn;
    }

    double distanceTo(CutPoint p) const {
        if (inSweep(p)) {
            return std::fabs(distance(p, centre) - radius);
        }
        return std::min(distance(p, a), distance(p, b));
    }
};

double lineDeviation(const std::vector<CutPoint>& p, std::size_t first, std::size_t last) {
    double worst = 0.0;
    for (std::size_t k = first + 1; k < last; ++k) {
        worst = std::max(worst, distance(p[k], nearestOnSide(p[k], p[first], p[last])));
    }
    return worst;
}

double arcDeviation(const std::vector<CutPoint>& p, std::size_t first, std::size_t last,
                    double bulge) {
    const Arc arc(p[first], p[last], bulge);
    double worst = 0.0;
    for (std::size_t k = first; k < last; ++k) {
        if (k > first) {
            worst = std::max(worst, arc.distanceTo(p[k]));
        }
        worst = std::max(worst, arc.distanceTo(nearestOnSide(arc.centre, p[k], p[k + 1])));
    }
    return worst;
}

double pieceDeviation(const std::vector<CutPoint>& p, const Piece& piece) {
    return piece.bulge == 0.0 ? lineDeviation(p, piece.first, piece.last)
                              : arcDeviation(p, piece.first, piece.last, piece.bulge);
}

// The point halfway along the polyline between first and last.
std::size_t middleIndex(const std::vector<CutPoint>& p, std::size_t first, std::size_t last) {
    double total = 0.0;
    for (std::size_t k = first; k < last; ++k) {
        total += distance(p[k], p[k + 1]);
    }
    double run = 0.0;
    for (std::size_t k = first + 1; k < last; ++k) {
        run += distance(p[k - 1], p[k]);
        if (run >= total / 2.0) {
            return k;
        }
    }
    return first;
}

// The bulge of the arc from a through m to b, or nothing when that arc is half a circle or more,
// or so flat that a line serves.
std::optional<double> bulgeThrough(CutPoint a, CutPoint m, CutPoint b) {
    const CutPoint u = minus(a, m);
    const CutPoint v = minus(b, m);
    // The angle at m is half of the turn the arc does not make.
    const double atM = std::atan2(std::fabs(cross(u, v)), dot(u, v));
    if (atM <= std::numbers::pi / 2.0) {
        return std::nullopt;
    }
    const double turn = 2.0 * (std::numbers::pi - atM);
    const double radius = distance(a, b) / (2.0 * std::sin(turn / 2.0));
    if (!(radius < kMaxRadius)) {
        return std::nullopt;
    }
    // m to the right of the way from a to b: the arc bulges right, turning anticlockwise.
    const double side = cross(minus(b, a), minus(m, a));
    return (side < 0.0 ? 1.0 : -1.0) * std::tan(turn / 4.0);
}

// The piece from first to last that strays least: the line, or the arc through the middle.
Piece bestPiece(const std::vector<CutPoint>& p, std::size_t first, std::size_t last,
                double& deviation) {
    const Piece line{first, last, 0.0};
    deviation = lineDeviation(p, first, last);
    if (last - first < 2) {
        return line;
    }
    const std::optional<double> bulge =
        bulgeThrough(p[first], p[middleIndex(p, first, last)], p[last]);
    if (!bulge) {
        return line;
    }
    const Piece arc{first, last, *bulge};
    const double arcWorst = pieceDeviation(p, arc);
    if (arcWorst < deviation) {
        deviation = arcWorst;
        return arc;
    }
    return line;
}

std::optional<Piece> pieceWithin(const std::vector<CutPoint>& p, std::size_t first,
                                 std::size_t last, double tolerance) {
    double deviation = 0.0;
    const Piece piece = bestPiece(p, first, last, deviation);
    return deviation <= tolerance ? std::optional<Piece>(piece) : std::nullopt;
}

// The longest piece from first that stays within the tolerance.
Piece longestPiece(const std::vector<CutPoint>& p, std::size_t first, double tolerance) {
    const std::size_t end = p.size() - 1;
    Piece good{first, first + 1, 0.0};
    std::size_t bad = end + 1;
    for (std::size_t reach = 2; first + reach <= end; reach *= 2) {
        if (const auto piece = pieceWithin(p, first, first + reach, tolerance)) {
            good = *piece;
        } else {
            bad = first + reach;
            break;
        }
    }
    if (bad == end + 1 && good.last < end) {
        if (const auto piece = pieceWithin(p, first, end, tolerance)) {
            return *piece;
        }
        bad = end;
    }
    while (bad - good.last > 1) {
        const std::size_t mid = good.last + (bad - good.last) / 2;
        if (const auto piece = pieceWithin(p, first, mid, tolerance)) {
            good = *piece;
        } else {
            bad = mid;
        }
    }
    return good;
}

// A piece shorter than minSegment joins the neighbour it strays least from.
void joinShortPieces(const std::vector<CutPoint>& p, std::vector<Piece>& pieces,
                     double minSegment) {
    const auto isShort = [&](const Piece& piece) {
        return distance(p[piece.first], p[piece.last]) < minSegment;
    };
    for (auto it = std::find_if(pieces.begin(), pieces.end(), isShort);
         it != pieces.end() && pieces.size() > 1;
         it = std::find_if(pieces.begin(), pieces.end(), isShort)) {
        const std::size_t k = static_cast<std::size_t>(it - pieces.begin());
        double before = std::numeric_limits<double>::infinity();
        double after = before;
        const Piece withBefore = k > 0 ? bestPiece(p, pieces[k - 1].first, it->last, before) : *it;
        const Piece withAfter =
            k + 1 < pieces.size() ? bestPiece(p, it->first, pieces[k + 1].last, after) : *it;
        if (before <= after) {
            pieces[k - 1] = withBefore;
            pieces.erase(it);
        } else {
            pieces[k + 1] = withAfter;
            pieces.erase(it);
        }
    }
}

double turnAt(CutPoint before, CutPoint at, CutPoint after) {
    const CutPoint u = minus(at, before);
    const CutPoint v = minus(after, at);
    return std::fabs(std::atan2(cross(u, v), dot(u, v)));
}

// The points without repeats; a closed outline from its sharpest corner round to it again.
std::vector<CutPoint> prepared(const std::vector<CutPoint>& polyline, bool closed) {
    std::vector<CutPoint> p;
    for (const CutPoint& q : polyline) {
        if (p.empty() || q.x != p.back().x || q.y != p.back().y) {
            p.push_back(q);
        }
    }
    while (closed && p.size() > 1 && p.back().x == p.front().x && p.back().y == p.front().y) {
        p.pop_back();
    }
    if (!closed || p.size() < 3) {
        return p;
    }
    const std::size_t n = p.size();
    std::size_t sharpest = 0;
    double most = -1.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double turn = turnAt(p[(k + n - 1) % n], p[k], p[(k + 1) % n]);
        if (turn > most) {
            most = turn;
            sharpest = k;
        }
    }
    std::rotate(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(sharpest), p.end());
    p.push_back(p.front());
    return p;
}

}  // namespace

FittedOutline fitOutline(const std::vector<CutPoint>& polyline, bool closed, double tolerance,
                         double minSegment) {
    const std::vector<CutPoint> p = prepared(polyline, closed);
    FittedOutline out;
    if (p.size() < 3) {
        out.points = p;
        out.bulges.assign(p.size(), 0.0);
        return out;
    }
    std::vector<Piece> pieces;
    for (std::size_t first = 0; first + 1 < p.size(); first = pieces.back().last) {
        pieces.push_back(longestPiece(p, first, tolerance));
    }
    joinShortPieces(p, pieces, minSegment);
    for (const Piece& piece : pieces) {
        out.points.push_back(p[piece.first]);
        out.bulges.push_back(piece.bulge);
    }
    if (!closed) {
        out.points.push_back(p.back());
        out.bulges.push_back(0.0);
    }
    return out;
}

}  // namespace quorvel
