// The fonts the windows and drawings are designed in, with metric-compatible stand-ins where
// they are missing.
#pragma once

#include <QFont>

namespace quorvel {

// Arial -> its stand-ins, MS Sans Serif -> Liberation Sans or DejaVu Sans. Call once at start.
void installFontSubstitutes();

QFont arialFont(double points);
QFont sansSerifFont(double points, bool bold);

// The drawings' face: Arial's metrics from the same stand-in on every machine, so text measures
// and prints the same everywhere, with Arial itself and Helvetica as the last resorts.
QFont drawingFont(double points);

}  // namespace quorvel
