// The inside cross arches: at every station the hollowed plate's inside from rim to rim, as
// cut templates that fit into the hollow (the plate lying on its outside) to check the
// graduation as it is carved.
#pragma once

#include <vector>

#include "document/arching_document.h"
#include "export/cut_card.h"
#include "graduation/graduated_design.h"

namespace quorvel {

// The inside at one station from the left rim to the right, in card millimetres: x from 0 at
// the left rim, y the inside's height above the rib plane. The rib band's edges are points of
// their own, where the inside steps off the rib plane.
std::vector<CutPoint> insideSection(const GraduatedDesign& design, double stationX);

// One card per station, lower bout first, each a section card (the inside its upper edge, the
// base `depth` below the rib plane), the centre line and the band's edges marked.
CutResult insideCutDrawing(const ArchingDocument& doc, const GraduatedDesign& design,
                           const CutOptions& options);

}  // namespace quorvel
