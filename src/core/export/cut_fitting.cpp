// The outlines' samples lie within kSampling of their exact curves (the printer's steps of a
// hundredth of a millimetre and of theta, in single precision), so the pieces keep to the rest
// of the tolerance from the samples.
#include "export/cut_fitting.h"

#include "export/outline_fit.h"

namespace quorvel {
namespace {

constexpr double kSampling = 0.0005;

}  // namespace

CutDrawing withFittedOutlines(const CutDrawing& drawing, double tolerance) {
    CutDrawing fitted = drawing;
    for (CutTemplate& t : fitted.templates) {
        FittedOutline f = fitOutline(t.outline, t.closed, tolerance - kSampling, kMinPiece);
        t.outline = std::move(f.points);
        t.bulges = std::move(f.bulges);
    }
    return fitted;
}

}  // namespace quorvel
