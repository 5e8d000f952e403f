// The graduation's defaults and its checks.
#include "document/graduation.h"

#include <cmath>
#include <cstdio>

namespace quorvel {
namespace {

// Supplies starting values for a top or a back and turns an unusable graduation into a sentence
// that names the zone or value at fault. checkGraduation first runs checkGraduationValues, which
// needs no plate, and only then compares the targets with the plate's heights, so that comparison
// works on finite, positive targets. Both checks stop at the first problem and return nothing when
// they find none.
std::string millimetres(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

// The targets are listed in the order of Zone, so a back gets 4.3 at the centre and 3.8 at the
// edge. ribBand is not set here and keeps the struct's 6.0 for both kinds.
Graduation defaultGraduation(PlateKind kind) {
    Graduation g;
    g.kind = kind;
    if (kind == PlateKind::Back) {
        g.density = kMapleDensity;
        g.targets = {4.3, 2.5, 2.5, 2.3, 3.8};
    } else {
        g.density = kSpruceDensity;
        g.targets = {3.0, 2.7, 2.7, 2.4, 4.0};
    }
    return g;
}

const char* zoneName(Zone z) {
    switch (z) {
        case Zone::Centre:
            return "Centre";
        case Zone::Bouts:
            return "Bouts";
        case Zone::CBout:
            return "C-bout";
        case Zone::Fluting:
            return "Fluting";
        case Zone::Edge:
            return "Edge";
    }
    return "";
}

const char* zoneDescription(Zone z) {
    switch (z) {
        case Zone::Centre:
            return "the centre (soundpost and bass bar)";
        case Zone::Bouts:
            return "the flanks of the upper and lower bouts";
        case Zone::CBout:
            return "the centre of the C-bout";
        case Zone::Fluting:
            return "the fluting";
        case Zone::Edge:
            return "the edge";
    }
    return "";
}

const char* plateKindName(PlateKind kind) {
    return kind == PlateKind::Back ? "Back" : "Top";
}

std::optional<std::string> checkGraduationValues(const Graduation& g) {
    for (Zone z : kZones) {
        const double t = g.target(z);
        // The finite test is needed beside the sign test: neither NaN nor positive infinity is <=
        // 0, so both would pass without it.
        if (!std::isfinite(t) || t <= 0.0) {
            return "The thickness of " + std::string(zoneDescription(z)) +
                   " must be more than 0 mm";
        }
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The limits themselves are allowed.
    if (!(g.density >= kMinDensity && g.density <= kMaxDensity)) {
        return "The density must lie between 0.1 and 1.5 g/cm3";
    }
    if (!(g.ribBand >= kMinRibBand && g.ribBand <= kMaxRibBand)) {
        return "The rib band must lie between 0 and 30 mm";
    }
    return std::nullopt;
}

std::optional<std::string> checkGraduation(const Graduation& g,
                                           const std::array<double, kZones.size()>& heightAt) {
    if (auto why = checkGraduationValues(g)) {
        return why;
    }
    for (Zone z : kZones) {
        // heightAt must be filled in the order of Zone, like the targets.
        const double h = heightAt[static_cast<std::size_t>(z)];
        if (g.target(z) > h) {
            return "The thickness of " + std::string(zoneDescription(z)) + " (" +
                   millimetres(g.target(z)) + " mm) is more than the plate's height there (" +
                   millimetres(h) + " mm)";
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
