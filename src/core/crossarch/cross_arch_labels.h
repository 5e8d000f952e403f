// The label lines printed beside each cross arch: the row name and its values.
#pragma once

#include <string>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

// Top line first: the row name, "Width = ", "Height = ", "Edge = ", "Rise = ", "Shape
// Factor = ". Full arches show the edge, rise and shape factor as typed, half arches their
// parsed values, as the printed page does.
std::vector<std::string> crossArchLabelLines(const ArchingDocument& doc, const CrossArchRow& row,
                                             CrossArchMode mode);

}  // namespace quorvel
