// The maker's outline: the drawing read, checked against the design's rim, and traced into
// half-widths over x.
#include "plate/outline_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "document/file_error.h"
#include "document/file_format.h"
#include "document/file_path.h"
#include "document/regular_file.h"
#include "plate/plate_surface.h"

namespace quorvel {
namespace {

// An outline drawing is a few hundred points; a file this large is not one.
constexpr std::uintmax_t kMaxOutlineBytes = 8 * 1024 * 1024;
// A closing point this near the first closes the line.
constexpr double kClosingGap = 0.01;

using Points = std::vector<std::pair<double, double>>;

// One decimal, for messages. snprintf keeps within the buffer, so a huge value is cut short rather
// than written past it.
std::string mm(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Closed by the drawing's own flag or by ends that meet within the gap. Fewer than three points
// enclose nothing, and that test also keeps front() and back() off an empty list.
bool isClosed(const OutlineDrawing& d) {
    if (d.points.size() < 3) {
        return false;
    }
    const auto& [x0, y0] = d.points.front();
    const auto& [x1, y1] = d.points.back();
    return d.closed || std::hypot(x1 - x0, y1 - y0) <= kClosingGap;
}

// The horizontal extent of the ring at one height, or nothing where no edge crosses it.
std::optional<double> halfExtentAt(const Points& ring, double up) {
    // The infinities make the first crossing set both sides; with no crossing, right stays below
    // left and the test at the end returns nothing.
    double left = INFINITY;
    double right = -INFINITY;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const auto& [ax, ay] = ring[k];
        // The last point is joined to the first, so the ring closes whether or not the drawing
        // repeats its first point.
        const auto& [bx, by] = ring[(k + 1) % ring.size()];
        // The product is positive when both ends lie on the same side of the height; an end
        // exactly on it gives zero and counts as a crossing. Level edges are skipped because the
        // division below would be by zero, and their ends are still met by the sloping edges
        // beside them.
        if ((ay - up) * (by - up) > 0.0 || ay == by) {
            continue;
        }
        // Straight interpolation along the edge: from (0, 0) to (10, 20), the height 5 is crossed
        // at 0 + 5 / 20 * 10 = 2.5.
        const double across = ax + (up - ay) / (by - ay) * (bx - ax);
        left = std::min(left, across);
        right = std::max(right, across);
    }
    if (!(right > left)) {
        return std::nullopt;
    }
    // Half of the full width, not a distance from a centre line, so where the drawing lies across
    // the page makes no difference. Only the outermost crossings count.
    return (right - left) / 2.0;
}

}  // namespace

OutlineRead outlineFromDrawing(const OutlineDrawing& drawing, const ArchingDocument& doc,
                               const std::string& name) {
    OutlineRead result;
    // The design's surface is built first because the rim's length and the stations come from it.
    // Each refusal returns with a message and no outline.
    const PlateBuild design = PlateSurface::build(doc);
    if (!design.surface) {
        result.message = design.message;
        return result;
    }
    if (!isClosed(drawing)) {
        result.message =
            "The outline in " + name + " is not closed: its line must end where it starts.";
        return result;
    }
    const PlateSurface& plate = *design.surface;
    double bottom = INFINITY;
    double top = -INFINITY;
    for (const auto& point : drawing.points) {
        bottom = std::min(bottom, point.second);
        top = std::max(top, point.second);
    }
    const double rim = plate.xMax() - plate.xMin();
    // Written so that a length that is no number is refused too.
    if (!(std::abs((top - bottom) - rim) <= kOutlineLengthTolerance)) {
        result.message = "The outline in " + name + " is " + mm(top - bottom) +
                         " mm long, the plate's rim " + mm(rim) +
                         " mm (the plate length and both end edge lengths): they must agree "
                         "within 1 mm.";
        return result;
    }
    // The drawing's lower end is the rim's lower end; x then runs up the drawing.
    const double shift = plate.xMin() - bottom;
    // The half-width begins at zero at the rim's lower end, and the point added after the loop
    // brings it back to zero at the drawing's top.
    Points halfWidths{{plate.xMin(), 0.0}};
    // Stopping half a step short keeps the last station from crowding the end point. With the
    // drawing from 0 to 350.3 the stations run from 1 to 349 and the end follows at 350.3.
    for (double up = bottom + kOutlineStationStep; up < top - kOutlineStationStep / 2.0;
         up += kOutlineStationStep) {
        // A height that no edge gives a width for adds no point.
        if (const auto half = halfExtentAt(drawing.points, up)) {
            halfWidths.emplace_back(up + shift, *half);
        }
    }
    // Only the lower ends are lined up, so this last point may miss the rim's upper end by as much
    // as the length tolerance.
    halfWidths.emplace_back(top + shift, 0.0);
    PlateOutline outline = PlateOutline::throughPoints(std::move(halfWidths), false);
    for (const PlateSurface::Station& station : plate.stations()) {
        const double given = outline.halfWidth(station.x);
        // Half-widths are compared but full widths are shown: 100 against 103 differs by 3 and is
        // warned of as 200.0 and 206.0 mm.
        if (std::abs(given - station.halfSpan) > kOutlineWidthTolerance) {
            result.warnings.push_back("The outline in " + name + " is " + mm(2.0 * given) +
                                      " mm wide at " + mm(station.x) +
                                      " mm, where the station's "
                                      "arch spans " +
                                      mm(2.0 * station.halfSpan) + " mm.");
        }
    }
    result.outline = std::move(outline);
    return result;
}

OutlineRead readOutlineFile(const std::string& path, const ArchingDocument& doc) {
    OutlineRead result;
    const std::string name = "\"" + path + "\"";
    // The ending alone chooses the reader, and it is checked before the file is opened.
    const std::optional<FileFormat> kind = fileFormatOf(path);
    if (kind != FileFormat::Svg && kind != FileFormat::Dxf) {
        result.message = "The outline " + name + " is neither an .svg nor a .dxf file.";
        return result;
    }
    std::filebuf buffer;
    std::uintmax_t size = 0;
    // A FileError becomes the message of the result, so the caller handles it like any other
    // refusal.
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError& error) {
        result.message =
            "The outline " + name + " could not be read (" + errorMessage(error) + ").";
        return result;
    }
    // Checked before the text is allocated, so an oversized file costs no memory.
    if (size > kMaxOutlineBytes) {
        result.message = "The outline " + name + " is too large for an outline drawing.";
        return result;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // sgetn may deliver fewer characters than the size promised; cutting the text to what came
    // keeps filler zeros away from the readers.
    text.resize(static_cast<std::size_t>(
        buffer.sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    const OutlineParse parsed =
        kind == FileFormat::Svg ? parseSvgOutline(text) : parseDxfOutline(text);
    if (!parsed.drawing) {
        // The readers' messages start with "it" or "its" and carry no full stop, so that they fit
        // into this sentence.
        result.message = "The outline " + name + " cannot be used: " + parsed.message + ".";
        return result;
    }
    return outlineFromDrawing(*parsed.drawing, doc, name);
}

}  // namespace quorvel
