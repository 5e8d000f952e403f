// The cut drawing as a DXF file, through dxflib: 1:1 in millimetres, one closed polyline per
// template outline on layer CUT, tick lines on MARKS, texts on LABELS. No splines.
#pragma once

#include <string>

#include "export/cut_drawing.h"
#include "export/cut_file.h"

namespace quorvel {

// The file's bytes. $INSUNITS = 4 (millimetres) and $MEASUREMENT = 1 (metric) stand in the
// header of both versions; readers of R12 that do not know them pass them over.
std::string cutDrawingDxf(const CutDrawing& drawing, DxfVersion version);

}  // namespace quorvel
