// The outline from an SVG drawing: the one path, polygon or polyline it holds, in millimetres.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "plate/outline_drawing.h"

namespace quorvel {
namespace {

using Points = std::vector<std::pair<double, double>>;

// The drawing is scanned by hand: std::regex recurses once per character it matches, so a
// drawing of a few megabytes overflowed the stack (Windows' 1 MB stack at a few thousand
// points).

bool isWordCharacter(char c) {
    // The cast matters: the character functions are undefined for a negative value, which a byte
    // beyond ASCII gives where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Returns the text's size when only blanks remain, so callers test the position before they index
// with it.
std::size_t skipBlanks(const std::string& text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// The quoted value after `name =` at `at` (the name's end), or nothing; `end` is set past it.
// `anyQuote` lets either quote close the value, as for a transform.
std::optional<std::string> quotedValueAfter(const std::string& text, std::size_t at, bool anyQuote,
                                            std::size_t* end) {
    at = skipBlanks(text, at);
    if (at >= text.size() || text[at] != '=') {
        return std::nullopt;
    }
    at = skipBlanks(text, at + 1);
    if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
        return std::nullopt;
    }
    // Without `anyQuote` only the quote that opened the value closes it, and the other kind may
    // stand inside.
    const std::size_t close =
        anyQuote ? text.find_first_of("\"'", at + 1) : text.find(text[at], at + 1);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // `end` may be null for a caller that needs no position, and it is left as it was when nothing
    // is found.
    if (end != nullptr) {
        *end = close + 1;
    }
    return text.substr(at + 1, close - at - 1);
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The name must start the text or follow a blank, so asking for "width" passes over
        // "stroke-width", and "d" passes over the end of "id".
        if (at > 0 && !isBlank(tag[at - 1])) {
            continue;
        }
        // A name that merely begins with the one asked for has no equals sign here, so the search
        // goes on to the next match.
        if (auto value = quotedValueAfter(tag, at + name.size(), false, nullptr)) {
            return value;
        }
    }
    return std::nullopt;
}

// The next element `<name ...>` of one of the names, from `from`: its name, the text of its
// attributes, and where the scan goes on.
struct Element {
    std::string name;
    std::string attributes;
    std::size_t next = std::string::npos;
};

std::optional<Element> nextElement(const std::string& text, std::size_t from,
                                   std::initializer_list<const char*> names) {
    for (std::size_t at = text.find('<', from); at != std::string::npos;
         at = text.find('<', at + 1)) {
        for (const char* name : names) {
            const std::size_t length = std::char_traits<char>::length(name);
            const std::size_t after = at + 1 + length;
            // The name must end where the word ends, or "path" would also match a longer element
            // name. A closing tag never matches, because its slash comes right after the bracket.
            if (text.compare(at + 1, length, name) != 0 ||
                (after < text.size() && isWordCharacter(text[after]))) {
                continue;
            }
            const std::size_t close = text.find('>', after);
            if (close == std::string::npos) {
                // With no closing bracket after this point, no later element could be complete
                // either, so the search ends.
                return std::nullopt;
            }
            return Element{name, text.substr(after, close - after), close + 1};
        }
    }
    return std::nullopt;
}

// Nothing but translations: "translate(...)" any number of times, blanks between.
bool onlyTranslations(const std::string& value) {
    static const std::string kTranslate = "translate(";
    std::size_t at = skipBlanks(value, 0);
    while (at < value.size()) {
        // The prefix must match exactly, so "translateX(" or "scale(" makes the whole value fail.
        // An empty value never enters the loop and passes.
        if (value.compare(at, kTranslate.size(), kTranslate) != 0) {
            return false;
        }
        const std::size_t close = value.find(')', at + kTranslate.size());
        if (close == std::string::npos) {
            return false;
        }
        at = skipBlanks(value, close + 1);
    }
    return true;
}

// Reads the numbers of a list ("1,2 3e1 -4"), false at anything else.
bool readNumbers(const std::string& text, std::size_t& at, std::vector<double>& out,
                 std::size_t count) {
    // Moves `at` past what it reads and appends to `out`. On failure both may already hold part of
    // the list, so callers give up then.
    for (std::size_t k = 0; k < count; ++k) {
        while (at < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) {
            ++at;
        }
        const char* start = text.c_str() + at;
        char* end = nullptr;
        // strtod takes the longest number it can, so "3-4" needs no separator: it reads 3, then
        // -4.
        const double value = std::strtod(start, &end);
        if (end == start || !std::isfinite(value)) {
            return false;
        }
        at += static_cast<std::size_t>(end - start);
        out.push_back(value);
    }
    return true;
}

// Only looks ahead: `at` is a copy, so the caller's position stays put. The first character
// decides, and a lone "-" is left for readNumbers to refuse.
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
    // The current point in the drawing's own units, with y still running down; parseSvgOutline
    // scales and flips the points afterwards.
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
            // A letter replaces the command in force. Without one the last command repeats, so "L
            // 1 2 3 4" draws two segments.
            command = d[at++];
        } else if (command == 0) {
            result.message = "its path data does not start with a command";
            return result;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        if (upper == 'Z') {
            drawing.closed = true;
            // Z takes no numbers. Were it kept in force, a number after it would never be consumed
            // and the loop would not end; cleared, such a number is refused at the next turn.
            command = 0;
            continue;
        }
        // A moveto is accepted only while there are no points, which keeps the outline to one
        // part.
        if (upper == 'M' && !drawing.points.empty()) {
            result.message = "its path has more than one part; the outline is one closed line";
            return result;
        }
        // Whatever letter is not handled above is refused here, the curve and arc commands among
        // them.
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
            // H moves only x and V only y; the other coordinate stays that of the current point.
            x = relative ? x + v[0] : v[0];
        } else if (upper == 'V') {
            y = relative ? y + v[0] : v[0];
        } else {
            // The first moveto is absolute even as "m". So "m 10 10 5 0 h -2" gives (10, 10), then
            // (15, 10) by the implied lineto, then (13, 10).
            x = relative && !(upper == 'M' && drawing.points.empty()) ? x + v[0] : v[0];
            y = relative && !(upper == 'M' && drawing.points.empty()) ? y + v[1] : v[1];
        }
        drawing.points.emplace_back(x, y);
        // Pairs after a moveto are linetos of the same kind.
        if (upper == 'M' && numberFollows(d, at)) {
            // Without this change the next pair would still count as a moveto and be refused as a
            // second part.
            command = relative ? 'l' : 'L';
        }
    }
    result.drawing = std::move(drawing);
    return result;
}

// Pairs are read until no number follows, and an odd count is refused when the last pair finds no
// second number. `closed` is only passed on, so a polyline counts as closed later only if its ends
// meet.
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
    // A viewBox that is present must give four numbers, even when the width alone would lead to a
    // refusal.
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
    // What follows the number is taken whole as the unit, so "210px", "100%" and a bare "210" get
    // no factor and are refused.
    const std::string unit = end;
    const double perUnit = unit == "mm" ? 1.0 : unit == "cm" ? 10.0 : unit == "in" ? 25.4 : 0.0;
    // viewBox is tested before box[2], since the box is empty without one. The negated comparisons
    // also refuse a NaN, and a box width of zero never reaches the division.
    if (end == start || perUnit == 0.0 || !viewBox || !(value > 0.0) || !(box[2] > 0.0)) {
        message = "its size is not in millimetres (give the width in mm and a viewBox)";
        return std::nullopt;
    }
    // A width of 210mm over a viewBox 2100 wide gives 0.1 mm per unit. The same factor serves both
    // axes; the height is not read.
    return value * perUnit / box[2];
}

}  // namespace

// Size and transforms are settled before any shape is read, and the points are scaled only once
// the whole text is known to hold a single shape.
OutlineParse parseSvgOutline(const std::string& text) {
    OutlineParse result;
    const auto root = nextElement(text, 0, {"svg"});
    if (!root) {
        result.message = "it is not an SVG drawing";
        return result;
    }
    // unitScale writes its reason straight into the result, so a failure can return at once.
    const auto scale = unitScale(root->attributes, result.message);
    if (!scale) {
        return result;
    }
    // A translation moves the outline but changes neither its length nor its widths.
    static const std::string kTransform = "transform";
    // The whole text is searched, not just the shape's own tag, because a transform on a group
    // around the shape moves it as well.
    for (std::size_t at = text.find(kTransform); at != std::string::npos;
         at = text.find(kTransform, at + 1)) {
        std::size_t end = 0;
        const auto value = quotedValueAfter(text, at + kTransform.size(), true, &end);
        if (!value) {
            continue;
        }
        if (!onlyTranslations(*value)) {
            result.message = "it is scaled or turned by a transform; apply the transform first";
            return result;
        }
        // `end` is just past the closing quote; one less makes the loop's next search begin there.
        at = end - 1;
    }
    int shapes = 0;
    for (auto shape = nextElement(text, 0, {"path", "polygon", "polyline"}); shape;
         shape = nextElement(text, shape->next, {"path", "polygon", "polyline"})) {
        if (++shapes > 1) {
            // The first shape's drawing is already in the result and must go, because callers take
            // a drawing that is present as success.
            result.drawing.reset();
            result.message = "it holds more than one path or polyline; the outline is one";
            return result;
        }
        const std::string& kind = shape->name;
        const auto data = attribute(shape->attributes, kind == "path" ? "d" : "points");
        if (!data) {
            result.message = "its " + kind + " has no " + (kind == "path" ? "d" : "points");
            return result;
        }
        // The whole result is replaced, message included. A polygon is closed by definition, a
        // polyline is not.
        result = kind == "path" ? readPathData(*data) : readPoints(*data, kind == "polygon");
        if (!result.drawing) {
            return result;
        }
    }
    // Without a shape the result holds no drawing, and the loop below would dereference an empty
    // optional.
    if (shapes == 0) {
        result.message = "it holds no path, polygon or polyline";
        return result;
    }
    // SVG's y runs down the drawing; the outline's up runs up it.
    for (auto& [x, y] : result.drawing->points) {
        x *= *scale;
        // At a scale of 0.1 the point (100, 300) becomes (10, -30). Negative heights do no harm,
        // since the outline is later measured from its lowest point.
        y *= -*scale;
        // The numbers were finite when read, but scaling can still overflow them.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            result.drawing.reset();
            result.message = "a coordinate is too large for a drawing in millimetres";
            return result;
        }
    }
    return result;
}

}  // namespace quorvel
