// Merging nearly straight runs of a polyline, each run checked against every point it replaces.
#include "surfaces/polyline_merge.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Longest run of input points one segment may replace. Each candidate end is checked against
// the whole run, so a bound keeps a long straight line from costing time by the square of its
// length; a run this long is already far below what a page file spends on it.
constexpr qsizetype kLongestRun = 32;

double squaredDistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0.0 ? std::clamp(QPointF::dotProduct(ap, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF off = ap - t * ab;
    return QPointF::dotProduct(off, off);
}

bool runFits(const QPolygonF& points, qsizetype from, qsizetype to, double tolerance) {
    const double limit = tolerance * tolerance;
    for (qsizetype k = from + 1; k < to; ++k) {
        if (squaredDistanceToSegment(points[k], points[from], points[to]) > limit) {
            return false;
        }
    }
    return true;
}

}  // namespace

QPolygonF mergeNearlyStraight(const QPolygonF& points, double tolerance) {
    if (points.size() <= 2 || !(tolerance > 0.0)) {
        return points;
    }
    QPolygonF kept;
    kept.append(points.front());
    qsizetype anchor = 0;
    const qsizetype last = points.size() - 1;
    for (qsizetype end = 2; end <= last; ++end) {
        if (end - anchor > kLongestRun || !runFits(points, anchor, end, tolerance)) {
            anchor = end - 1;
            kept.append(points[anchor]);
        }
    }
    kept.append(points.back());
    return kept;
}

}  // namespace quorvel
