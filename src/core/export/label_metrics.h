// How wide a label line comes out, so a card can tell whether its labels fit it.
#pragma once

#include <string>

namespace quorvel {

// The line's width in millimetres at the given capital height, in a sans-serif font as CAD
// and drawing programs set DXF and SVG text: Helvetica's advance widths, a little generous,
// so a line measured to fit does so in any of them.
double labelWidth(const std::string& utf8, double capitalHeight);

}  // namespace quorvel
