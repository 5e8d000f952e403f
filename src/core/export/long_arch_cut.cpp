// The long-arch cut template: the printer's sample sequence with both edge zones, from the
// lower rim to the upper rim, closed into one card of the whole plate length.
#include <algorithm>
#include <vector>

#include "document/parse_number.h"
#include "export/cut_card.h"
#include "export/cut_templates.h"
#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_labels.h"
#include "longarch/long_arch_profile.h"

namespace quorvel {
namespace {

struct EdgeZone {
    double length = 0.0;
    double height = 0.0;
};

EdgeZone edgeZoneOf(const ArchingDocument& doc, ArchEnd side) {
    const CrossArchRow& row = doc.row(side == ArchEnd::Lower ? 0 : doc.rowCount() - 1);
    return {parseNumber(row.text(Column::EdgeLength)), parseNumber(row.text(Column::EdgeHeight))};
}

// The zone's samples outward from the plate end, with the rim where the loop stops short of it.
// `outward` is -1 beyond the lower end (x = -u) and +1 beyond the upper end (x = L + u).
std::vector<CutPoint> edgeZone(const LongArchProfile& profile, const EdgeZone& zone, ArchEnd side,
                               double end, double outward) {
    std::vector<CutPoint> points;
    const std::vector<double> samples = profile.edgeSamples(side);
    for (double u : samples) {
        points.push_back({end + outward * u, profile.longArchEdgeRise(side, u)});
    }
    if (!samples.empty() && samples.back() < zone.length) {
        points.push_back({end + outward * zone.length, profile.edgeThickness(side) + zone.height});
    }
    return points;
}

// The height of the profile where it first reaches x, between the two samples around it.
CutPoint onProfile(const std::vector<CutPoint>& profile, double x) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const CutPoint a = profile[i - 1];
        const CutPoint b = profile[i];
        if ((a.x <= x && x <= b.x) || (b.x <= x && x <= a.x)) {
            const double t = b.x == a.x ? 0.0 : (x - a.x) / (b.x - a.x);
            return {x, a.y + t * (b.y - a.y)};
        }
    }
    return profile.empty() ? CutPoint{x, 0.0} : CutPoint{x, profile.back().y};
}

CardProfile longCard(const ArchingDocument& doc, std::vector<std::string>& warnings) {
    LongArchProfile profile(doc, Precision::Paper);
    const LongArchPrintSequence seq = profile.longArchPrintPoints(1.0f);
    for (const ArchEnd side : {ArchEnd::Lower, ArchEnd::Upper}) {
        if (!profile.endSolution(side).solved) {
            warnings.emplace_back(kEndSectionMessage);
        }
    }
    CardProfile card;
    std::vector<CutPoint> lower =
        edgeZone(profile, edgeZoneOf(doc, ArchEnd::Lower), ArchEnd::Lower, 0.0, -1.0);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) {
        appendPoint(card.profile, *it);
    }
    for (int i = 0; i <= seq.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        appendPoint(card.profile, {seq.x[k], seq.y[k]});
    }
    const double length = profile.plateLength();
    for (const CutPoint& p :
         edgeZone(profile, edgeZoneOf(doc, ArchEnd::Upper), ArchEnd::Upper, length, 1.0)) {
        appendPoint(card.profile, p);
    }
    card.marks.push_back(onProfile(card.profile, 0.0));
    for (int r = 0; r < doc.rowCount(); ++r) {
        card.marks.push_back(
            onProfile(card.profile, parseNumber(doc.row(r).text(Column::ArchPosition))));
    }
    card.marks.push_back(onProfile(card.profile, length));
    card.name = "long arch";
    card.feet = std::min(card.marks.front().y, card.marks.back().y);
    const LongArchHeader header = longArchHeader(doc);
    card.labelLines.push_back(header.title);
    card.labelLines.insert(card.labelLines.end(), header.lines.begin(), header.lines.end());
    const auto crown = std::max_element(card.profile.begin(), card.profile.end(),
                                        [](CutPoint a, CutPoint b) { return a.y < b.y; });
    card.labelCentreX = crown == card.profile.end() ? length / 2.0 : crown->x;
    return card;
}

// Every length and height the long arch is sampled over, before any sampling.
bool fitsACard(const ArchingDocument& doc) {
    if (!withinTemplateSize(parseNumber(doc.text(Field::PlateLength)))) {
        return false;
    }
    for (int r = 0; r < doc.rowCount(); ++r) {
        for (const Column c : {Column::ArchPosition, Column::ArchHeight, Column::EdgeLength,
                               Column::EdgeHeight, Column::EdgeThickness}) {
            if (!withinTemplateSize(parseNumber(doc.row(r).text(c)))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

CutResult longArchCutDrawing(const ArchingDocument& doc, const CutOptions& options) {
    if (!fitsACard(doc)) {
        return {std::nullopt, kTooLargeMessage, {}};
    }
    std::vector<std::string> warnings;
    CutTemplate t = closeCard(longCard(doc, warnings), options, warnings);
    if (t.outline.size() < 3 || !isFinite(t)) {
        return {std::nullopt, kNotComputableMessage, warnings};
    }
    std::vector<CutTemplate> templates;
    templates.push_back(std::move(t));
    return {stackTemplates(std::move(templates), doc.text(Field::DesignTitle)), {}, warnings};
}

bool longArchFitsACard(const ArchingDocument& doc) {
    return fitsACard(doc);
}

}  // namespace quorvel
