// The card around a profile: the closing lines, the ticks, the label block, the stacking.
#include "export/cut_card.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr double kTickLength = 4.0;   // into the card, as long as a printed tick
constexpr double kLabelHeight = 2.0;  // capital height of the printed 7.8 point labels
constexpr double kLabelPitch = 3.0;   // line to line, as printed
constexpr double kLabelMargin = 1.5;  // between the block and the card's straight edge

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

// The label lines in the depth band, shrunk together when the band is too narrow for them.
std::vector<CutLabel> labelBlock(const CardProfile& card, double bandLow, double bandHigh,
                                 bool fromTop) {
    const auto n = static_cast<double>(card.labelLines.size());
    if (n == 0.0) {
        return {};
    }
    const double natural = (n - 1.0) * kLabelPitch + kLabelHeight + 2.0 * kLabelMargin;
    const double scale = std::min(1.0, (bandHigh - bandLow) / natural);
    const double pitch = kLabelPitch * scale;
    const double height = kLabelHeight * scale;
    const double margin = kLabelMargin * scale;
    // Baseline of the top line.
    const double first =
        fromTop ? bandHigh - margin - height : bandLow + margin + (n - 1.0) * pitch;
    std::vector<CutLabel> labels;
    double y = first;
    for (const std::string& line : card.labelLines) {
        labels.push_back({{card.labelCentreX, y}, height, line});
        y -= pitch;
    }
    return labels;
}

void translate(CutTemplate& t, double dx, double dy) {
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
}

bool finite(CutPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

bool withinTemplateSize(double value) {
    return std::fabs(value) <= kMaxTemplateSize;
}

void appendPoint(std::vector<CutPoint>& points, CutPoint p) {
    if (points.empty() || points.back().x != p.x || points.back().y != p.y) {
        points.push_back(p);
    }
}

CutTemplate closeCard(const CardProfile& card, const CutOptions& options) {
    CutTemplate t;
    t.outline = card.profile;
    if (t.outline.empty()) {
        return t;
    }
    const Extent e = extentOf(card.profile);
    const bool gauge = options.form == TemplateForm::Gauge;
    // The straight edge: the depth above the crown, or below the feet (the baseline y = 0).
    const double top = std::max(e.maxY, card.crown);
    const double edge = gauge ? top + options.depth : std::min(0.0, e.minY) - options.depth;
    appendPoint(t.outline, {card.profile.back().x, edge});
    appendPoint(t.outline, {card.profile.front().x, edge});
    if (t.outline.size() > 1 && t.outline.back().x == t.outline.front().x &&
        t.outline.back().y == t.outline.front().y) {
        t.outline.pop_back();
    }
    const double tick = std::min(kTickLength, options.depth / 2.0) * (gauge ? 1.0 : -1.0);
    for (const CutPoint& p : card.marks) {
        t.marks.push_back({p, {p.x, p.y + tick}});
    }
    t.labels = gauge ? labelBlock(card, top, edge, true)
                     : labelBlock(card, edge, std::min(0.0, e.minY), false);
    return t;
}

bool isFinite(const CutTemplate& t) {
    const auto segmentFinite = [](const CutSegment& s) { return finite(s.from) && finite(s.to); };
    const auto labelFinite = [](const CutLabel& l) {
        return finite(l.at) && std::isfinite(l.height);
    };
    return std::all_of(t.outline.begin(), t.outline.end(), finite) &&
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
        translate(t, -e.minX, y - e.minY);
        y += e.maxY - e.minY;
        drawing.width = std::max(drawing.width, e.maxX - e.minX);
        drawing.templates.push_back(std::move(t));
    }
    drawing.height = y;
    return drawing;
}

}  // namespace quorvel
