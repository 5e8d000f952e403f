// The Hershey format: per glyph a number, a vertex count, the left and right bearings, then
// coordinate pairs, each letter the coordinate plus 'R'; " R" lifts the pen. y runs downward;
// a capital stands from -12 to the baseline at 9.
#include "export/stroke_font.h"

#include <array>
#include <sstream>
#include <string_view>

namespace quorvel {
namespace {

// From -12 down to 9 is 21 units, so dividing a capital height by this gives the size of one unit:
// a height of 10.5 makes it 0.5.
constexpr double kCapitalUnits = 21.0;
constexpr int kBaselineUnits = 9;
constexpr int kFirstGlyph = 32;
constexpr int kLastGlyph = 126;

struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<std::vector<std::array<int, 2>>> strokes;
};

// The number and vertex count in the first eight columns are not read; pairs run to the end of the
// line. A line too short to hold both bearings gives an empty glyph of zero width.
Glyph parseGlyph(std::string_view line) {
    Glyph g;
    if (line.size() < 10) {
        return g;
    }
    // 'M' is five letters before 'R', so it reads as -5, and 'W' as 5.
    g.left = line[8] - 'R';
    g.right = line[9] - 'R';
    std::vector<std::array<int, 2>> stroke;
    for (std::size_t i = 10; i + 1 < line.size(); i += 2) {
        if (line[i] == ' ' && line[i + 1] == 'R') {
            g.strokes.push_back(std::move(stroke));
            // A moved-from vector has no guaranteed contents, so it is emptied before the next
            // stroke.
            stroke.clear();
            continue;
        }
        stroke.push_back({line[i] - 'R', line[i + 1] - 'R'});
    }
    // No pen lift follows the last stroke, so it is stored here. It may be empty; strokeLines
    // skips such strokes.
    g.strokes.push_back(std::move(stroke));
    return g;
}

const std::vector<Glyph>& font() {
    // Parsed once, on the first call, and shared from then on.
    static const std::vector<Glyph> glyphs = [] {
        std::vector<Glyph> all;
        std::istringstream in(kHersheySimplexData);
        std::string line;
        while (std::getline(in, line) && all.size() <= kLastGlyph - kFirstGlyph) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            all.push_back(parseGlyph(line));
        }
        // Short data is padded with empty glyphs, so glyphOf stays in range for every character
        // drawable returns.
        all.resize(kLastGlyph - kFirstGlyph + 1);
        return all;
    }();
    return glyphs;
}

// U+00C0 to U+00FF drawn as their base letters.
constexpr std::string_view kLatin1Base =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";

// The text as the glyphs the font has.
std::string drawable(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= kFirstGlyph && c <= kLastGlyph) {
            out += static_cast<char>(c);
        } else if ((c == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            // The low six bits index the 64 letters: C3 89 gives 9, an E.
            const unsigned code = 0xC0u + (next & 0x3Fu);
            out += next >= 0x80 && next <= 0xBF ? kLatin1Base[code - 0xC0u] : '?';
        } else if ((c & 0xC0) != 0x80) {
            // Control characters become spaces. Continuation bytes never get here, so a three-byte
            // character gives one question mark, from its lead byte.
            out += c < kFirstGlyph ? ' ' : '?';
        }
    }
    return out;
}

// Takes only characters from 32 to 126, as drawable returns; any other would index outside the
// font.
const Glyph& glyphOf(char c) {
    return font()[static_cast<std::size_t>(static_cast<unsigned char>(c) - kFirstGlyph)];
}

}  // namespace

double strokeWidth(const std::string& utf8, double capitalHeight) {
    int units = 0;
    for (const char c : drawable(utf8)) {
        const Glyph& g = glyphOf(c);
        units += g.right - g.left;
    }
    return units * capitalHeight / kCapitalUnits;
}

std::vector<std::vector<CutPoint>> strokeLines(const std::string& utf8, CutPoint at,
                                               double capitalHeight, bool turned) {
    const double scale = capitalHeight / kCapitalUnits;
    const std::string text = drawable(utf8);
    // Starting half the width back centres the text on `at`; the advances below add up to that
    // same width.
    double pen = -strokeWidth(utf8, capitalHeight) / 2.0;
    std::vector<std::vector<CutPoint>> lines;
    for (const char c : text) {
        const Glyph& g = glyphOf(c);
        for (const auto& stroke : g.strokes) {
            if (stroke.size() < 2) {
                continue;
            }
            std::vector<CutPoint> line;
            for (const auto& [x, y] : stroke) {
                // Subtracting the left bearing puts the glyph's left edge on the pen: with left
                // -5, x = 0 lies five units along.
                const double along = pen + (x - g.left) * scale;
                // Flips y to run upward from the baseline: -12 becomes 21 units up, and anything
                // past 9 hangs below.
                const double up = (kBaselineUnits - y) * scale;
                // Turned is a quarter turn anticlockwise: along becomes +y and up becomes -x.
                line.push_back(turned ? CutPoint{at.x - up, at.y + along}
                                      : CutPoint{at.x + along, at.y + up});
            }
            lines.push_back(std::move(line));
        }
        pen += (g.right - g.left) * scale;
    }
    return lines;
}

void engraveLabels(CutDrawing& drawing) {
    for (CutTemplate& t : drawing.templates) {
        for (const CutLabel& l : t.labels) {
            auto lines = strokeLines(l.text, l.at, l.height, l.turned);
            t.engraving.insert(t.engraving.end(), lines.begin(), lines.end());
        }
        // Cleared once drawn, so a second call does not engrave the same labels again.
        t.labels.clear();
    }
}

}  // namespace quorvel
