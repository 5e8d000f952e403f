// The default-options dialog: the line-width list and the directory field against the document.
#include "windows/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "document/arching_document.h"
#include "document/program_files.h"
#include "scale/printer_correction.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

struct ApplicationGuard {
    ApplicationGuard() { test::guiApp(); }
};

class OptionsDialogTest : public ::testing::Test {
  protected:
    OptionsDialogTest() { dialog.show(); }

    QListWidget* list() { return dialog.findChild<QListWidget*>("List1"); }
    QLineEdit* dirField() { return dialog.findChild<QLineEdit*>("Text1"); }
    QString selectedItem() {
        const auto selected = list()->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString("<none>");
    }

    QLineEdit* lineEdit(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    // Types the text into the field and leaves it, as a user would.
    void enter(const char* name, const QString& text) {
        lineEdit(name)->setText(text);
        emit lineEdit(name)->editingFinished();
    }

    ApplicationGuard app;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    OptionsDialog dialog{doc, dialogs};
};

TEST_F(OptionsDialogTest, ChoosingAnItemSetsTheLineWidthItShows) {
    EXPECT_EQ(selectedItem(), "6");  // the run's start value
    for (const char* item : {"14", "1", "9"}) {
        list()->setCurrentItem(list()->findItems(item, Qt::MatchExactly).front());
        EXPECT_EQ(doc.printerLineWidth(), QString(item).toInt()) << item;
    }
}

TEST_F(OptionsDialogTest, TheProgramsSelectionRunsTheSameBehaviour) {
    doc.setPrinterLineWidth(14);
    EXPECT_EQ(selectedItem(), "14");  // a document change shows in the list

    dialog.selectLineWidthIndex(5);
    EXPECT_EQ(doc.printerLineWidth(), 6);
    EXPECT_EQ(selectedItem(), "6");

    dialog.selectLineWidthIndex(14);  // no such item: nothing changes
    dialog.selectLineWidthIndex(-1);
    EXPECT_EQ(doc.printerLineWidth(), 6);
    EXPECT_EQ(selectedItem(), "6");

    doc.setPrinterLineWidth(20);  // a width the list does not offer selects nothing
    EXPECT_EQ(selectedItem(), "<none>");
    EXPECT_EQ(doc.printerLineWidth(), 20);
}

TEST_F(OptionsDialogTest, DirectoryFieldIsBoundBothWays) {
    int changes = 0;
    doc.addListener([&](const DocumentChange& change) {
        changes += change.kind == DocumentChange::Kind::Field;
    });
    dirField()->setText("/no/such/folder");
    EXPECT_EQ(doc.text(Field::ArchingFilesDir), "/no/such/folder");
    doc.setText(Field::ArchingFilesDir, "/home/maker/Bögen");
    EXPECT_EQ(dirField()->text(), QString::fromUtf8("/home/maker/Bögen"));
    EXPECT_EQ(changes, 2);  // showing the document's text writes nothing back

    dialog.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(doc.text(Field::ArchingFilesDir), "/home/maker/Bögen");
    EXPECT_EQ(doc.printerLineWidth(), 6);
}

// The designed arrangement: the line widths under their caption, the folder field under its
// caption inside the frame below them, the printer's frame below that and Close at the foot;
// nothing over anything else and nothing outside the dialog.
TEST_F(OptionsDialogTest, EachControlStandsUnderItsCaptionAndCloseAtTheFoot) {
    const auto place = [this](const char* name) {
        auto* widget = dialog.findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget != nullptr ? widget->geometry() : QRect();
    };
    const auto below = [](const QRect& lower, const QRect& upper) {
        return lower.top() >= upper.y() + upper.height() - 1 && lower.center().x() > upper.left() &&
               lower.center().x() < upper.x() + upper.width();
    };
    const QRect caption = place("Label1");
    const QRect widths = place("List1");
    const QRect frame = place("Frame1");
    const QRect printerFrame = place("Frame2");
    const QRect close = place("Command1");
    EXPECT_TRUE(below(widths, caption));
    EXPECT_GE(frame.top(), widths.y() + widths.height());
    EXPECT_GE(printerFrame.top(), frame.y() + frame.height());
    EXPECT_GE(close.top(), printerFrame.y() + printerFrame.height());
    EXPECT_GT(close.center().x(), frame.center().x());  // to the right, under the frames
    EXPECT_LT(close.x() + close.width(), frame.x() + frame.width());
    const QRect inFrame = QRect(QPoint(), frame.size());
    const QRect dirCaption = place("Label3");
    EXPECT_TRUE(below(dirField()->geometry(), dirCaption));
    EXPECT_TRUE(inFrame.contains(dirField()->geometry()) && inFrame.contains(dirCaption));
    EXPECT_GT(dirField()->width(), frame.width() * 8 / 10);  // a whole path shows
    for (const QRect& r : {caption, widths, frame, printerFrame, close}) {
        EXPECT_TRUE(dialog.rect().contains(r));
    }
    EXPECT_EQ(dirField()->parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(dialog.size(), QSize(341, 421));
    EXPECT_EQ(dialog.windowTitle(), "Default options");
    EXPECT_EQ(list()->count(), 14);
    EXPECT_TRUE(dirField()->font().bold());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("Command1")->font().bold());
}

TEST_F(OptionsDialogTest, PrinterSettingsShowTheMachinesAndWriteItBack) {
    auto* bars = dialog.findChild<QCheckBox*>("Check1");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->text(), "Print check bars");
    EXPECT_TRUE(bars->isChecked());  // on by default
    EXPECT_EQ(lineEdit("Text2")->text(), "1.000000");
    EXPECT_EQ(lineEdit("Text3")->text(), "1.000000");
    bars->click();
    EXPECT_FALSE(doc.machineSettings().printCheckBars);
    enter("Text2", "1.0042");
    EXPECT_DOUBLE_EQ(doc.machineSettings().printerCorrectionX, 1.0042);
    EXPECT_EQ(lineEdit("Text2")->text(), "1.004200");
    MachineSettings machine = doc.machineSettings();
    machine.printerCorrectionY = 0.99;
    machine.printCheckBars = true;
    doc.setMachineSettings(machine);
    EXPECT_EQ(lineEdit("Text3")->text(), "0.990000");
    EXPECT_TRUE(bars->isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OptionsDialogTest, FactorOutsideTheRangeIsRefusedWithAMessage) {
    for (const char* typed : {"1.2", "0.5", "abc", ""}) {
        enter("Text3", typed);
        EXPECT_EQ(doc.machineSettings().printerCorrectionY, 1.0) << typed;
        EXPECT_EQ(lineEdit("Text3")->text(), "1.000000") << typed;
    }
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>(4, kCorrectionRangeMessage));
}

// The calculator, and the factors kept in quorvel.ini from one run to the next.
TEST_F(OptionsDialogTest, MeasuredBarsSetBothFactorsKeptFromExitToStart) {
    lineEdit("Text4")->setText("100.5");
    lineEdit("Text5")->setText("99.6");
    dialog.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(lineEdit("Text2")->text(), "0.995025");
    EXPECT_EQ(lineEdit("Text3")->text(), "1.004016");
    EXPECT_DOUBLE_EQ(doc.machineSettings().printerCorrectionX, 0.995025);
    EXPECT_DOUBLE_EQ(doc.machineSettings().printerCorrectionY, 1.004016);
    // Used once, the measures are cleared: a second press changes nothing.
    EXPECT_TRUE(lineEdit("Text4")->text().isEmpty());
    dialog.findChild<QPushButton*>("Command2")->click();
    EXPECT_DOUBLE_EQ(doc.machineSettings().printerCorrectionX, 0.995025);

    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "quorvel-options-correction";
    std::filesystem::create_directories(home);
    ASSERT_TRUE(writeExitFiles(doc, home.string(), dialogs));
    ArchingDocument next;
    loadProgramFolder(next, home.string(), dialogs);
    EXPECT_DOUBLE_EQ(next.machineSettings().printerCorrectionX, 0.995025);
    EXPECT_DOUBLE_EQ(next.machineSettings().printerCorrectionY, 1.004016);
    std::filesystem::remove_all(home);

    // A second print measured with these factors in use refines them.
    lineEdit("Text4")->setText("100.2");
    dialog.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(lineEdit("Text2")->text(), "0.993039");
    EXPECT_EQ(lineEdit("Text3")->text(), "1.004016");  // no Y measure: Y stays

    lineEdit("Text4")->setText("80");
    dialog.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(lineEdit("Text2")->text(), "0.993039");
    EXPECT_EQ(dialogs.messageTexts().back(), kCorrectionRangeMessage);
}

}  // namespace
}  // namespace quorvel
