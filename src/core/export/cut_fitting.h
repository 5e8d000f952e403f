// A cut drawing's outlines as lines and arcs within a tolerance, for machines that stream one
// move a point: the few hundred pieces of a card instead of its thousands of samples.
#pragma once

#include "export/cut_drawing.h"

namespace quorvel {

inline constexpr double kDefaultTolerance = 0.005;
inline constexpr double kMinTolerance = 0.001;
inline constexpr double kMaxTolerance = 0.5;
// A controller's shortest move worth sending: no piece of a fitted outline is shorter.
inline constexpr double kMinPiece = 0.05;

// Every outline as lines and arcs within `tolerance` of the curve its samples follow; holes,
// marks and labels as they are.
CutDrawing withFittedOutlines(const CutDrawing& drawing, double tolerance);

}  // namespace quorvel
