// A polyline written as straight lines and circular arcs within a stated distance of it, so a
// machine's controller moves along a few hundred pieces instead of thousands of short samples.
#pragma once

#include <vector>

#include "export/cut_drawing.h"

namespace quorvel {

// The pieces' ends, each a point of the polyline, and each piece's bulge: bulges[i] belongs to
// the piece from points[i] to the next point (to the first on a closed outline); it is the
// tangent of a quarter of the arc's turn, positive anticlockwise, 0 for a straight line. An open
// outline's last bulge is 0.
struct FittedOutline {
    std::vector<CutPoint> points;
    std::vector<double> bulges;
};

// Every point of each piece lies within `tolerance` of the polyline, and every point of the
// polyline within `tolerance` of its piece. No piece is shorter than `minSegment`: where the
// polyline itself turns within less than that (a corner rounded finer than minSegment), the
// short piece joins the neighbour it strays least from, and only there may the tolerance be
// passed. A closed outline starts at its sharpest corner; repeated points are dropped.
FittedOutline fitOutline(const std::vector<CutPoint>& polyline, bool closed, double tolerance,
                         double minSegment);

}  // namespace quorvel
