// Stacking strips below a header.
#include "paper/strip_stack.h"

namespace quorvel {
namespace {

constexpr double kTolerance = 1e-4;  // float coordinates of the drawing

bool onSheet(const StripExtent& s, double sheetWidth) {
    return s.left >= -kTolerance && s.right <= sheetWidth + kTolerance;
}

}  // namespace

std::optional<std::vector<double>> stackStrips(const std::vector<StripExtent>& strips,
                                               double sheetWidth, double top, double bottom) {
    double needed = 0.0;
    for (const StripExtent& s : strips) {
        if (!onSheet(s, sheetWidth)) {
            return std::nullopt;
        }
        needed += s.above + s.below;
    }
    // Exactly zero is still accepted: the strips then touch each other, the header and the bottom.
    const double spare = bottom - top - needed;
    if (strips.empty() || spare < 0.0) {
        return std::nullopt;
    }
    // One gap more than there are strips, for the one below the last. From top 20 to bottom 180,
    // two strips reaching 30 above and 20 below leave 60 spare, so gaps of 20 and baselines at 70
    // and 140.
    const double gap = spare / static_cast<double>(strips.size() + 1);
    std::vector<double> baselines;
    double y = top;
    for (const StripExtent& s : strips) {
        y += gap + s.above;
        baselines.push_back(y);
        y += s.below;
    }
    return baselines;
}

bool stripsFit(const std::vector<StripExtent>& strips, const std::vector<double>& baselines,
               SizeMm sheet, double top) {
    if (strips.size() != baselines.size()) {
        return false;
    }
    // Carries the foot of the strip before, at first the header's, so each strip is checked only
    // against the one above it. The baselines must therefore run from top to bottom.
    double above = top;
    for (std::size_t k = 0; k < strips.size(); ++k) {
        const StripExtent& s = strips[k];
        const double stripTop = baselines[k] - s.above;
        const double stripBottom = baselines[k] + s.below;
        if (!onSheet(s, sheet.width) || stripTop < above - kTolerance ||
            stripBottom > sheet.height + kTolerance) {
            return false;
        }
        above = stripBottom;
    }
    return true;
}

}  // namespace quorvel
