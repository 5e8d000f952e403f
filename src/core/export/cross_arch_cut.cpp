// The cross-arch cut templates: each row's profile from rim to rim (or rim to centre line)
// through the printer's own samples, closed into a card.
#include <cmath>
#include <string>
#include <vector>

#include "crossarch/cross_arch_labels.h"
#include "crossarch/cross_arch_profile.h"
#include "export/cut_card.h"
#include "export/cut_templates.h"

namespace quorvel {
namespace {

std::string cardName(const CrossArchRow& row) {
    return row.rowName.empty() ? row.rowId : row.rowName;
}

// The printed label lines, the first naming the design and where the station stands, so a card
// found in a drawer says what it is (one line: a seventh would meet the crown's tick).
std::vector<std::string> cardLines(const ArchingDocument& doc, const CrossArchRow& row,
                                   CrossArchMode mode) {
    std::vector<std::string> lines = crossArchLabelLines(doc, row, mode);
    const std::string& position = row.text(Column::ArchPosition);
    const std::string& title = doc.text(Field::DesignTitle);
    if (!lines.empty()) {
        lines.front() = (title.empty() ? std::string() : title + ": ") + lines.front() +
                        (position.empty() ? std::string() : " at " + position + " mm");
    }
    return lines;
}

CutPoint point(double x, double y) {
    return {x, y};
}

// The left edge zone from the rim in to the foot (x = 0): the printer's samples taken from the
// foot outward, reversed, with the rim itself where the loop stops short of it.
void leftEdgeZone(const CrossArchProfile& a, std::vector<CutPoint>& out) {
    std::vector<CutPoint> zone;
    const std::vector<float> offsets =
        edgeZoneSamples(a, EdgeSide::Left, 0.0f, kPaperEdgeSpread).offsets;
    for (float u : offsets) {
        zone.push_back(point(-static_cast<double>(u), a.edgeRise(u)));
    }
    if (!offsets.empty() && offsets.back() < a.edgeLength()) {
        zone.push_back(point(-static_cast<double>(a.edgeLength()), a.edgeRise(a.edgeLength())));
    }
    for (auto it = zone.rbegin(); it != zone.rend(); ++it) {
        appendPoint(out, *it);
    }
}

// The right edge zone from the foot (x = W) out to the rim, as the printer samples it.
void rightEdgeZone(const CrossArchProfile& a, std::vector<CutPoint>& out) {
    const float w = a.width();
    const std::vector<float> offsets =
        edgeZoneSamples(a, EdgeSide::Right, w, kPaperEdgeSpread).offsets;
    for (float u : offsets) {
        appendPoint(out, point(static_cast<double>(w) + u, a.edgeRise(u)));
    }
    if (!offsets.empty() && offsets.back() < a.edgeLength()) {
        appendPoint(out,
                    point(static_cast<double>(w) + a.edgeLength(), a.edgeRise(a.edgeLength())));
    }
}

void arch(const CrossArchProfile& a, ArchSweep sweep, std::vector<CutPoint>& out) {
    for (const ArchSample& sample : archSamples(sweep)) {
        const ArchPoint p = a.archPoint(sample);
        appendPoint(out, point(p.x, p.y));
    }
}

CardProfile fullCard(const ArchingDocument& doc, const CrossArchRow& row) {
    const CrossArchProfile a(row);
    CardProfile card;
    card.name = cardName(row);
    leftEdgeZone(a, card.profile);
    arch(a, ArchSweep::Whole, card.profile);
    rightEdgeZone(a, card.profile);
    const double w = a.width();
    const ArchPoint crown = a.archPoint(kCrossArchHalfTurn);
    card.marks = {point(0.0, 0.0), point(w / 2.0, crown.y), point(w, 0.0)};
    card.crown = crown.y;
    card.labelLines = cardLines(doc, row, CrossArchMode::Full);
    card.labelCentreX = w / 2.0;
    card.centreLine = w / 2.0;
    return card;
}

// The left half up to the centre line, where the crown of the whole arch stands.
CardProfile halfCard(const ArchingDocument& doc, const CrossArchRow& row) {
    const CrossArchProfile a(row);
    CardProfile card;
    card.name = cardName(row);
    leftEdgeZone(a, card.profile);
    arch(a, ArchSweep::LeftHalf, card.profile);
    const double centre = a.width() / 2.0;
    appendPoint(card.profile, point(centre, a.archPoint(kCrossArchHalfTurn).y));
    card.marks = {point(0.0, 0.0)};
    card.labelLines = cardLines(doc, row, CrossArchMode::Half);
    const double rim = card.profile.front().x;
    card.labelCentreX = (rim + centre) / 2.0;
    return card;
}

bool fitsACard(const CrossArchRow& row) {
    const CrossArchProfile a(row);
    return withinTemplateSize(std::fabs(a.width()) + 2.0 * std::fabs(a.edgeLength())) &&
           withinTemplateSize(a.archRise()) && withinTemplateSize(a.edgeHeight()) &&
           withinTemplateSize(static_cast<double>(a.shapeFactor()) * a.archRadius());
}

// x runs W theta / turn - s r sin theta: it turns back, and the outline crosses itself, where
// s r is above W / turn.
bool archLoops(const CrossArchRow& row) {
    const CrossArchProfile a(row);
    return static_cast<double>(a.shapeFactor()) * a.archRadius() >
           static_cast<double>(a.width()) / kCrossArchTurn;
}

std::string loopWarning(const CrossArchRow& row) {
    return "The " + cardName(row) +
           " arch loops back over itself (its shape factor times half its rise is more than its "
           "width divided by 2 pi): a laser cuts the loop, a router cuts into the card";
}

}  // namespace

CutResult crossArchCutDrawing(const ArchingDocument& doc, const CutOptions& options) {
    if (const auto message = checkCrossArchRows(doc, false)) {
        return {std::nullopt, *message, {}};
    }
    const bool half = doc.crossArchMode() == CrossArchMode::Half;
    std::vector<CutTemplate> templates;
    std::vector<std::string> warnings;
    for (int i = 0; i < doc.rowCount(); ++i) {
        const CrossArchRow& row = doc.row(i);
        if (!fitsACard(row)) {
            return {std::nullopt, kTooLargeMessage, {}};
        }
        if (archLoops(row)) {
            warnings.push_back(loopWarning(row));
        }
        CutTemplate t =
            closeCard(half ? halfCard(doc, row) : fullCard(doc, row), options, warnings);
        if (!isFinite(t)) {
            return {std::nullopt, kNotComputableMessage, {}};
        }
        templates.push_back(std::move(t));
    }
    return {stackTemplates(std::move(templates), doc.text(Field::DesignTitle)), {}, warnings};
}

bool crossArchesFitCards(const ArchingDocument& doc) {
    for (int r = 0; r < doc.rowCount(); ++r) {
        if (!fitsACard(doc.row(r))) {
            return false;
        }
    }
    return true;
}

}  // namespace quorvel
