// The default-options dialog: the line-width list and the directory field against the document.
#include "windows/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "document/arching_document.h"
#include "support/gui_app.h"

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

    ApplicationGuard app;
    ArchingDocument doc;
    OptionsDialog dialog{doc};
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

TEST_F(OptionsDialogTest, ControlsStandAtTheDesignedPlaces) {
    struct Place {
        const char* name;
        int left, top, width, height;  // twips, inside Frame1 for Label3 and Text1
    };
    const Place places[] = {
        {"Label1", 1440, 0, 2170, 250},    {"List1", 2280, 240, 612, 924},
        {"Frame1", 120, 1560, 4930, 1810}, {"Label3", 1560, 360, 1930, 250},
        {"Text1", 240, 600, 4450, 300},    {"Command1", 3600, 3480, 732, 252},
    };
    for (const Place& p : places) {
        auto* widget = dialog.findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), QRect(qRound(p.left / 15.0), qRound(p.top / 15.0),
                                            qRound(p.width / 15.0), qRound(p.height / 15.0)))
            << p.name;
    }
    EXPECT_EQ(dirField()->parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(dialog.size(), QSize(341, 261));
    EXPECT_EQ(dialog.windowTitle(), "Default options");
    EXPECT_EQ(list()->count(), 14);
    EXPECT_TRUE(dirField()->font().bold());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("Command1")->font().bold());
}

}  // namespace
}  // namespace quorvel
