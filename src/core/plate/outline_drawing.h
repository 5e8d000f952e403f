// A maker's outline drawing read as one polygon in millimetres, y up as the drawing is viewed:
// the small SVG and DXF readers behind the outline file.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

struct OutlineDrawing {
    std::vector<std::pair<double, double>> points;  // (across, up), millimetres
    bool closed = false;
};

struct OutlineParse {
    std::optional<OutlineDrawing> drawing;
    std::string message;  // why the file holds no outline it can read
};

// One path, polygon or polyline of straight segments (M, L, H, V, Z and their relative forms)
// in a document whose width is in mm, cm or in with a viewBox, or with a viewBox alone (taken
// as millimetres). Translations are allowed; any other transform is refused.
OutlineParse parseSvgOutline(const std::string& text);

// One LWPOLYLINE or POLYLINE of straight segments, in the units $INSUNITS gives (millimetres
// when it gives none).
OutlineParse parseDxfOutline(const std::string& text);

}  // namespace quorvel
