// The measured-arches dialog: loading, typing and fitting points, and the design changing only
// on Apply.
#include "windows/measured_arches_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "document/arching_document.h"
#include "document/parse_number.h"
#include "support/file_test_support.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

class MeasuredArchesDialogTest : public ::testing::Test {
  protected:
    // The application has to exist before the dialog, since Qt widgets cannot be made without one,
    // and the design is loaded first so that the dialog opens on it.
    MeasuredArchesDialogTest() {
        test::guiApp();
        test::loadWorkedExample(doc);
        dialog = std::make_unique<MeasuredArchesDialog>(doc, dialogs, [this] { ++helpShown; });
    }

    // A lower bout measured from the design with its shape factor changed to 1.3.
    std::string lowerBoutFile() {
        // A copy, so the document keeps its own shape factor of 1 and the fit has a difference to
        // find.
        CrossArchRow row = doc.row(0);
        row.text(Column::ShapeFactor) = "1.3";
        const StationArch truth = StationArch::fromRow(row);
        std::string text = "station;y_mm;height_mm\n";
        // From -110 to 110 in steps of 5 gives 220 / 5 + 1 = 45 points; row index 3 is y = -95.
        for (double y = -110; y <= 110; y += 5) {
            text += "LB;" + std::to_string(y) + ";" + std::to_string(truth.heightAt(y)) + "\n";
        }
        const auto path = (folder.path() / "lb.csv").string();
        test::writeBytes(path, text);
        return path;
    }

    QTableWidget* table(const char* name) { return dialog->findChild<QTableWidget*>(name); }

    test::TempFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    // Declared after doc and dialogs, which it is built on, so it is destroyed before them.
    std::unique_ptr<MeasuredArchesDialog> dialog;
    int helpShown = 0;
};

TEST_F(MeasuredArchesDialogTest, LoadShowsThePointsAndRemembersTheFile) {
    const std::string path = lowerBoutFile();
    dialogs.fileAnswers.push_back(path);
    dialog->loadFile();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(table("measuredPoints")->rowCount(), 45);
    EXPECT_EQ(table("measuredPoints")->item(0, 0)->text(), "LB");
    EXPECT_EQ(doc.measuredArches().points.size(), 45u);
    EXPECT_EQ(doc.machineSettings().measuredArchesFile, path);
    EXPECT_EQ(dialog->findChild<QLabel*>("measuredFile")->text().toStdString(), path);
}

TEST_F(MeasuredArchesDialogTest, HelpButtonOpensTheHelpText) {
    dialog->findChild<QPushButton*>("measuredHelp")->click();
    EXPECT_EQ(helpShown, 1);
}

TEST_F(MeasuredArchesDialogTest, ARefusedFileIsNamedAndChangesNothing) {
    const auto path = (folder.path() / "bad.csv").string();
    test::writeBytes(path, "station,y_mm,height_mm\nLB,0,16\nLB,zero,3\n");
    dialogs.fileAnswers.push_back(path);
    dialog->loadFile();
    EXPECT_EQ(dialogs.messageTexts(),
              std::vector<std::string>{
                  "Line 3 of the measured arches: \"zero\" is not a number in millimetres"});
    EXPECT_TRUE(doc.measuredArches().points.empty());
    EXPECT_EQ(table("measuredPoints")->rowCount(), 0);
}

TEST_F(MeasuredArchesDialogTest, TypedPointsCountOnlyWhenTheyRead) {
    dialogs.fileAnswers.push_back(lowerBoutFile());
    dialog->loadFile();
    QTableWidget* points = table("measuredPoints");
    // Index 3 is the fourth row, which the message counts from one as Row 4; column 2 is the
    // height.
    points->item(3, 2)->setText("high");
    EXPECT_EQ(dialog->findChild<QLabel*>("measuredStatus")->text(),
              "Row 4, column Height (mm): \"high\" is not a number in millimetres");
    EXPECT_NE(doc.measuredArches().points[3].height, 0.0);  // the last good points stay

    points->item(3, 2)->setText("7.25");
    EXPECT_TRUE(dialog->findChild<QLabel*>("measuredStatus")->text().isEmpty());
    EXPECT_EQ(doc.measuredArches().points[3].height, 7.25);

    points->item(3, 0)->setText("XB");
    EXPECT_EQ(dialog->findChild<QLabel*>("measuredStatus")->text(),
              "Station XB (row 4) is not in the design");
    EXPECT_EQ(doc.measuredArches().points[3].station, "LB");
}

// Fit ran on the last good points while the table showed a row that did not read (an added
// point at height 0 among them), and a decimal comma read as a fourth CSV field.
TEST_F(MeasuredArchesDialogTest, FitAndApplyWaitUntilTheTableReads) {
    dialogs.fileAnswers.push_back(lowerBoutFile());
    dialog->loadFile();
    dialog->fit();
    ASSERT_EQ(table("fitResults")->rowCount(), 1);
    QTableWidget* points = table("measuredPoints");
    const auto* fitButton = dialog->findChild<QPushButton*>("fitArches");

    dialog->addPoint();
    ASSERT_EQ(points->rowCount(), 46);
    EXPECT_EQ(points->item(45, 0)->text(), "LB");
    EXPECT_EQ(doc.measuredArches().points.size(), 45u);  // no point before its values
    EXPECT_FALSE(fitButton->isEnabled());
    EXPECT_FALSE(table("fitResults")->findChild<QPushButton*>("applyLB")->isEnabled());

    points->item(45, 1)->setText("abc");
    // A decimal comma reads in the table, 12,5 as 12.5, so the message is about the y cell alone.
    points->item(45, 2)->setText("12,5");
    EXPECT_EQ(dialog->findChild<QLabel*>("measuredStatus")->text(),
              "Row 46, column y (mm): \"abc\" is not a number in millimetres");
    // Called directly, both get past the disabled buttons and must refuse on their own, which
    // makes one message each.
    dialog->fit();
    dialog->apply(0);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The table of measured points does not read yet.\nRow 46, column y (mm): \"abc\" "
              "is not a number in millimetres");
    EXPECT_EQ(doc.row(0).text(Column::ShapeFactor), "1");

    // With y put right the whole row reads, so the point arrives with the height typed earlier.
    points->item(45, 1)->setText("3");
    EXPECT_TRUE(fitButton->isEnabled());
    ASSERT_EQ(doc.measuredArches().points.size(), 46u);
    EXPECT_EQ(doc.measuredArches().points[45].height, 12.5);
}

TEST_F(MeasuredArchesDialogTest, FitShowsTheValuesAndOnlyApplyChangesTheDesign) {
    dialogs.fileAnswers.push_back(lowerBoutFile());
    dialog->loadFile();
    dialog->fit();
    QTableWidget* fits = table("fitResults");
    ASSERT_EQ(fits->rowCount(), 1);
    EXPECT_EQ(fits->item(0, 0)->text(), "LB");
    // Only the start is compared, which leaves the fitted value's digits after 1.3 open.
    EXPECT_TRUE(fits->item(0, 1)->text().startsWith("1.000 \u2192 1.3"))
        << fits->item(0, 1)->text().toStdString();
    EXPECT_EQ(doc.row(0).text(Column::ShapeFactor), "1");

    auto* apply = fits->findChild<QPushButton*>("applyLB");
    ASSERT_NE(apply, nullptr);
    apply->click();
    EXPECT_NEAR(parseNumber(doc.row(0).text(Column::ShapeFactor)), 1.3, 0.01);
    EXPECT_EQ(doc.row(0).text(Column::ArchHeight), "16.5");  // the size was not fitted
}

}  // namespace
}  // namespace quorvel
