// The show command's listing of a design.
#include "document/design_listing.h"

#include <gtest/gtest.h>

#include "document/arching_file.h"
#include "document/open_arching_file.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

// Opens a fixture design into a fresh document and hands it to listDesign, so each listing depends
// on the fixture alone. One test compares the complete text for a design whose extra arch is
// outside the table; the other looks only at where an extra arch inside the table appears.
std::string listingOf(const char* fixtureName) {
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    openArchingFile(doc, test::fixture(fixtureName), dialogs);
    return listDesign(doc);
}

TEST(DesignListing, WorkedExampleTopRowFirst) {
    // The comparison is exact, so padding counts. A column is as wide as its widest cell plus two
    // blanks: "Lower Corner" has 12 characters, so Id starts after 14. The last column has no
    // padding, and the two label blocks are aligned separately, at 23 and 18 characters.
    EXPECT_EQ(listingOf("worked_example.arh"),
              "Row           Id      Arch Pos  Arch Height  Arch Width  Edge Length  Edge Height  "
              "Edge Thickness  Shape factor\n"
              "Upper bout    UB      290       14           165         8            1.5          "
              "4               1\n"
              "Upper Corner  UC      232       14.5         155         8            1.5          "
              "4               1\n"
              "C-bout        C-Bout  178       13.5         110         7            1.2          "
              "4               1.2\n"
              "Lower Corner  LC      120       15           170         8            1.5          "
              "4               1\n"
              "Lower bout    LB      62        16.5         205         8            1.5          "
              "4               1\n"
              "\n"
              "Title:                 Sample\n"
              "Total Plate Length:    356\n"
              "Printer Scale factor:  1\n"
              "LB Shape factor:       2\n"
              "UB Shape factor:       2\n"
              "Slope at Ubout:        .5\n"
              "Slope at Ucor:         .5\n"
              "Slope at Cbout:        .5\n"
              "Slope at Lcor:         .5\n"
              "Slope at Lbout:        .5\n"
              "\n"
              "Extra arch:       not in the table\n"
              "Extra Arch Name:  Extra Arch\n"
              "Arch Position:    150\n"
              "Arch Height:      14\n"
              "Arch Width:       140\n"
              "Edge Length:      8\n"
              "Edge Rise:        1.5\n"
              "Edge Thickness:   4\n"
              "Shape factor:     1\n");
}

TEST(DesignListing, ExtraRowShowsInItsSlotAndItsSlotIsNamed) {
    const std::string listing = listingOf("worked_example_extra.arh");
    // The first blank line ends the table. The cut also drops the newline of the last row, so a
    // heading and six rows hold six newlines, not seven.
    const std::string rows = listing.substr(0, listing.find("\n\n"));
    // Six rows under the heading, the extra one between the C-bout and the lower corner.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 6);
    const auto cBout = rows.find("C-bout ");
    // Matching name, id and position together ties the hit to the table row. If it is absent, find
    // gives npos, the largest value, and the comparison with the lower corner fails.
    const auto extra = rows.find("Extra Arch    ExArch  150");
    const auto lowerCorner = rows.find("Lower Corner");
    EXPECT_LT(cBout, extra);
    EXPECT_LT(extra, lowerCorner);
    EXPECT_NE(listing.find("Extra arch:       in the table, slot 2\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
