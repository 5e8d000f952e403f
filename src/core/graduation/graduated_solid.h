// The hollowed plate as a closed solid for CNC and for checking: the outside on top, the inside
// below (the rib band flat on the rib plane), and the edge wall round the outline.
#pragma once

#include <vector>

#include "graduation/graduated_plate.h"
#include "plate/plate_solid.h"

namespace quorvel {

// Sections across every `step` along the plate, each cut into pieces no wider than `step`, the
// rib band's edge a cut of its own, so the step where the inside leaves the rib plane is a wall
// of the mesh rather than a slope across a piece. The sections follow the outline, so the solid's
// footprint is the outline's. Watertight and outward facing.
std::vector<Triangle> graduatedSolid(const PlateShape& plate, double step);

}  // namespace quorvel
