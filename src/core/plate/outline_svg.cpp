// The outline from an SVG drawing: the one path, polygon or polyline it holds, in millimetres.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "plate/outline_drawing.h"

namespace quorvel {
namespace {

using Points = std::vector<std::pair<double, double>>;

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("(^|\\s)" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) {
        return std::nullopt;
    }
    return match[3].matched ? match[3].str() : match[4].str();
}

// Reads the numbers of a list ("1,2 3e1 -4"), false at anything else.
bool readNumbers(const std::string& text, std::size_t& at, std::vector<double>& out,
                 std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        while (at < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) {
            ++at;
        }
        const char* start = text.c_str() + at;
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        if (end == start || !std::isfinite(value)) {
            return false;
        }
        at += static_cast<std::size_t>(end - start);
        out.push_back(value);
    }
    return true;
}

bool numberFollows(const std::string& text, std::size_t at) {
    while (at < text.size() &&
           (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) {
        ++at;
    }
    return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) ||
                                text[at] == '-' || text[at] == '+' || text[at] == '.');
}

// The path data as one ring; a second subpath or a curve is refused.
OutlineParse readPathData(const std::string& d) {
    OutlineParse result;
    OutlineDrawing drawing;
    double x = 0.0;
    double y = 0.0;
    char command = 0;
    std::size_t at = 0;
    while (true) {
        while (at < d.size() && (std::isspace(static_cast<unsigned char>(d[at])) || d[at] == ',')) {
            ++at;
        }
        if (at >= d.size()) {
            break;
        }
        if (std::isalpha(static_cast<unsigned char>(d[at]))) {
            command = d[at++];
        } else if (command == 0) {
            result.message = "its path data does not start with a command";
            return result;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        if (upper == 'Z') {
            drawing.closed = true;
            command = 0;
            continue;
        }
        if (upper == 'M' && !drawing.points.empty()) {
            result.message = "its path has more than one part; the outline is one closed line";
            return result;
        }
        if (upper != 'M' && upper != 'L' && upper != 'H' && upper != 'V') {
            result.message = std::string("its path has curves (") + command +
                             "); save the outline as straight segments";
            return result;
        }
        std::vector<double> v;
        if (!readNumbers(d, at, v, upper == 'H' || upper == 'V' ? 1 : 2)) {
            result.message = "its path data has a number that does not read";
            return result;
        }
        if (upper == 'H') {
            x = relative ? x + v[0] : v[0];
        } else if (upper == 'V') {
            y = relative ? y + v[0] : v[0];
        } else {
            x = relative && !(upper == 'M' && drawing.points.empty()) ? x + v[0] : v[0];
            y = relative && !(upper == 'M' && drawing.points.empty()) ? y + v[1] : v[1];
        }
        drawing.points.emplace_back(x, y);
        // Pairs after a moveto are linetos of the same kind.
        if (upper == 'M' && numberFollows(d, at)) {
            command = relative ? 'l' : 'L';
        }
    }
    result.drawing = std::move(drawing);
    return result;
}

OutlineParse readPoints(const std::string& list, bool closed) {
    OutlineParse result;
    OutlineDrawing drawing;
    drawing.closed = closed;
    std::size_t at = 0;
    while (numberFollows(list, at)) {
        std::vector<double> v;
        if (!readNumbers(list, at, v, 2)) {
            result.message = "its points do not read as pairs of numbers";
            return result;
        }
        drawing.points.emplace_back(v[0], v[1]);
    }
    result.drawing = std::move(drawing);
    return result;
}

// Millimetres per user unit, from the root's width and viewBox.
std::optional<double> unitScale(const std::string& root, std::string& message) {
    const auto width = attribute(root, "width");
    const auto viewBox = attribute(root, "viewBox");
    std::vector<double> box;
    std::size_t at = 0;
    if (viewBox && !readNumbers(*viewBox, at, box, 4)) {
        message = "its viewBox does not read";
        return std::nullopt;
    }
    if (!width) {
        if (!viewBox) {
            message = "it gives no size in millimetres (a width in mm and a viewBox)";
            return std::nullopt;
        }
        return 1.0;
    }
    const char* start = width->c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    const std::string unit = end;
    const double perUnit = unit == "mm" ? 1.0 : unit == "cm" ? 10.0 : unit == "in" ? 25.4 : 0.0;
    if (end == start || perUnit == 0.0 || !viewBox || !(value > 0.0) || !(box[2] > 0.0)) {
        message = "its size is not in millimetres (give the width in mm and a viewBox)";
        return std::nullopt;
    }
    return value * perUnit / box[2];
}

}  // namespace

OutlineParse parseSvgOutline(const std::string& text) {
    OutlineParse result;
    std::smatch root;
    if (!std::regex_search(text, root, std::regex("<svg\\b([^>]*)>"))) {
        result.message = "it is not an SVG drawing";
        return result;
    }
    const auto scale = unitScale(root[1].str(), result.message);
    if (!scale) {
        return result;
    }
    // A translation moves the outline but changes neither its length nor its widths.
    const std::regex transform("transform\\s*=\\s*[\"']([^\"']*)[\"']");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), transform);
         it != std::sregex_iterator(); ++it) {
        if (!std::regex_match((*it)[1].str(), std::regex("\\s*(translate\\([^)]*\\)\\s*)*"))) {
            result.message = "it is scaled or turned by a transform; apply the transform first";
            return result;
        }
    }
    const std::regex shape("<(path|polygon|polyline)\\b([^>]*)>");
    int shapes = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), shape);
         it != std::sregex_iterator(); ++it) {
        if (++shapes > 1) {
            result.drawing.reset();
            result.message = "it holds more than one path or polyline; the outline is one";
            return result;
        }
        const std::string kind = (*it)[1].str();
        const std::string tag = (*it)[2].str();
        const auto data = attribute(tag, kind == "path" ? "d" : "points");
        if (!data) {
            result.message = "its " + kind + " has no " + (kind == "path" ? "d" : "points");
            return result;
        }
        result = kind == "path" ? readPathData(*data) : readPoints(*data, kind == "polygon");
        if (!result.drawing) {
            return result;
        }
    }
    if (shapes == 0) {
        result.message = "it holds no path, polygon or polyline";
        return result;
    }
    // SVG's y runs down the drawing; the outline's up runs up it.
    for (auto& [x, y] : result.drawing->points) {
        x *= *scale;
        y *= -*scale;
    }
    return result;
}

}  // namespace quorvel
