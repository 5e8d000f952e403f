// The outline from a DXF drawing: its one LWPOLYLINE or POLYLINE, read from the group codes.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "plate/outline_drawing.h"

namespace quorvel {
namespace {

// One code line and the value line after it, both with their surrounding blanks gone.
struct Group {
    int code = 0;
    std::string value;
};

// The carriage return is stripped too, so a file with Windows line ends reads the same. A line of
// blanks alone comes back empty.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The file's code and value pairs; nothing when a code is not a number.
std::optional<std::vector<Group>> readGroups(const std::string& text) {
    std::vector<Group> groups;
    std::istringstream in(text);
    std::string code;
    std::string value;
    // Two lines are taken per turn, which keeps codes and values in step; a last code line without
    // a value line is dropped.
    while (std::getline(in, code) && std::getline(in, value)) {
        const std::string c = trimmed(code);
        char* end = nullptr;
        const long number = std::strtol(c.c_str(), &end, 10);
        // strtol stops at the first character that is no digit, so "10x" leaves `end` short of the
        // terminator and is refused. An empty line needs its own test, because there `end` already
        // stands on the terminator.
        if (c.empty() || *end != '\0') {
            return std::nullopt;
        }
        groups.push_back({static_cast<int>(number), trimmed(value)});
    }
    return groups;
}

// True only when the whole text is one finite number: "1.5mm", an empty value, "nan" and a number
// too large for a double all fail.
bool readNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(out);
}

// Millimetres per drawing unit by $INSUNITS: unset or unitless is taken as millimetres.
std::optional<double> unitScale(const std::vector<Group>& groups) {
    // The variable's name stands under code 9 and its value in the very next group, so the loop
    // stops one group early; written as i + 1, the bound also holds for an empty list.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code == 9 && groups[i].value == "$INSUNITS" && groups[i + 1].code == 70) {
            const int units = std::atoi(groups[i + 1].value.c_str());
            switch (units) {
                case 0:
                case 4:
                    return 1.0;
                case 1:
                    return 25.4;
                case 5:
                    return 10.0;
                case 6:
                    return 1000.0;
                default:
                    // Other units are refused rather than taken as millimetres, which would give
                    // an outline of the wrong size.
                    return std::nullopt;
            }
        }
    }
    return 1.0;
}

// The whole value is compared, so "POLYLINE" does not match an "LWPOLYLINE".
bool isEntityStart(const Group& g, const char* name) {
    return g.code == 0 && g.value == name;
}

}  // namespace

OutlineParse parseDxfOutline(const std::string& text) {
    OutlineParse result;
    const auto groups = readGroups(text);
    if (!groups) {
        result.message = "it is not a DXF drawing (a group code does not read)";
        return result;
    }
    const auto scale = unitScale(*groups);
    if (!scale) {
        result.message = "its units ($INSUNITS) are not millimetres, centimetres, metres or inches";
        return result;
    }
    // Polylines are counted over the whole file whatever section they stand in; points are
    // gathered from the first alone, since a second one ends the reading.
    int polylines = 0;
    OutlineDrawing drawing;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const bool light = isEntityStart((*groups)[i], "LWPOLYLINE");
        if (!light && !isEntityStart((*groups)[i], "POLYLINE")) {
            continue;
        }
        if (++polylines > 1) {
            result.message = "it holds more than one polyline; the outline is one";
            return result;
        }
        // Holds the across value of a code 10 until the code 20 after it completes the vertex.
        double x = 0.0;
        // An LWPOLYLINE holds its vertices; a POLYLINE's header point is none, its VERTEX
        // entities up to SEQEND are (their own flags are not the polyline's).
        bool inVertex = false;
        std::size_t j = i + 1;
        for (; j < groups->size(); ++j) {
            const Group& g = (*groups)[j];
            if (g.code == 0) {
                if (light || g.value != "VERTEX") {
                    break;
                }
                inVertex = true;
                continue;
            }
            const bool vertexGroup = light || inVertex;
            double value = 0.0;
            // Only these codes are read as numbers; the other groups may hold names or handles,
            // which would fail here.
            if ((g.code == 10 || g.code == 20 || g.code == 42) && !readNumber(g.value, value)) {
                result.message = "a coordinate of its polyline does not read";
                return result;
            }
            if (g.code == 70 && !inVertex) {
                // Only the lowest bit says closed, so a flag of 129 (128 + 1) closes the line and
                // 128 does not.
                drawing.closed = (std::atoi(g.value.c_str()) & 1) != 0;
            } else if (g.code == 10 && vertexGroup) {
                x = value;
            } else if (g.code == 20 && vertexGroup) {
                // The vertex is stored at its code 20, already scaled: 2 and 1 in inches become
                // (50.8, 25.4).
                drawing.points.emplace_back(x * *scale, value * *scale);
                // readNumber proved the value finite only before scaling; times 1000 it can still
                // overflow.
                if (!std::isfinite(drawing.points.back().first) ||
                    !std::isfinite(drawing.points.back().second)) {
                    result.message = "a coordinate is too large for a drawing in millimetres";
                    return result;
                }
            } else if (g.code == 42 && vertexGroup && value != 0.0) {
                // A code 42 of zero is a straight segment and passes; any other value bends the
                // segment after its vertex.
                result.message = "its polyline has arcs; save the outline as straight segments";
                return result;
            }
        }
        i = j - 1;  // the group that ended it starts the next entity
    }
    if (polylines == 0) {
        result.message = "it holds no LWPOLYLINE or POLYLINE";
        return result;
    }
    result.drawing = std::move(drawing);
    return result;
}

}  // namespace quorvel
