// The printed label texts of a cross-arch row, shared by the page and the cut templates.
#include "crossarch/cross_arch_labels.h"

#include "crossarch/cross_arch_profile.h"
#include "document/number_format.h"

namespace quorvel {

std::vector<std::string> crossArchLabelLines(const ArchingDocument& doc, const CrossArchRow& row,
                                             CrossArchMode mode) {
    const CrossArchProfile a(row);
    // Gives parsed values the document's decimal separator; the texts that full mode shows as
    // typed bypass it.
    const auto number = [&doc](float value) {
        return formatGeneral(value, doc.decimalSeparator());
    };
    const bool full = mode == CrossArchMode::Full;
    return {row.rowName,
            "Width = " + number(a.width()) + " (mm)",
            "Height = " + number(a.archRise()) + " (mm)",
            "Edge = " + (full ? row.text(Column::EdgeLength) : number(a.edgeLength())) + " (mm)",
            "Rise = " + (full ? row.text(Column::EdgeHeight) : number(a.edgeHeight())) + " (mm)",
            "Shape Factor = " + (full ? row.text(Column::ShapeFactor) : number(a.shapeFactor()))};
}

}  // namespace quorvel
