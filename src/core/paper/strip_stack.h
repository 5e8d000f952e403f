// Strips of a long drawing stacked one below the other on a sheet, below a header.
#pragma once

#include <optional>
#include <vector>

#include "paper/paper.h"

namespace quorvel {

// What one strip holds, measured from its own baseline and from the sheet's left edge.
struct StripExtent {
    double left = 0.0;
    double right = 0.0;
    double above = 0.0;  // how far it reaches above the baseline
    double below = 0.0;  // how far it reaches below it
};

// Baselines for the strips, top to bottom, between `top` (the header's foot) and `bottom`, with
// the same gap above each strip and below the last; nothing when they do not fit the height or
// a strip is wider than the sheet.
std::optional<std::vector<double>> stackStrips(const std::vector<StripExtent>& strips,
                                               double sheetWidth, double top, double bottom);

// True when every strip, on its baseline, lies on the sheet, clear of the header band above
// `top` and of its neighbours.
bool stripsFit(const std::vector<StripExtent>& strips, const std::vector<double>& baselines,
               SizeMm sheet, double top);

}  // namespace quorvel
