// The document's extra-row operations, clearing and change notification.
#include "document/arching_document.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The worked example's stations: 62, 120, 178, 232, 290 on a plate of 356.
ArchingDocument workedExample() {
    // Slots run from the lower bout up. The heights "10" to "14" differ from row to row, so a row
    // moved to the wrong slot shows in its values. The draft's "14.5mm" carries a unit, so that a
    // copy passed through a number on its way to the table would be noticed.
    ArchingDocument doc;
    const char* positions[] = {"62", "120", "178", "232", "290"};
    for (int slot = 0; slot < 5; ++slot) {
        doc.setRowText(slot, Column::ArchPosition, positions[slot]);
        doc.setRowText(slot, Column::ArchHeight, std::to_string(10 + slot));
    }
    doc.setText(Field::PlateLength, "356");
    doc.setDraftText(Column::ArchPosition, "150");
    doc.setDraftText(Column::ArchHeight, "14.5mm");
    doc.setDraftText(Column::ShapeFactor, "1.3");
    return doc;
}

// Gathers the ids in table order, so that one comparison checks which rows exist and where they
// stand.
std::vector<std::string> ids(const ArchingDocument& doc) {
    std::vector<std::string> out;
    for (const auto& row : doc.table()) {
        out.push_back(row.rowId);
    }
    return out;
}

// The expected slot is the number of standard stations at or below the position: 150 has 62 and
// 120 below it, giving 2. 120 counts the lower corner at that same place, also giving 2, and 290
// counts all five.
TEST(ExtraArch, SlotFollowsThePosition) {
    const std::pair<double, int> cases[] = {
        {150, 2},  // between the lower corner and the C-bout
        {300, 5},  // above the upper bout, below the plate's end
        {30, 0},   // below the lower bout
        {120, 2},  // the lower corner at the same position stays below it
        {290, 5},  // at the upper bout: no station beyond it, so the top
        {356, 5},  // at the plate's end
        {400, 5},  // past the plate's end
    };
    for (const auto& [position, slot] : cases) {
        // An insertion moves rows and marks the extra arch present, so a position needs a fresh
        // document to be judged on its own.
        ArchingDocument doc = workedExample();
        doc.insertExtraArch(position);
        EXPECT_EQ(doc.extraArchIndex(), slot) << position;
        EXPECT_EQ(doc.rowCount(), 6);
    }
}

TEST(ExtraArch, InsertMovesTheStationsUpAndRemoveRestoresThem) {
    ArchingDocument doc = workedExample();
    // Held by value: it must still show the five rows as they stood once the insertion has shifted
    // the document's own table.
    const CrossArchTable before = doc.table();
    doc.insertExtraArch(150);

    EXPECT_EQ(ids(doc), (std::vector<std::string>{"LB", "LC", "ExArch", "C-Bout", "UC", "UB"}));
    EXPECT_EQ(doc.row(2).rowName, "Extra Arch");
    EXPECT_EQ(doc.row(3).rowName, "C-bout");
    EXPECT_EQ(doc.row(5).rowName, "Upper bout");
    // Values travel with the name and id: the upper bout's 290 has gone from slot 4 to slot 5.
    EXPECT_EQ(doc.row(5).text(Column::ArchPosition), "290");
    EXPECT_EQ(doc.row(2).text(Column::ArchHeight), "14.5mm");  // copied as typed
    EXPECT_EQ(doc.row(2).text(Column::ShapeFactor), "1.3");
    EXPECT_TRUE(doc.extraArchPresent());
    EXPECT_TRUE(doc.extraRowShown());
    EXPECT_FALSE(doc.insertButtonEnabled());
    EXPECT_TRUE(doc.removeButtonEnabled());

    doc.removeExtraArch();
    // Values, names and ids are compared separately, since a removal that moved the texts down but
    // left the labels behind would pass a check of the values alone.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(doc.row(slot).values, before[slot].values) << slot;
        EXPECT_EQ(doc.row(slot).rowName, before[slot].rowName) << slot;
        EXPECT_EQ(doc.row(slot).rowId, before[slot].rowId) << slot;
    }
    EXPECT_FALSE(doc.extraArchPresent());
    EXPECT_FALSE(doc.extraRowShown());
    EXPECT_EQ(doc.rowCount(), 5);
    EXPECT_TRUE(doc.insertButtonEnabled());
    EXPECT_FALSE(doc.removeButtonEnabled());
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "150");  // the draft keeps its values
}

TEST(ExtraArch, TopSlotKeepsTheStandardStations) {
    ArchingDocument doc = workedExample();
    const CrossArchTable before = doc.table();
    doc.insertExtraArch(300);
    // With the new row in the last slot there is no station above it to shift, so slots 0 to 4
    // must match the copy.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(doc.row(slot).values, before[slot].values);
        EXPECT_EQ(doc.row(slot).rowId, before[slot].rowId);
    }
    EXPECT_EQ(doc.row(5).rowId, "ExArch");
}

TEST(ExtraArch, MirrorCopiesTheExtraRowsMeasuredColumnsOnly) {
    ArchingDocument doc = workedExample();
    doc.mirrorExtraRow(Column::ArchPosition);  // no extra row: nothing happens
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "150");

    doc.insertExtraArch(150);
    doc.setRowText(2, Column::ArchPosition, "151");
    // The shape factor is not among the measured columns, so this "9" must stay in the table while
    // the draft keeps "1.3".
    doc.setRowText(2, Column::ShapeFactor, "9");
    doc.mirrorExtraRow(Column::ArchPosition);
    doc.mirrorExtraRow(Column::ShapeFactor);
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "151");
    EXPECT_EQ(doc.extraDraft().text(Column::ShapeFactor), "1.3");
}

TEST(ClearDocument, BlanksValuesAndKeepsTheRowStructure) {
    ArchingDocument doc = workedExample();
    doc.insertExtraArch(150);
    // Set beforehand to prove that clearing leaves the slopes alone.
    doc.setText(Field::SlopeCBout, ".7");
    doc.clearDocument();
    // The loop runs over the extra row's slot as well: its measured texts go blank, yet the row
    // stays in place. Shape factors return to "1", not to an empty text.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int c = 0; c < kMeasuredColumnCount; ++c) {
            EXPECT_EQ(doc.row(slot).values[c], "");
        }
        EXPECT_EQ(doc.row(slot).text(Column::ShapeFactor), "1");
    }
    EXPECT_EQ(doc.text(Field::DesignTitle), "No Data Present");
    EXPECT_EQ(doc.text(Field::PlateLength), "");
    EXPECT_EQ(doc.text(Field::PrinterScaleFactor), "1");
    EXPECT_EQ(doc.text(Field::LowerBoutShape), "1");
    EXPECT_EQ(doc.text(Field::UpperBoutShape), "1");
    EXPECT_EQ(doc.text(Field::SlopeCBout), ".7");
    EXPECT_TRUE(doc.extraArchPresent());
    EXPECT_TRUE(doc.extraRowShown());
    EXPECT_EQ(doc.row(2).rowId, "ExArch");
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "150");
}

TEST(DocumentChanges, SettersReportChangesOnce) {
    ArchingDocument doc;
    int notified = 0;
    const int id = doc.addListener([&](const DocumentChange&) { ++notified; });
    EXPECT_TRUE(doc.setText(Field::PlateLength, "356"));
    // Storing the text already held returns false and notifies nobody, which is why three setter
    // calls leave the counter at 2.
    EXPECT_FALSE(doc.setText(Field::PlateLength, "356"));
    EXPECT_TRUE(doc.setRowText(3, Column::EdgeLength, "8"));
    EXPECT_EQ(notified, 2);
    doc.removeListener(id);
    doc.setText(Field::PlateLength, "357");
    EXPECT_EQ(notified, 2);
    {
        // The listener's registration lasts as long as this object, so the closing brace ends it
        // without a removeListener call.
        const DocumentListener window(doc, [&](const DocumentChange&) { ++notified; });
        doc.setText(Field::PlateLength, "358");
    }
    doc.setText(Field::PlateLength, "359");  // the window is gone: nobody is told
    EXPECT_EQ(notified, 3);
}

}  // namespace
}  // namespace quorvel
