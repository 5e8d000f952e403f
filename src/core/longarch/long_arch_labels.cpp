// The printed header texts of the long arch, shared by the page and the cut template.
#include "longarch/long_arch_labels.h"

namespace quorvel {

LongArchHeader longArchHeader(const ArchingDocument& doc) {
    LongArchHeader header;
    header.title = doc.text(Field::DesignTitle) + " " +
                   "(Long Arch - LB Shape = " + doc.text(Field::LowerBoutShape) +
                   " UB Shape = " + doc.text(Field::UpperBoutShape) + ")";
    header.lines.push_back("Body length between Minima = " + doc.text(Field::PlateLength) +
                           " (mm)");
    for (int r = 0; r < doc.rowCount(); ++r) {
        header.lines.push_back(doc.row(r).rowName + " " + doc.row(r).text(Column::ArchHeight) +
                               "(mm)");
    }
    return header;
}

}  // namespace quorvel
