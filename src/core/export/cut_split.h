// A card too long for the machine's bed cut into pieces that lock together with a dovetail.
#pragma once

#include <vector>

#include "export/cut_drawing.h"

namespace quorvel {

// How far a joint's dovetail reaches past its cut into the next piece, for a card of this
// solid band: half the tail's width, which is at most 12 mm and at most 0.6 of the band.
double dovetailReach(const CutTemplate& t);

// The card cut across at the given x positions (rising, inside the card) into pieces, left to
// right. Each cut runs straight across the card but for a dovetail in the middle of its solid
// band, which the left piece carries into the right one, so the pieces' outlines together are
// exactly the card's. Each piece keeps the marks, holes and labels that lie on it (a label a
// cut would cross moves onto the piece its middle is on) and is labelled "LB 2/3".
std::vector<CutTemplate> splitTemplate(const CutTemplate& t, const std::vector<double>& cuts);

}  // namespace quorvel
