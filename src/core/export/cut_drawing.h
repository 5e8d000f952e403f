// A cut file's content at 1:1 in millimetres, y upward as in CAD: closed outlines to cut,
// tick marks to score and label texts to engrave, each kind on a layer of its own.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

inline constexpr const char* kCutLayer = "CUT";
inline constexpr const char* kMarksLayer = "MARKS";
inline constexpr const char* kLabelsLayer = "LABELS";

struct CutPoint {
    double x = 0.0;
    double y = 0.0;
};

struct CutSegment {
    CutPoint from;
    CutPoint to;
};

// One line of text, centred on `at`, which lies on the text's baseline. `height` is the height
// of a capital letter (a CAD text height); the printed page's font is a little larger. `width`
// is the line's width as labelWidth measures it, where a writer that cannot centre starts it.
struct CutLabel {
    CutPoint at;
    double height = 0.0;
    std::string text;
    double width = 0.0;
    bool turned = false;  // read upward, a quarter turn anticlockwise
};

// A round hole cut through the card, on the outline's layer.
struct CutCircle {
    CutPoint centre;
    double radius = 0.0;
};

// One template: a closed outline (the last point joins the first; no point repeats it) with
// the holes, marks and labels that lie inside it. A plate map's contour that ends on the plate's
// outline is an open line instead.
struct CutTemplate {
    std::vector<CutPoint> outline;
    // Each side's bulge (see FittedOutline): the side from outline[i] to the next point is an arc
    // where bulges[i] is not 0. Empty: every side is straight.
    std::vector<double> bulges;
    std::string layer;  // the outline's layer, CUT when empty (a plate map names its heights)
    bool closed = true;
    // A plate map's contour: the height its line stands at, and its layer's colour (an AutoCAD
    // colour number, 0 for the writer's own).
    double elevation = 0.0;
    int colour = 0;
    std::vector<CutCircle> holes;
    std::vector<CutSegment> marks;
    std::vector<CutLabel> labels;
    // The labels as single-stroke lines to engrave, open polylines on LABELS.
    std::vector<std::vector<CutPoint>> engraving;
    // What a piece of the card is labelled after ("LB" for the lower bout), and the band of
    // solid card along its straight edge (the depth), where a joint can be cut.
    std::string shortName;
    double solidLow = 0.0;
    double solidHigh = 0.0;
};

// Every template placed: the drawing spans 0 .. width and 0 .. height, nothing overlaps.
struct CutDrawing {
    std::string title;
    std::vector<CutTemplate> templates;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace quorvel
