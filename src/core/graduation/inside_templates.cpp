// Sampling the inside across each station and closing it into cards.
#include "graduation/inside_templates.h"

#include <algorithm>
#include <cmath>

#include "document/number_format.h"

namespace quorvel {
namespace {

// Steps across: a hundred or more a violin's bout, well inside a printed line's width.
constexpr double kAcrossStep = 0.25;

// A row without a name is labelled by its id.
std::string stationName(const CrossArchRow& row) {
    return row.rowName.empty() ? row.rowId : row.rowName;
}

}  // namespace

// Every y is shifted by the rim, so with a rim of 100 and a band edge at 92 the steps stand at x =
// 8 and x = 192. With an edge of 0 there is no hollow and only the flat line from rim to rim is
// left.
std::vector<CutPoint> insideSection(const GraduatedDesign& design, double stationX) {
    const PlateShape& shape = design.shape;
    const double rim = std::max(0.0, shape.halfWidth(stationX));
    const double edge = std::min(ribBandEdge(shape, stationX), rim);
    std::vector<CutPoint> points;
    const auto at = [&](double y, bool hollow) {
        const InsideSample s = insideAt(shape, stationX, y);
        appendPoint(points, {y + rim, hollow && !s.onRibPlane ? s.inside : 0.0});
    };
    // The rim, across the band on the rib plane, up the step, the hollow, and back down.
    at(-rim, false);
    // Each band edge is added twice at the same y, first flat and then hollow (the other way round
    // on the right), which makes the step upright.
    if (edge > 0.0) {
        at(-edge, false);
        // An edge at 92 gives 736 pieces; at least two keep a point between the edges however
        // narrow the hollow is.
        const int pieces = std::max(2, static_cast<int>(std::ceil(2.0 * edge / kAcrossStep)));
        for (int k = 0; k <= pieces; ++k) {
            at(-edge + 2.0 * edge * k / pieces, true);
        }
        at(edge, false);
    }
    at(rim, false);
    return points;
}

CutResult insideCutDrawing(const ArchingDocument& doc, const GraduatedDesign& design,
                           const CutOptions& options) {
    std::vector<CutTemplate> templates;
    std::vector<std::string> warnings;
    const auto& stations = design.plate->stations();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // Station i and document row i are taken as the same station, so both lists must keep the
        // same order.
        const CrossArchRow& row = doc.row(static_cast<int>(i));
        CardProfile card;
        card.profile = insideSection(design, stations[i].x);
        // The last point is y = rim shifted by rim, so its x is twice the half-width.
        const double rim = card.profile.back().x / 2.0;
        const double edge = std::min(ribBandEdge(design.shape, stations[i].x), rim);
        const double crown = insideAt(design.shape, stations[i].x, 0.0).inside;
        card.marks = {{rim - edge, 0.0}, {rim, crown}, {rim + edge, 0.0}};
        card.labelLines = {stationName(row) + " inside",
                           "at " + formatGeneral(static_cast<float>(stations[i].x), ".") + " mm"};
        card.labelCentreX = rim;
        CutOptions section = options;
        section.form = TemplateForm::Section;
        CutTemplate t = closeCard(card, section, warnings);
        // One card that is not finite refuses the whole drawing, and the cards already made are
        // dropped.
        if (!isFinite(t)) {
            return {std::nullopt, kNotComputableMessage, {}};
        }
        templates.push_back(std::move(t));
    }
    return {stackTemplates(std::move(templates), doc.text(Field::DesignTitle) + " inside"), {}, {}};
}

}  // namespace quorvel
