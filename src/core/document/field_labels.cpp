// Captions of the table's columns, the single fields and the extra arch's fields.
#include "document/field_labels.h"

#include <array>

namespace quorvel {

// Turns a column or a field into fixed text by using its enum value as an index into a constant
// array. The order of each array must therefore follow the order of its enum: column value 3 gives
// "Edge Length" here and in the draft captions alike. The index is not checked, so callers must
// pass real enumerators, not a count or a cast from outside the range. The returned pointers refer
// to string literals, which last as long as the program and are never freed.
const char* columnHeading(Column column) noexcept {
    static constexpr std::array<const char*, kColumnCount> kHeadings = {
        "Arch Pos",    "Arch Height",    "Arch Width",  "Edge Length",
        "Edge Height", "Edge Thickness", "Shape factor"};
    return kHeadings[static_cast<int>(column)];
}

// The slopes stand here from the lower bout to the upper one, in enum order. A listing that wants
// another order must choose its own sequence of fields, as the design listing does, and leave this
// array alone.
const char* fieldLabel(Field field) noexcept {
    static constexpr std::array<const char*, kFieldCount> kLabels = {
        "Title",           "Total Plate Length", "Printer Scale factor", "Y scale factor",
        "LB Shape factor", "UB Shape factor",    "Slope at Lbout",       "Slope at Lcor",
        "Slope at Cbout",  "Slope at Ucor",      "Slope at Ubout",       "Arching Files Dir"};
    return kLabels[static_cast<int>(field)];
}

const char* columnMeaning(Column column) noexcept {
    static constexpr std::array<const char*, kColumnCount> kMeanings = {
        "Distance of the cross section from the lower end of the plate, mm",
        "Overall height of the cross arch, mm",
        "Width of the arched part, mm",
        "Length of the edge zone on each side, mm",
        "Rise of the edge zone, mm",
        "Plate thickness at the edge, mm",
        "Shape factor of the cross-arch curve (1 for a cycloid)"};
    return kMeanings[static_cast<int>(column)];
}

// The empty strings at both ends hold the places of the title and the folder. Removing the first
// would shift every later meaning to the wrong field, and a missing last entry would become a null
// pointer.
const char* fieldMeaning(Field field) noexcept {
    static constexpr std::array<const char*, kFieldCount> kMeanings = {
        "",
        "Length of the plate along the long arch, mm",
        "Scale of the arch curves on paper (1 for full size)",
        "Height of the long-arch drawing against its length on screen (1 for true)",
        "Shape factor of the long arch's lower end section",
        "Shape factor of the long arch's upper end section",
        "Slope of the long arch at the lower-bout station",
        "Slope of the long arch at the lower-corner station",
        "Slope of the long arch at the C-bout station",
        "Slope of the long arch at the upper-corner station",
        "Slope of the long arch at the upper-bout station",
        ""};
    return kMeanings[static_cast<int>(field)];
}

// These differ from the table headings at index 0, "Arch Position" for "Arch Pos", and at index 4,
// "Edge Rise" for "Edge Height", so the two arrays cannot be merged.
const char* draftLabel(Column column) noexcept {
    static constexpr std::array<const char*, kColumnCount> kLabels = {
        "Arch Position", "Arch Height",    "Arch Width",  "Edge Length",
        "Edge Rise",     "Edge Thickness", "Shape factor"};
    return kLabels[static_cast<int>(column)];
}

}  // namespace quorvel
