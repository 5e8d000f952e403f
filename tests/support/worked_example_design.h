// The worked example (tests/fixtures/worked_example.arh) set straight into a document's fields,
// for tests and benchmarks that must not lean on the file reader.
#pragma once

#include <array>

#include "document/arching_document.h"

namespace quorvel::test {

// Lower bout to upper bout: position, height, width, edge length, rise, thickness, shape.
inline constexpr std::array<std::array<const char*, kColumnCount>, kStandardRowCount>
    kWorkedExampleRows = {{
        {"62", "16.5", "205", "8", "1.5", "4", "1"},
        {"120", "15", "170", "8", "1.5", "4", "1"},
        {"178", "13.5", "110", "7", "1.2", "4", "1.2"},
        {"232", "14.5", "155", "8", "1.5", "4", "1"},
        {"290", "14", "165", "8", "1.5", "4", "1"},
    }};

// A 356 mm violin plate titled "Sample", printer factor 1, both bout shapes 2, and the extra
// arch's stored values (150 mm) in its dialog, not in the table.
inline void loadWorkedExample(ArchingDocument& doc) {
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            doc.setRowText(slot, static_cast<Column>(c), kWorkedExampleRows[slot][c]);
        }
    }
    doc.setText(Field::DesignTitle, "Sample");
    doc.setText(Field::PlateLength, "356");
    doc.setText(Field::PrinterScaleFactor, "1");
    doc.setText(Field::LowerBoutShape, "2");
    doc.setText(Field::UpperBoutShape, "2");
    doc.setDraftName("Extra Arch");
    const std::array<const char*, kColumnCount> draft = {"150", "14", "140", "8", "1.5", "4", "1"};
    for (int c = 0; c < kColumnCount; ++c) {
        doc.setDraftText(static_cast<Column>(c), draft[c]);
    }
}

// The page as the routines draw it, without this machine's check bars.
inline void withoutCheckBars(ArchingDocument& doc) {
    MachineSettings machine = doc.machineSettings();
    machine.printCheckBars = false;
    doc.setMachineSettings(machine);
}

}  // namespace quorvel::test
