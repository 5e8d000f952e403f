// The map's limits, checked on the design's own values where one names the fault.
#include "plate/plate_limits.h"

#include <cmath>
#include <cstdio>

#include "document/field_labels.h"
#include "document/parse_number.h"
#include "export/cut_card.h"
#include "export/cut_templates.h"
#include "plate/plate_surface.h"

namespace quorvel {
namespace {

// Six significant digits without trailing zeros: 1200 stays "1200", while 2500000 becomes
// "2.5e+06".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// A station without a name is shown by its id, so the message still points at a row.
std::string stationName(const CrossArchRow& row) {
    return row.rowName.empty() ? row.rowId : row.rowName;
}

std::optional<std::string> beyond(const std::string& what, double value, double limit,
                                  const std::string& limitText) {
    // The sign is ignored and the limit itself is allowed. A NaN compares false and so is refused.
    if (std::fabs(value) <= limit) {
        return std::nullopt;
    }
    return "The plate map takes " + limitText + ": " + what + " is " + number(value);
}

std::optional<std::string> rowRefusal(const ArchingDocument& doc, int slot) {
    const CrossArchRow& row = doc.row(slot);
    const std::string of = " of " + stationName(row);
    const auto value = [&row](Column c) { return parseNumber(row.text(c)); };
    if (auto why = beyond("the Arch Width" + of, value(Column::ArchWidth), kMaxMapPlateSize,
                          "plates up to " + number(kMaxMapPlateSize) + " mm")) {
        return why;
    }
    const std::string heights = "arches up to " + number(kMaxMapHeight) + " mm high";
    // The three columns share one limit and one wording; the first beyond it is the one named.
    for (const Column c : {Column::ArchHeight, Column::EdgeHeight, Column::EdgeThickness}) {
        if (auto why = beyond(std::string("the ") + columnHeading(c) + of, value(c), kMaxMapHeight,
                              heights)) {
            return why;
        }
    }
    return std::nullopt;
}

}  // namespace

// Gives the first fault found, or nothing when the design may be mapped: first the card limits,
// then the plate length, then the stations in slot order.
std::optional<std::string> mapDesignRefusal(const ArchingDocument& doc) {
    if (!crossArchesFitCards(doc) || !longArchFitsACard(doc)) {
        return std::string(kTooLargeMessage);
    }
    if (auto why = beyond(std::string("the ") + fieldLabel(Field::PlateLength),
                          parseNumber(doc.text(Field::PlateLength)), kMaxMapPlateSize,
                          "plates up to " + number(kMaxMapPlateSize) + " mm")) {
        return why;
    }
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        if (auto why = rowRefusal(doc, slot)) {
            return why;
        }
    }
    return std::nullopt;
}

std::optional<std::string> mapSurfaceRefusal(const PlateSurface& plate) {
    double far = 0.0;
    for (const double z : plate.longArchHeights()) {
        // Tested before the comparison below, where a NaN would compare false and slip through
        // unnoticed.
        if (!std::isfinite(z)) {
            return std::string(kNotComputableMessage);
        }
        // Keeps the height farthest from zero with its sign for the message: 12, -40 and 30 leave
        // -40.
        far = std::fabs(z) > std::fabs(far) ? z : far;
    }
    if (std::fabs(far) > kMaxMapHeight) {
        return "The plate map takes arches up to " + number(kMaxMapHeight) +
               " mm high: the long arch reaches " + number(far) +
               " mm between its stations; check the slope factors";
    }
    return std::nullopt;
}

std::optional<std::string> heightGridRefusal(const PlateSurface& plate, double step) {
    const double along = (plate.xMax() - plate.xMin()) / step + 1.0;
    const double across = 2.0 * plate.outline().widest() / step + 3.0;
    // A rim 350 long, widest() of 100 and a step of 5 give 71 * 43 = 3053 points. Counting in
    // doubles means a tiny step cannot overflow an integer before the limit is compared.
    const double points = along * across;
    if (points <= kMaxGridPoints) {
        return std::nullopt;
    }
    return "A height grid of " + number(step) + " mm takes " + number(points) +
           " points on this plate, more than " + number(kMaxGridPoints) + "; choose a coarser grid";
}

}  // namespace quorvel
