// The measured points of a station drawn over its cross arch, and the line that tells how far
// the design is from them: the same routine for the picture and the printed page.
#pragma once

#include <optional>
#include <string>

#include "document/arching_document.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Where a row's arch stands on the surface, as its drawing routine placed it.
struct OverlayFrame {
    enum class Side {
        Whole,      // both halves, as the full arches show them
        LeftHalf,   // every point drawn on the left half (mirrored across the centre line)
        RightHalf,  // every point drawn on the right half
    };
    double leftFootX = 0.0;   // surface x of the left foot
    double rightFootX = 0.0;  // surface x of the right foot
    double baseline = 0.0;    // surface y of the feet
    double archScale = 1.0;   // surface mm per plate mm between the feet
    double edgeScale = 1.0;   // surface mm per plate mm in the edge zones
    Side side = Side::Whole;
};

// Half the size of a point's cross, surface millimetres.
inline constexpr double kMeasuredCrossHalf = 1.0;

// A small diagonal cross at each measured point of the row's station; nothing when none is
// loaded. The pen ends where it was.
void drawMeasuredPoints(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row,
                        const OverlayFrame& frame);

// "Measured: largest 0.412 mm, rms 0.201 mm" for a row with measured points, else nothing.
std::optional<std::string> measuredDeviationLine(const ArchingDocument& doc,
                                                 const CrossArchRow& row);

}  // namespace quorvel
