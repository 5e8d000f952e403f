// The short vertical marks at arch feet, apexes, arch points and strip ends.
#pragma once

#include <type_traits>

#include "ports/drawing_surface.h"

namespace quorvel {

// Half the length of a tick mark, surface millimetres.
inline constexpr float kTick = 2.0f;

// Which way the tick's segment runs on the surface (y grows downward).
enum class Stroke { Downward, Upward };

// A vertical tick of the given half length across (x, y), drawn as one segment; the pen then
// rests at (x, y). The ends are computed in the type of y, so a drawing kept in single
// precision gets single-precision ticks.
template <typename Coord>
void drawTick(DrawingSurface& s, double x, Coord y, Stroke stroke,
              std::type_identity_t<Coord> half = kTick) {
    const Coord top = y - half;
    const Coord bottom = y + half;
    if (stroke == Stroke::Downward) {
        s.line(x, top, x, bottom);
    } else {
        s.line(x, bottom, x, top);
    }
    s.setCurrentY(y);
}

}  // namespace quorvel
