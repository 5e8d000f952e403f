// New from Preset and Scale Design in the window: the list and its preview, the preset loaded as
// the design, and the scaling shown value by value and applied only on OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "document/arching_file.h"
#include "document/program_files.h"
#include "gui/windows/gui_test_support.h"
#include "presets/preset_catalogue.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"
#include "widgets/picture_box.h"
#include "windows/main_window.h"
#include "windows/preset_dialog.h"
#include "windows/scale_dialog.h"

namespace quorvel {
namespace {

// The catalogue is read from the resources folder of the source tree, and the reader's own message
// is printed when it yields none. It is moved out of the local result, so each caller holds its
// own.
PresetCatalogue shippedCatalogue() {
    CatalogueRead read = readPresetCatalogue({QUORVEL_SOURCE_RESOURCES});
    EXPECT_TRUE(read.catalogue) << read.message;
    return std::move(*read.catalogue);
}

// Pixels of the picture that are not its background: something is drawn.
int drawnPixels(const QImage& image) {
    // The top left pixel stands for the background, so the count means something only while that
    // corner stays undrawn.
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

// Searches the whole tree below the parent by both type and object name. The check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
template <typename T>
T* childOf(const QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(PresetDialogTest, ListsThePresetsByInstrumentAndPreviewsTheChosenOnesCrossArches) {
    test::guiApp();
    const PresetCatalogue catalogue = shippedCatalogue();
    PresetDialog dialog(catalogue);
    dialog.show();
    const auto* list = childOf<QTreeWidget>(dialog, "presetList");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Violin");
    EXPECT_EQ(list->topLevelItem(2)->text(0), "Cello");
    // Presets hang one level below their instrument, so the children are summed over all
    // instruments and must match the size of the catalogue.
    int presets = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        presets += list->topLevelItem(i)->childCount();
    }
    EXPECT_EQ(presets, static_cast<int>(catalogue.presets.size()));
    auto* open = childOf<QPushButton>(dialog, "presetOpen");
    // Nothing is chosen yet, so there is nothing to open; choose() below is what enables the
    // button.
    EXPECT_FALSE(open->isEnabled());
    const auto* sources = childOf<QPlainTextEdit>(dialog, "presetSources");
    EXPECT_TRUE(sources->toPlainText().contains("No double bass"));

    ASSERT_TRUE(dialog.choose("cello-4-4-back"));
    ASSERT_NE(dialog.chosenPreset(), nullptr);
    EXPECT_EQ(dialog.chosenPreset()->id, "cello-4-4-back");
    EXPECT_TRUE(open->isEnabled());
    // Published figures name their source in this text, while computed ones are marked as derived;
    // one of each is checked.
    EXPECT_TRUE(sources->toPlainText().contains(
        "body length 760: published, aitchisoncellos.com, cello back lengths by size"));
    EXPECT_TRUE(sources->toPlainText().contains("arch height 28: derived"));
    // The 500 pixels are a floor, not an expected count, so small changes in line width or layout
    // do not break the test.
    const QImage preview = childOf<PictureBox>(dialog, "presetPreview")->image();
    EXPECT_GT(drawnPixels(preview), 500);
}

class PresetWindowTest : public ::testing::Test {
  protected:
    // A QApplication must exist before the first widget is built, and gtest runs this once ahead
    // of the suite's first SetUp().
    static void SetUpTestSuite() { test::guiApp(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(doc, dialogs, QString::fromStdString(folder.home()),
                                              QStringList{QUORVEL_SOURCE_RESOURCES});
        window->prepareControls();
        // Loading fills the document from the program folder, which is where the starting values
        // that the tests rely on come from: title "Sample", plate length 356.
        loadProgramFolder(doc, folder.home(), dialogs);
        window->show();
        QApplication::processEvents();
    }

    QAction* menuItem(const char* name) const {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Runs the modal dialog the menu item opens, `inside` acting on it once it is shown.
    template <typename Dialog>
    void runModal(const char* item, const std::function<void(Dialog&)>& inside) {
        // Queued before the trigger, because trigger() does not return while the modal dialog
        // runs. The zero timer fires inside the dialog's own event loop, when the dialog can be
        // found as a child of the window.
        QTimer::singleShot(0, window.get(), [this, inside] {
            auto* dialog = window->findChild<Dialog*>();
            ASSERT_NE(dialog, nullptr);
            inside(*dialog);
        });
        menuItem(item)->trigger();
    }

    // Members are destroyed in reverse order, so the window goes first, while the dialogs,
    // document and folder it was built with still exist. Keep the window last.
    test::ProgramFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PresetWindowTest, NewFromPresetLoadsTheCelloAndDrawShowsItsFiveCrossArches) {
    runModal<PresetDialog>("NewPresetmnu", [](PresetDialog& d) {
        ASSERT_TRUE(d.choose("cello-4-4-back"));
        d.accept();
    });
    EXPECT_EQ(doc.text(Field::DesignTitle), "Cello full size, back");
    EXPECT_EQ(doc.row(0).text(Column::ArchWidth), "408.2");
    EXPECT_EQ(doc.text(Field::PlateLength), "728.2");
    EXPECT_TRUE(dialogs.messages.empty());
    // Nothing was saved: the settings file still holds the worked example.
    ArchingDocument settings;
    // Read into a second document, so the design under test stays untouched. The worked example's
    // 356 must still be there; 728.2 would mean that loading the preset had also written the file.
    ASSERT_TRUE(
        readArchingFile(settings, settingsPath(folder.home()), ShortFile::LeaveAsIs).filled());
    EXPECT_EQ(settings.text(Field::PlateLength), "356");

    window->findChild<QPushButton*>(QStringLiteral("DrawCrossArches"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_GT(drawnPixels(window->crossPicture().image()), 2000);
}

TEST_F(PresetWindowTest, CancelledNewFromPresetLeavesTheDesign) {
    runModal<PresetDialog>("NewPresetmnu", [](PresetDialog& d) {
        // The preset is chosen but not accepted, which shows that choosing alone changes only the
        // dialog.
        d.choose("viola-large-top");
        d.reject();
    });
    EXPECT_EQ(doc.text(Field::DesignTitle), "Sample");
    EXPECT_EQ(doc.text(Field::PlateLength), "356");
}

TEST_F(PresetWindowTest, ScaleDesignShowsBeforeAndAfterAndChangesTheDesignOnlyOnOk) {
    const auto lengthTo = [](ScaleDialog& d, const QString& mm) {
        auto* wanted = childOf<QLineEdit>(d, "scaleToLength");
        wanted->setText(mm);
        // QLineEdit emits textEdited only for typing by the user, not for setText(), so the signal
        // is sent by hand to make the dialog react as it would to a keystroke.
        emit wanted->textEdited(mm);
    };
    runModal<ScaleDialog>("ScaleDesignmnu", [&](ScaleDialog& d) {
        lengthTo(d, "410");
        // The factor follows from the wanted length: 410 / 356 = 1.15169, shown to four decimals.
        EXPECT_EQ(childOf<QLineEdit>(d, "scaleLength")->text(), "1.1517");
        const auto* table = childOf<QTableWidget>(d, "scaleValues");
        EXPECT_EQ(table->item(0, 0)->text(), "Lower bout Arch Pos");
        EXPECT_EQ(table->item(0, 1)->text(), "62");
        // The columns are name, present value and scaled value: 62 x 1.1517 = 71.405, shown as
        // 71.4.
        EXPECT_EQ(table->item(0, 2)->text(), "71.4");
        EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "62");  // not yet
        d.reject();
    });
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "62");

    runModal<ScaleDialog>("ScaleDesignmnu", [&](ScaleDialog& d) {
        auto* width = childOf<QLineEdit>(d, "scaleWidth");
        width->setText("5");
        emit width->textEdited("5");
        EXPECT_FALSE(childOf<QPushButton>(d, "scaleOk")->isEnabled());
        EXPECT_EQ(childOf<QLabel>(d, "scaleStatus")->text(),
                  "The width factor 5 lies outside 0.25 to 4");
        // Calling accept() directly goes round the disabled button, so this checks that the dialog
        // itself refuses the factor.
        d.accept();  // refused: the dialog stays and the design with it
        EXPECT_EQ(doc.row(0).text(Column::ArchWidth), "205");
        // The same dialog goes on with a valid width factor. Width and length scale separately: at
        // 1 the arch width stays 205, while the length factor still moves the arch position from
        // 62 to 71.4.
        width->setText("1");
        emit width->textEdited("1");
        lengthTo(d, "410");
        childOf<QPushButton>(d, "scaleOk")->click();
    });
    EXPECT_EQ(doc.text(Field::PlateLength), "410");
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "71.4");
    EXPECT_EQ(doc.row(0).text(Column::ArchWidth), "205");
}

}  // namespace
}  // namespace quorvel
