// Captions of the table's columns, the single fields and the extra arch's fields.
#include "document/field_labels.h"

#include <array>

namespace quorvel {

const char* columnHeading(Column column) noexcept {
    static constexpr std::array<const char*, kColumnCount> kHeadings = {
        "Arch Pos",    "Arch Height",    "Arch Width",  "Edge Length",
        "Edge Height", "Edge Thickness", "Shape factor"};
    return kHeadings[static_cast<int>(column)];
}

const char* fieldLabel(Field field) noexcept {
    static constexpr std::array<const char*, kFieldCount> kLabels = {
        "Title",           "Total Plate Length", "Printer Scale factor", "Y scale factor",
        "LB Shape factor", "UB Shape factor",    "Slope at Lbout",       "Slope at Lcor",
        "Slope at Cbout",  "Slope at Ucor",      "Slope at Ubout",       "Arching Files Dir"};
    return kLabels[static_cast<int>(field)];
}

const char* draftLabel(Column column) noexcept {
    static constexpr std::array<const char*, kColumnCount> kLabels = {
        "Arch Position", "Arch Height",    "Arch Width",  "Edge Length",
        "Edge Rise",     "Edge Thickness", "Shape factor"};
    return kLabels[static_cast<int>(column)];
}

}  // namespace quorvel
