// Small designs for the long-arch tests, set straight into a document's fields.
#pragma once

#include <array>
#include <string>

#include "document/arching_document.h"
#include "support/worked_example_design.h"

namespace quorvel::test {

// The seven column texts of one table row: position, height, width, edge length, edge
// height, edge thickness, shape factor.
using RowTexts = std::array<std::string, kColumnCount>;

inline void setRow(ArchingDocument& doc, int slot, const RowTexts& texts) {
    for (int c = 0; c < kColumnCount; ++c) {
        doc.setRowText(slot, static_cast<Column>(c), texts[static_cast<std::size_t>(c)]);
    }
}

// The worked example with its extra arch at 150 mm in slot 2.
inline void loadWorkedExampleWithExtra(ArchingDocument& doc) {
    loadWorkedExample(doc);
    doc.insertExtraArch(150.0);
}

// A violin-like plate of any length, the stations at the same fractions of it.
inline void loadScaledPlate(ArchingDocument& doc, double length) {
    loadWorkedExample(doc);
    const std::array<double, 5> fractions = {0.174, 0.337, 0.5, 0.652, 0.815};
    for (int slot = 0; slot < 5; ++slot) {
        doc.setRowText(slot, Column::ArchPosition,
                       std::to_string(fractions[static_cast<std::size_t>(slot)] * length));
    }
    doc.setText(Field::PlateLength, std::to_string(length));
}

// A 755 mm cello back: its print sequence is longer than 1601 samples.
inline void loadCello(ArchingDocument& doc) {
    loadWorkedExample(doc);
    setRow(doc, 0, {"90", "28", "440", "14", "2.5", "5", "1"});
    setRow(doc, 1, {"250", "27", "360", "14", "2.5", "5", "1"});
    setRow(doc, 2, {"375", "24", "240", "12", "2", "5", "1"});
    setRow(doc, 3, {"500", "26", "330", "14", "2.5", "5", "1"});
    setRow(doc, 4, {"675", "25", "350", "14", "2.5", "5", "1"});
    doc.setText(Field::DesignTitle, "Cello");
    doc.setText(Field::PlateLength, "755");
    doc.setText(Field::LowerBoutShape, "1");
    doc.setText(Field::UpperBoutShape, "1");
}

}  // namespace quorvel::test
