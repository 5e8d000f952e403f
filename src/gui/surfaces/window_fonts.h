// The fonts the windows are designed in, with metric-compatible substitutes where they are missing.
#pragma once

#include <QFont>

namespace quorvel {

// Arial -> Liberation Sans, MS Sans Serif -> Liberation Sans or DejaVu Sans. Call once at start.
void installFontSubstitutes();

QFont arialFont(double points);
QFont sansSerifFont(double points, bool bold);

}  // namespace quorvel
