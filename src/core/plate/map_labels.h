// Where the plate map's contour labels stand: on their own line, where the label meets no other
// line and no other text, the line broken under it so that the height reads clearly.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "paper/paper.h"
#include "ports/drawing_surface.h"

namespace quorvel {

using Polyline = std::vector<PointMm>;

struct LabelledLine {
    Polyline points;        // surface coordinates
    std::string text;       // its height
    std::size_t preferred;  // the point the label stands nearest when it can
};

struct MapLabel {
    PointMm topLeft;
    std::string text;
};

// A text with a place of its own that may move a little, step by step, to stand clear of the
// lines (a station's position beside the outline).
struct MovableText {
    RectMm box;  // where it would stand
    PointMm step;
    int steps = 0;
};

struct PlacedLabels {
    std::vector<Polyline> lines;      // the labelled lines, broken where their labels stand
    std::vector<std::size_t> lineOf;  // which labelled line each of them is a piece of
    std::vector<MapLabel> labels;
    std::vector<PointMm> moved;  // each movable text's top-left, in their order
};

// The movable texts first, each at its first step clear of every line (where it would stand
// when none is); then each line's label at `points`, measured by the surface, centred on the
// line at the point nearest its preferred one where its box keeps clear of every other line,
// of the obstacles (outline, station lines), of the texts to keep off and of the texts placed
// before it. A line with no such place has no label.
PlacedLabels placeLineLabels(const DrawingSurface& metrics, double points,
                             const std::vector<LabelledLine>& lines,
                             const std::vector<Polyline>& obstacles,
                             const std::vector<RectMm>& keepOff,
                             const std::vector<MovableText>& movable);

}  // namespace quorvel
