// Small steps the cross-arch drawing and printing routines share: pen moves and the check.
#pragma once

#include <string>

#include "crossarch/cross_arch_profile.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel::crossarch_steps {

// Coordinates are single precision like every value of the drawing.
inline float toSingle(double value) {
    return static_cast<float>(value);
}

inline void moveTo(DrawingSurface& s, double x, double y) {
    s.setCurrentX(x);
    s.setCurrentY(y);
}

inline void printAt(DrawingSurface& s, double x, double y, const std::string& text) {
    moveTo(s, x, y);
    s.print(text);
}

// Runs the empty-field check; a failure is shown and the command goes no further.
inline bool passesCheck(const ArchingDocument& doc, Dialogs& dialogs, bool allFive) {
    if (const auto message = checkCrossArchRows(doc, allFive)) {
        dialogs.message(*message);
        return false;
    }
    return true;
}

}  // namespace quorvel::crossarch_steps
