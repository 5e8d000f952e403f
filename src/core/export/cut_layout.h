// Laying the templates out on stock sheets or the machine's bed, and one file per template.
#pragma once

#include <string>
#include <vector>

#include "export/cut_drawing.h"

namespace quorvel {

struct SheetSize {
    double width = 0.0;
    double height = 0.0;
};

inline constexpr double kDefaultSheetGap = 5.0;
inline constexpr double kMinSheetSide = 20.0;
inline constexpr double kMaxSheetSide = 3000.0;

// The sheets, each a drawing of the sheet's size, or the message that stopped the layout.
struct SheetLayout {
    std::vector<CutDrawing> sheets;
    std::string message;
};

// Every template on sheets of the given size, at least `gap` apart (the sheet's edges may be
// met: its size is the area the machine may cut): in rows, the tallest first, each turned a
// quarter where that lets it join a row or fit at all. A template longer than the sheet either
// way is split into pieces with dovetail joints first. Nothing is scaled. `room` is how far an
// outline may still move once laid (its fit to lines and arcs): the templates keep that much
// more from the sheet's edges and twice that more from each other, so they keep both once fitted.
SheetLayout layOutOnSheets(const CutDrawing& drawing, SheetSize sheet, double gap,
                           double room = 0.0);

// Each template a drawing of its own, at its own size.
std::vector<CutDrawing> eachTemplate(const CutDrawing& drawing);

}  // namespace quorvel
