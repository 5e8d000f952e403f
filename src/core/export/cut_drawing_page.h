// A cut drawing drawn on a surface at 1:1, as a printed page shows the templates: each card's
// outline, its marks and its labels, y turned downward.
#pragma once

#include "export/cut_drawing.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Room above the cards for the drawing's title.
inline constexpr double kCutPageTitleRoom = 10.0;

// The page's size: the drawing with the title's room above it.
double cutPageWidth(const CutDrawing& drawing);
double cutPageHeight(const CutDrawing& drawing);

// Draws the drawing with its top-left at (0, 0) of the surface, the title first.
void drawCutDrawing(DrawingSurface& s, const CutDrawing& drawing);

}  // namespace quorvel
