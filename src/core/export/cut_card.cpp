// The card around a profile: the closing lines, the ticks, the label block, the stacking.
#include "export/cut_card.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "export/cut_svg.h"
#include "export/label_metrics.h"
#include "export/stroke_font.h"

namespace quorvel {
namespace {

constexpr double kTickLength = 4.0;  // into the card, as long as a printed tick

struct Extent {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(CutPoint p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
};

Extent extentOf(const std::vector<CutPoint>& points) {
    Extent e;
    for (const CutPoint& p : points) {
        e.add(p);
    }
    return e;
}

// Line to line and block to card edge, in capital heights, as printed (2 mm labels, 3 mm apart).
constexpr double kPitchPerHeight = 1.5;
constexpr double kMarginPerHeight = 0.75;

// Where the labels may stand: the band of the card's depth, which spans the whole card.
using WidthOf = double (*)(const std::string&, double);

struct LabelBand {
    double low = 0.0;
    double high = 0.0;
    double left = 0.0;
    double right = 0.0;
    bool fromTop = true;
    WidthOf widthOf = labelWidth;  // how wide a line comes out: the font's, or the strokes'
};

// The block's height and width at capital height h, margins included.
double blockHeight(std::size_t lines, double h) {
    return h * (kPitchPerHeight * static_cast<double>(lines - 1) + 1.0 + 2.0 * kMarginPerHeight);
}

double blockWidth(const std::vector<std::string>& lines, double h, WidthOf widthOf) {
    double widest = 0.0;
    for (const std::string& line : lines) {
        widest = std::max(widest, widthOf(line, h));
    }
    return widest + 2.0 * kMarginPerHeight * h;
}

// The height the lines take in the band: the asked one, or smaller to fit, or nothing when
// even the least label height does not fit.
double fittingHeight(const std::vector<std::string>& lines, const LabelBand& band, double asked) {
    const double tall = blockHeight(lines.size(), asked);
    const double wide = blockWidth(lines, asked, band.widthOf);
    const double scale =
        std::min({1.0, (band.high - band.low) / tall, (band.right - band.left) / wide});
    return asked * scale >= kMinLabelHeight * (1.0 - 1e-9)
               ? std::max(asked * scale, kMinLabelHeight)
               : 0.0;
}

// The lines that fit at the least height: each narrow enough, and as many as the band holds.
std::vector<std::string> linesThatFit(const std::vector<std::string>& lines,
                                      const LabelBand& band) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (blockWidth({line}, kMinLabelHeight, band.widthOf) <= band.right - band.left) {
            kept.push_back(line);
        }
    }
    while (!kept.empty() && blockHeight(kept.size(), kMinLabelHeight) > band.high - band.low) {
        kept.pop_back();
    }
    return kept;
}

std::vector<CutLabel> placeLines(const std::vector<std::string>& lines, const LabelBand& band,
                                 double height, double centreX) {
    const double pitch = kPitchPerHeight * height;
    const double margin = kMarginPerHeight * height;
    const double half = (blockWidth(lines, height, band.widthOf) - 2.0 * margin) / 2.0;
    const double x = std::clamp(centreX, band.left + margin + half, band.right - margin - half);
    const auto n = static_cast<double>(lines.size());
    // Baseline of the top line.
    double y = band.fromTop ? band.high - margin - height : band.low + margin + (n - 1.0) * pitch;
    std::vector<CutLabel> labels;
    for (const std::string& line : lines) {
        labels.push_back({{x, y}, height, line, band.widthOf(line, height)});
        y -= pitch;
    }
    return labels;
}

// The label lines in the depth band, smaller when the card is too small for them, and without
// the lines that do not fit it at the least height.
std::vector<CutLabel> labelBlock(const CardProfile& card, const LabelBand& band,
                                 const CutOptions& options, std::vector<std::string>& warnings) {
    if (!options.labels || card.labelLines.empty()) {
        return {};
    }
    std::vector<std::string> lines = card.labelLines;
    double height = fittingHeight(lines, band, options.labelHeight);
    if (height == 0.0) {
        lines = linesThatFit(card.labelLines, band);
        warnings.push_back(std::to_string(card.labelLines.size() - lines.size()) + " of " +
                           std::to_string(card.labelLines.size()) + " label lines of the " +
                           card.name + " card do not fit it and are left out");
        height = lines.empty() ? 0.0 : fittingHeight(lines, band, options.labelHeight);
    }
    return lines.empty() ? std::vector<CutLabel>{}
                         : placeLines(lines, band, height, card.labelCentreX);
}

bool finite(CutPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The initials of the card's name, upper case: "Lower bout" is LB, "C-bout" CB.
std::string shortNameOf(const std::string& name) {
    std::string initials;
    bool wordStart = true;
    for (const char c : name) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letter && wordStart) {
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        wordStart = !letter;
    }
    return initials;
}

}  // namespace

void translateTemplate(CutTemplate& t, double dx, double dy) {
    const auto move = [dx, dy](CutPoint& p) {
        p.x += dx;
        p.y += dy;
    };
    std::for_each(t.outline.begin(), t.outline.end(), move);
    for (CutSegment& s : t.marks) {
        move(s.from);
        move(s.to);
    }
    for (CutLabel& l : t.labels) {
        move(l.at);
    }
    for (CutCircle& c : t.holes) {
        move(c.centre);
    }
    for (std::vector<CutPoint>& line : t.engraving) {
        std::for_each(line.begin(), line.end(), move);
    }
    t.solidLow += dy;
    t.solidHigh += dy;
}

bool withinTemplateSize(double value) {
    return std::fabs(value) <= kMaxTemplateSize;
}

void appendPoint(std::vector<CutPoint>& points, CutPoint p) {
    if (points.empty() || points.back().x != p.x || points.back().y != p.y) {
        points.push_back(p);
    }
}

CutTemplate closeCard(const CardProfile& card, const CutOptions& options,
                      std::vector<std::string>& warnings) {
    CutTemplate t;
    t.outline = card.profile;
    if (t.outline.empty()) {
        return t;
    }
    const Extent e = extentOf(card.profile);
    const bool gauge = options.form == TemplateForm::Gauge;
    // The straight edge: the depth above the crown, or below the feet.
    const double top = std::max(e.maxY, card.crown);
    const double feet = std::min(card.feet, e.minY);
    const double edge = gauge ? top + options.depth : feet - options.depth;
    const double inward = gauge ? -1.0 : 1.0;
    appendPoint(t.outline, {card.profile.back().x, edge});
    const bool notched = options.notch && card.centreLine.has_value();
    if (notched) {
        const double c = *card.centreLine;
        appendPoint(t.outline, {c + kNotchDepth, edge});
        appendPoint(t.outline, {c, edge + inward * kNotchDepth});
        appendPoint(t.outline, {c - kNotchDepth, edge});
    }
    appendPoint(t.outline, {card.profile.front().x, edge});
    if (t.outline.size() > 1 && t.outline.back().x == t.outline.front().x &&
        t.outline.back().y == t.outline.front().y) {
        t.outline.pop_back();
    }
    const double tick = std::min(kTickLength, options.depth / 2.0) * (gauge ? 1.0 : -1.0);
    for (const CutPoint& p : card.marks) {
        t.marks.push_back({p, {p.x, p.y + tick}});
    }
    LabelBand band{gauge ? top : edge,
                   gauge ? edge : feet,
                   e.minX,
                   e.maxX,
                   gauge,
                   options.strokes ? strokeWidth : labelWidth};
    if (notched) {
        (gauge ? band.high : band.low) += inward * kNotchDepth;
    }
    if (options.holeDiameter > 0.0) {
        const double r = options.holeDiameter / 2.0;
        if (options.holeDiameter + 2.0 * kHoleWall <= options.depth &&
            options.holeDiameter + 2.0 * kHoleWall <= e.maxX - e.minX) {
            const double offset = kHoleWall + r;
            t.holes.push_back({{e.minX + offset, edge + inward * offset}, r});
            band.left += options.holeDiameter + kHoleWall;
        } else {
            warnings.push_back("The " + card.name + " card is too small for a " +
                               cutNumber(options.holeDiameter) +
                               " mm hole with 3 mm around it; it has none");
        }
    }
    t.labels = labelBlock(card, band, options, warnings);
    t.shortName = shortNameOf(card.name);
    t.solidLow = gauge ? top : edge;
    t.solidHigh = gauge ? edge : feet;
    return t;
}

bool isFinite(const CutTemplate& t) {
    const auto segmentFinite = [](const CutSegment& s) { return finite(s.from) && finite(s.to); };
    const auto labelFinite = [](const CutLabel& l) {
        return finite(l.at) && std::isfinite(l.height);
    };
    const auto circleFinite = [](const CutCircle& c) {
        return finite(c.centre) && std::isfinite(c.radius);
    };
    return std::all_of(t.outline.begin(), t.outline.end(), finite) &&
           std::all_of(t.holes.begin(), t.holes.end(), circleFinite) &&
           std::all_of(t.marks.begin(), t.marks.end(), segmentFinite) &&
           std::all_of(t.labels.begin(), t.labels.end(), labelFinite);
}

CutDrawing stackTemplates(std::vector<CutTemplate> templates, std::string title) {
    CutDrawing drawing;
    drawing.title = std::move(title);
    double y = 0.0;
    for (CutTemplate& t : templates) {
        if (t.outline.empty()) {
            continue;
        }
        const Extent e = extentOf(t.outline);
        if (!drawing.templates.empty()) {
            y += kTemplateGap;
        }
        translateTemplate(t, -e.minX, y - e.minY);
        y += e.maxY - e.minY;
        drawing.width = std::max(drawing.width, e.maxX - e.minX);
        drawing.templates.push_back(std::move(t));
    }
    drawing.height = y;
    return drawing;
}

}  // namespace quorvel
