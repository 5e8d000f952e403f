// A cello plate (tests/fixtures/cello.arh) set straight into a document's fields: 755 mm long,
// lower bout 400 mm, upper bout 340, C-bout 240 across, far wider than a letter page.
#pragma once

#include <array>

#include "document/arching_document.h"

namespace quorvel::test {

// Lower bout to upper bout: position, height, width, edge length, rise, thickness, shape.
inline constexpr std::array<std::array<const char*, kColumnCount>, kStandardRowCount> kCelloRows = {
    {
        {"130", "26", "400", "12", "2.5", "5", "1"},
        {"255", "24", "330", "12", "2.5", "5", "1"},
        {"378", "22", "240", "10", "2", "5", "1.2"},
        {"490", "23", "300", "12", "2.5", "5", "1"},
        {"615", "23", "340", "12", "2.5", "5", "1"},
    }};

inline void loadCelloPlate(ArchingDocument& doc) {
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            doc.setRowText(slot, static_cast<Column>(c), kCelloRows[slot][c]);
        }
    }
    doc.setText(Field::DesignTitle, "Cello");
    doc.setText(Field::PlateLength, "755");
    doc.setText(Field::PrinterScaleFactor, "1");
    doc.setText(Field::LowerBoutShape, "2");
    doc.setText(Field::UpperBoutShape, "2");
}

}  // namespace quorvel::test
