// The maker's own outline of the plate from an SVG or DXF drawing: the lower end at the bottom
// of the drawing as it is viewed, turned into the half-width over x the plate is built on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"
#include "plate/outline_drawing.h"
#include "plate/plate_outline.h"

namespace quorvel {

// Stations of the traced half-width, millimetres.
inline constexpr double kOutlineStationStep = 1.0;
// How far the drawing's length may differ from the rim's.
inline constexpr double kOutlineLengthTolerance = 1.0;
// A half-width at a station differing more than this from the station's own is warned of.
inline constexpr double kOutlineWidthTolerance = 2.0;

struct OutlineRead {
    std::optional<PlateOutline> outline;
    std::string message;                // why the outline is refused
    std::vector<std::string> warnings;  // shown without stopping
};

// The outline of the drawing checked against the design's rim: refused when it is not closed
// or its length differs from the rim's (plate length and both end edge lengths) by more than
// 1 mm, warned of where its half-width at a station differs from the station's by over 2 mm.
OutlineRead outlineFromDrawing(const OutlineDrawing& drawing, const ArchingDocument& doc,
                               const std::string& name);

// Reads the file (.svg or .dxf by its ending) and makes its outline as above.
OutlineRead readOutlineFile(const std::string& path, const ArchingDocument& doc);

}  // namespace quorvel
