// Writing the cut drawing as SVG text; SVG's y runs downward, so every y is flipped.
#include "export/cut_svg.h"

#include <array>
#include <charconv>
#include <cmath>

#include "text/control_characters.h"

namespace quorvel {
namespace {

// Turns a cut drawing into one SVG string in millimetres. cutDrawingSvg makes an SvgText from the
// drawing's height, then outlines, marks and labels each append one group to the same string, in
// that order. Coordinates pass through SvgText, which flips y, while lengths such as radii and
// font sizes go straight to cutNumber. Each group opens and closes even when it holds nothing, so
// the three layers are there in every file.
constexpr const char* kHairline = "0.01";
// SVG sizes a font by its em; a label's height is that of a capital, about 0.727 em, so the
// nominal 2 mm label comes out as the printed 7.8 point font.
constexpr double kEmPerCapital = 7.8 * 25.4 / 72.0 / 2.0;

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // The cast matters where char is signed: the bytes of a UTF-8 letter would be
            // negative, count as below 0x20 and turn into blanks.
            default:
                // A label is one line: its line breaks become blanks as well.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return xmlCharacters(out);
}

class SvgText {
  public:
    explicit SvgText(double height) : height_(height) {}

    std::string x(double v) const { return cutNumber(v); }
    // In a drawing 100 high, y = 30 is written as 70. The height must be the whole drawing's, or
    // the templates would shift on the page.
    std::string y(double v) const { return cutNumber(height_ - v); }
    std::string point(CutPoint p) const { return x(p.x) + " " + y(p.y); }

  private:
    double height_;
};

// A side with a bulge as an arc: SVG names its radius and which way it turns, and the flip of
// y turns an anticlockwise arc clockwise on the page.
std::string arcTo(CutPoint from, CutPoint to, double bulge, const SvgText& t) {
    // The bulge is the tangent of a quarter of the arc's angle: 1 is a half circle, so a chord of
    // 10 gives a radius of 5. It must not be 0, which would divide by zero; outlinePath draws such
    // sides as lines.
    const double turn = 4.0 * std::atan(bulge);
    const double radius = std::hypot(to.x - from.x, to.y - from.y) / (2.0 * std::sin(turn / 2.0));
    const bool large = std::fabs(turn) > 3.141592653589793;
    // A negative bulge makes the radius negative, hence fabs. The last flag is 0 for a positive
    // bulge because SVG's 1 means clockwise on the page, and an arc that runs anticlockwise with y
    // upward still looks so once y is flipped.
    return " A" + cutNumber(std::fabs(radius)) + " " + cutNumber(std::fabs(radius)) + " 0 " +
           (large ? "1" : "0") + " " + (bulge > 0.0 ? "0" : "1") + " " + t.point(to);
}

std::string outlinePath(const CutTemplate& tpl, const SvgText& t) {
    std::string path;
    const std::size_t n = tpl.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        // bulges[i - 1] belongs to the side from point i - 1 to point i. An empty list means that
        // all sides are straight; otherwise a closed outline needs one entry a point.
        const double bulge = i > 0 && !tpl.bulges.empty() ? tpl.bulges[i - 1] : 0.0;
        path += i == 0         ? "M" + t.point(tpl.outline[i])
                : bulge != 0.0 ? arcTo(tpl.outline[i - 1], tpl.outline[i], bulge, t)
                               : " L" + t.point(tpl.outline[i]);
    }
    // Z can only close with a straight line, so a curved last side is drawn back to the first
    // point before it. A straight one is left to Z.
    if (tpl.closed && n > 1 && !tpl.bulges.empty() && tpl.bulges[n - 1] != 0.0) {
        path += arcTo(tpl.outline[n - 1], tpl.outline[0], tpl.bulges[n - 1], t);
    }
    return path + (tpl.closed ? " Z" : "");
}

// The arguments go into the attributes unescaped, so they must hold no quotes, ampersands or angle
// brackets.
std::string layerOpen(const char* id, const char* layer, const std::string& style) {
    return std::string("<g id=\"") + id + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" +
           layer + "\" " + style + ">\n";
}

void outlines(const CutDrawing& d, const SvgText& t, std::string& out) {
    out += layerOpen(
        "cut", kCutLayer,
        std::string("fill=\"none\" stroke=\"#ff0000\" stroke-width=\"") + kHairline + "\"");
    for (const CutTemplate& tpl : d.templates) {
        out += "<path d=\"" + outlinePath(tpl, t) + "\"/>\n";
        for (const CutCircle& c : tpl.holes) {
            out += "<circle cx=\"" + t.x(c.centre.x) + "\" cy=\"" + t.y(c.centre.y) + "\" r=\"" +
                   cutNumber(c.radius) + "\"/>\n";
        }
    }
    out += "</g>\n";
}

void marks(const CutDrawing& d, const SvgText& t, std::string& out) {
    out += layerOpen(
        "marks", kMarksLayer,
        std::string("fill=\"none\" stroke=\"#00ff00\" stroke-width=\"") + kHairline + "\"");
    for (const CutTemplate& tpl : d.templates) {
        for (const CutSegment& s : tpl.marks) {
            out += "<line x1=\"" + t.x(s.from.x) + "\" y1=\"" + t.y(s.from.y) + "\" x2=\"" +
                   t.x(s.to.x) + "\" y2=\"" + t.y(s.to.y) + "\"/>\n";
        }
    }
    out += "</g>\n";
}

void labels(const CutDrawing& d, const SvgText& t, std::string& out) {
    out +=
        layerOpen("labels", kLabelsLayer,
                  std::string("fill=\"#0000ff\" stroke=\"#0000ff\" stroke-width=\"") + kHairline +
                      "\" font-family=\"Liberation Sans, Arial, sans-serif\" "
                      "text-anchor=\"middle\"");
    for (const CutTemplate& tpl : d.templates) {
        for (const CutLabel& l : tpl.labels) {
            // SVG counts angles clockwise on the page, so -90 is the anticlockwise quarter turn
            // that the layout gave the card. Turning about the label's own point keeps that point
            // in place.
            const std::string turn =
                l.turned ? " transform=\"rotate(-90 " + t.x(l.at.x) + " " + t.y(l.at.y) + ")\""
                         : std::string();
            // A capital height of 2 gives a font size of 2.7517.
            out += "<text x=\"" + t.x(l.at.x) + "\" y=\"" + t.y(l.at.y) + "\"" + turn +
                   " font-size=\"" + cutNumber(l.height * kEmPerCapital) + "\">" + escaped(l.text) +
                   "</text>\n";
        }
        for (const std::vector<CutPoint>& line : tpl.engraving) {
            std::string path;
            for (const CutPoint& p : line) {
                path += (path.empty() ? "M" : " L") + t.point(p);
            }
            // The group fills in blue for its texts; without its own fill="none" a stroke of the
            // lettering would be filled as an area. The line colour and width come from the group.
            out += "<path fill=\"none\" d=\"" + path + "\"/>\n";
        }
    }
    out += "</g>\n";
}

}  // namespace

std::string cutNumber(double value) {
    // NaN and infinity are written as 0, since neither is a number SVG can read.
    if (value == 0.0 || !std::isfinite(value)) {
        return "0";
    }
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the decimal sign is a point everywhere.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 4);
    std::string text(buffer.data(), result.ptr);
    // The point stops this loop, so zeros before it stay: 12.5000 becomes 12.5, and 100.0000
    // becomes "100." and then 100.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to -0.0000 and is trimmed to -0.
    return text == "-0" ? "0" : text;
}

std::string cutDrawingSvg(const CutDrawing& d) {
    const SvgText t(d.height);
    const std::string w = cutNumber(d.width);
    const std::string h = cutNumber(d.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" "
        "width=\"" +
        w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    out += "<title>" + escaped(d.title) + "</title>\n";
    outlines(d, t, out);
    marks(d, t, out);
    labels(d, t, out);
    out += "</svg>\n";
    return out;
}

}  // namespace quorvel
