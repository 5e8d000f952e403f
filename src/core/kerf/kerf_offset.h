// The kerf: every cut outline moved outward by half the beam's or the bit's width, so the
// template keeps its size once cut. Over Clipper (Debian's polyclipping), which the core does not
// link.
#pragma once

#include "export/cut_drawing.h"

namespace quorvel {

// The widest kerf a laser or a small router bit leaves, in millimetres.
inline constexpr double kMaxKerf = 3.0;

// Each outline offset outward by kerf / 2 with round corners, each hole's radius made that much
// smaller; the drawing then moved to start at 0, 0 again. Marks and labels stay where they are
// on their card.
CutDrawing withKerf(const CutDrawing& drawing, double kerf);

}  // namespace quorvel
