// The plate as a greyscale height map for relief-carving CAM programs: one pixel a grid step,
// the lower end at the bottom, 0 at the plate's lowest point and 65535 at its highest, 0 outside
// the outline.
#pragma once

#include <cstdio>
#include <string>

#include "plate/plate_surface.h"

namespace quorvel {

struct HeightMapLayout {
    int width = 0;   // across, the plate's left (y < 0) at the left
    int height = 0;  // along, the upper end at the top
    double step = 1.0;
    double lowest = 0.0;  // the heights 0 and 65535 stand for
    double highest = 0.0;
};

// The picture's size and its height range at `step`, from one pass over its rows.
HeightMapLayout heightMapLayout(const PlateSurface& plate, double step);

// The 16-bit PNG, row by row; false when the file did not take it.
bool writeHeightMapPng(std::FILE* file, const PlateSurface& plate, const HeightMapLayout& layout);

// "Height map: 223 x 373 pixels of 1 mm; 0 is 4 mm and 65535 is 17.054 mm, ..."
std::string heightMapSummary(const HeightMapLayout& layout);

}  // namespace quorvel
