// The cut drawing as an SVG file at true size: width and height in millimetres, a viewBox in
// the same millimetres, and one group per layer in the colours laser programs map to a job.
#pragma once

#include <string>

#include "export/cut_drawing.h"

namespace quorvel {

// Outlines in the group "cut" (red 0.01 mm hairlines, no fill), ticks in "marks" (green),
// texts in "labels" (blue). Each group is an Inkscape layer named after the DXF layer.
std::string cutDrawingSvg(const CutDrawing& drawing);

// A coordinate as the files write it: at most four decimals, no trailing zeros, "." always.
std::string cutNumber(double value);

}  // namespace quorvel
