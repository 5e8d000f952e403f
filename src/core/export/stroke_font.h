// Single-stroke lettering for engraving: the Hershey Roman simplex font, as lines a laser or a
// router follows once.
#pragma once

#include <string>
#include <vector>

#include "export/cut_drawing.h"

namespace quorvel {

// The line's width at the given capital height, as strokeLines draws it.
double strokeWidth(const std::string& utf8, double capitalHeight);

// The line as open polylines, its baseline through `at`, centred on it; turned, read upward.
// Letters outside ASCII are drawn as their base letter (e as e, e acute too), any other as "?".
std::vector<std::vector<CutPoint>> strokeLines(const std::string& utf8, CutPoint at,
                                               double capitalHeight, bool turned);

// Every label of the drawing as strokes: the texts become engraving lines in their place.
void engraveLabels(CutDrawing& drawing);

// The Hershey font's data in its own text form (one glyph a line, ASCII 32 to 126 in order).
extern const char* const kHersheySimplexData;

}  // namespace quorvel
