// Leaves out the points of a polyline that a page's dots cannot tell from a straight line.
#pragma once

#include <QPolygonF>

namespace quorvel {

// The polyline with every point left out that lies within tolerance of the segment drawn in
// its place, so each point of the input stays within tolerance of the result. The ends and
// every corner stay; the points kept are points of the input, in their order.
QPolygonF mergeNearlyStraight(const QPolygonF& points, double tolerance);

}  // namespace quorvel
