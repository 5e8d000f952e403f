// The plate as a closed solid for CNC: its outside surface over a flat base at z = 0, with
// walls round the outline, as a binary STL.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plate/height_grid.h"

namespace quorvel {

using Vertex = std::array<float, 3>;
struct Triangle {
    Vertex a, b, c;  // counter-clockwise seen from outside
};

// Every grid cell whose four nodes lie inside the outline, top and bottom, and the walls where
// such a cell meets one that is not; walls are cut in steps of the grid step, so no triangle is
// larger than a step either way. Watertight and outward facing.
std::vector<Triangle> plateSolid(const HeightGrid& grid);

// The binary STL file's bytes: 80-byte header, count, and for each triangle its normal, three
// vertices and a zero attribute.
std::string binaryStl(const std::vector<Triangle>& triangles, const std::string& header);

// The solid's volume, by the divergence theorem, in cubic millimetres.
double solidVolume(const std::vector<Triangle>& triangles);

}  // namespace quorvel
