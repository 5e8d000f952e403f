// AutoCAD's colour numbers: the ones the cut files give their layers, and each number's colour
// as it is drawn on white paper.
#pragma once

#include "ports/drawing_surface.h"

namespace quorvel {

inline constexpr int kCutLayerColour = 1;     // red
inline constexpr int kMarksLayerColour = 3;   // green
inline constexpr int kLabelsLayerColour = 5;  // blue
inline constexpr int kPlainLayerColour = 7;   // white on a dark screen, black on paper

// The colour of an AutoCAD colour number: the six full colours 1 .. 6, 7 as black, and the
// greys 8 and 9, and the hue wheel 10 .. 249 (24 hues of 15 degrees at five brightnesses on
// the even numbers; the odd, pale shades, which no drawing here uses, lie within one of the
// shipped table but for its irregular darkest ones). Other numbers are black.
Rgb aciColour(int number);

}  // namespace quorvel
