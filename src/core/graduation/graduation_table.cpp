// Writing the graduation table line by line.
#include "graduation/graduation_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorvel {
namespace {

// Steps a square grid over the plate and writes a CSV line for each node the plate reports as
// inside, with its heights and thickness from insideAt. A line is put together in a stack buffer,
// where fixed appends a number and returns the place for the next character, and goes out in a
// single write, so the table is never held in memory. The header or a line that fails to write
// ends the work with false.
char* fixed(char* at, char* end, double value, int digits) {
    return std::to_chars(at, end, value, std::chars_format::fixed, digits).ptr;
}

}  // namespace

bool writeGraduationTable(std::FILE* file, const GraduatedDesign& design, double step) {
    step = std::max(step, kMinGraduationGrid);
    const PlateSurface& plate = *design.plate;
    if (std::fputs("x_mm,y_mm,outside_mm,inside_mm,thickness_mm\n", file) < 0) {
        return false;
    }
    const int columns = static_cast<int>(std::ceil(plate.outline().widest() / step));
    const int rows = static_cast<int>(std::ceil((plate.xMax() - plate.xMin()) / step));
    char line[160];
    for (int i = 0; i <= rows; ++i) {
        // With xMin 0, xMax 355.3 and step 1 there are 356 steps, and the last row lies at 355.3
        // rather than past the end at 356.
        const double x = std::min(plate.xMin() + step * i, plate.xMax());
        for (int j = -columns; j <= columns; ++j) {
            const double y = step * j;
            if (!plate.inside(x, y)) {
                continue;
            }
            const InsideSample s = insideAt(design.shape, x, y);
            char* at = line;
            char* const end = line + sizeof line;
            at = fixed(at, end, x, 3);
            *at++ = ',';
            at = fixed(at, end, y, 3);
            *at++ = ',';
            at = fixed(at, end, s.outside, 4);
            *at++ = ',';
            at = fixed(at, end, s.inside, 4);
            *at++ = ',';
            at = fixed(at, end, s.thickness, 4);
            *at++ = '\n';
            const auto length = static_cast<std::size_t>(at - line);
            if (std::fwrite(line, 1, length, file) != length) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace quorvel
