// The main window's undo and redo of design changes, the mark and question of changes not saved,
// and the recent files.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>

#include "document/machine_settings.h"
#include "document/recent_files.h"
#include "gui/windows/gui_test_support.h"
#include "gui/windows/main_window_fixture.h"
#include "support/file_test_support.h"
#include "windows/design_history.h"

namespace quorvel {
namespace {

// Drives the main window through its menu actions and fields, then checks the design, the menu
// texts, the title's star and the status bar against each other. A field that is left with a new
// text, a command or a recorded change becomes a named step, which Undo and Redo walk through. The
// fixture's window, design, scripted dialogs and folder are shared by the helpers here, and an
// answer to a dialog must be queued before the action that asks for it. The tests of recent files
// also read the settings file, to see what outlives the window.
class DesignHistoryTest : public MainWindowTest {
  protected:
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    // Builds the object name from both numbers: table(2, 1) finds "Text2_1". A name that does not
    // exist gives null.
    FieldEdit* table(int column, int slot) const {
        return window->findChild<FieldEdit*>(QStringLiteral("Text%1_%2").arg(column).arg(slot));
    }
    // Types a text into a field and leaves it, as the maker does.
    static void typeAndLeave(FieldEdit* edit, const QString& text) {
        // The focus events are sent by hand, since setText moves no focus and the step is taken
        // when the field is left.
        test::focusEvent(edit, QEvent::FocusIn);
        edit->setText(text);
        test::focusEvent(edit, QEvent::FocusOut);
    }
    std::string arhPath(const char* name) const {
        // Saved designs go into a folder inside the fixture's own, so the paths expected in menus
        // and messages are full ones.
        return QDir(folder.path()).filePath(QStringLiteral("arching-files/") + name).toStdString();
    }
    QStringList recentItems() const {
        QStringList items;
        for (QAction* item : window->findChild<QMenu*>("RecentFilesmnu")->actions()) {
            items << item->text();
        }
        return items;
    }
};

TEST_F(DesignHistoryTest, EachFieldLeftIsOneStepUndoneAndRedoneByName) {
    FieldEdit* height = table(2, 1);
    const QString before = height->text();
    const std::string plate = doc.text(Field::PlateLength);
    EXPECT_FALSE(action("Undomnu")->isEnabled());
    typeAndLeave(height, QStringLiteral("15.5"));
    typeAndLeave(field("Text7"), QStringLiteral("360"));
    // The step's name includes the row's name, which is read from the design and not written out
    // here.
    const QString lc = QString::fromStdString(doc.row(1).rowName);
    EXPECT_EQ(action("Undomnu")->text(), "&Undo Total Plate Length");

    // The newest step goes first: the plate length returns while the arch height stays changed,
    // and each menu item now names the step it would act on.
    action("Undomnu")->trigger();
    EXPECT_EQ(doc.text(Field::PlateLength), plate);
    EXPECT_EQ(action("Undomnu")->text(), "&Undo Arch Height (" + lc + ")");
    EXPECT_EQ(action("Redomnu")->text(), "&Redo Total Plate Length");
    action("Undomnu")->trigger();
    EXPECT_EQ(height->text(), before);
    // With both steps undone the design is back where it started, so it no longer counts as
    // modified and the star goes.
    EXPECT_FALSE(window->history().modified());
    EXPECT_FALSE(window->windowTitle().endsWith('*'));

    action("Redomnu")->trigger();
    EXPECT_EQ(height->text(), "15.5");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Redid Arch Height (" + lc + ")");
    EXPECT_TRUE(window->windowTitle().endsWith('*'));
    // Leaving a field unchanged makes no step.
    typeAndLeave(height, QStringLiteral("15.5"));
    // The arch height is still the step on offer, as it was after the redo.
    EXPECT_EQ(action("Undomnu")->text(), "&Undo Arch Height (" + lc + ")");
}

TEST_F(DesignHistoryTest, InsertingTheExtraArchAndApplyingAFitAreSteps) {
    QWidget* form2 = window->findChild<QWidget*>("Form2");
    // Looked up under Form2, because a search from the window could meet another control of the
    // same name.
    form2->findChild<QLineEdit*>("Text1")->setText("150");
    form2->findChild<QPushButton*>("InsertEXtraArch")->click();
    ASSERT_TRUE(doc.extraArchPresent());
    EXPECT_EQ(action("Undomnu")->text(), "&Undo Insert Extra Arch");
    action("Undomnu")->trigger();
    EXPECT_FALSE(doc.extraArchPresent());
    // The window must follow the design: undoing also hides the label that belongs to the extra
    // arch. Row 2 is then the C-Bout again, and the extra arch takes that place when redone.
    EXPECT_FALSE(window->findChild<QWidget*>("Label1_5")->isVisibleTo(window.get()));
    EXPECT_EQ(doc.row(2).rowId, "C-Bout");
    action("Redomnu")->trigger();
    EXPECT_TRUE(doc.extraArchPresent());
    EXPECT_EQ(doc.row(2).rowId, kExtraRowId);

    // The design is changed directly, with no field left, so nothing is recorded until
    // recordDesignStep is called. It shows the given name in the status bar and makes the change
    // undoable.
    doc.setRowText(0, Column::ShapeFactor, "1.3");
    window->recordDesignStep(QStringLiteral("Apply the fit to LB"));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Apply the fit to LB");
    action("Undomnu")->trigger();
    EXPECT_EQ(doc.row(0).text(Column::ShapeFactor), "1");
}

TEST_F(DesignHistoryTest, SavingClearsTheMarkAndRetrieveAsksFirst) {
    typeAndLeave(field("Text7"), QStringLiteral("360"));
    EXPECT_TRUE(window->windowTitle().endsWith('*'));
    dialogs.fileAnswers.push_back(arhPath("Sample.arh"));
    action("savemnu")->trigger();
    EXPECT_EQ(window->windowTitle(), "Quorvel Home Page - Sample");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Saved Sample.arh");

    typeAndLeave(field("Text7"), QStringLiteral("361"));
    action("retreivemnu")->trigger();  // Cancel: nothing is read
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Save changes to Sample?");
    EXPECT_EQ(doc.text(Field::PlateLength), "361");
    // The one request is that of the save above; the cancelled question came before any file was
    // asked for.
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    dialogs.saveAnswers = {SaveChoice::Discard};
    dialogs.fileAnswers.push_back(arhPath("Sample.arh"));
    action("retreivemnu")->trigger();
    // The saved 360 replaces the discarded 361.
    EXPECT_EQ(doc.text(Field::PlateLength), "360");
    EXPECT_FALSE(window->windowTitle().endsWith('*'));
    // Retrieving is itself a step, so there is something to undo although the design counts as
    // unchanged.
    EXPECT_EQ(action("Undomnu")->text(), "&Undo Retrieve Sample.arh");
}

// Exit with changes: Cancel stays; Discard leaves the design's file and the settings file holds
// the design as it stands, as Exit always wrote it.
TEST_F(DesignHistoryTest, ExitWithChangesAsksAndStillKeepsTheDesignInTheSettingsFile) {
    typeAndLeave(field("Text7"), QStringLiteral("360"));
    // No answer is queued, which works as Cancel, so the window stays open; the second Exit asks
    // again and is told to discard.
    action("Exitmnu")->trigger();
    EXPECT_TRUE(window->isVisible());
    dialogs.saveAnswers = {SaveChoice::Discard};
    action("Exitmnu")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(test::fileBytes(folder.settingsFile()).contains("\"360\""));
}

TEST_F(DesignHistoryTest, RecentFilesAreKeptInTheIniAndAMissingOneIsSaidAndRemoved) {
    EXPECT_TRUE(recentItems().isEmpty());
    for (const char* name : {"One.arh", "Two.arh"}) {
        dialogs.fileAnswers.push_back(arhPath(name));
        action("savemnu")->trigger();
    }
    // The latest save comes first, and the ampersand makes the number the item's shortcut key.
    EXPECT_EQ(recentItems(), (QStringList{"&1 Two.arh", "&2 One.arh"}));
    // Read from the settings file and not from the window, to show that the list was already
    // written.
    const MachineSettings kept = readMachineSettings(machineSettingsPath(folder.home()));
    EXPECT_EQ(kept.recentFiles, (std::vector<std::string>{arhPath("Two.arh"), arhPath("One.arh")}));

    // After a restart the menu lists them.
    window.reset();
    // Declared before the window built on it, and so destroyed after it.
    ArchingDocument again;
    MainWindow restarted(again, dialogs, folder.path(), {});
    loadProgramFolder(again, folder.home(), dialogs);
    QStringList items;
    for (QAction* item : restarted.findChild<QMenu*>("RecentFilesmnu")->actions()) {
        items << item->text();
    }
    EXPECT_EQ(items, (QStringList{"&1 Two.arh", "&2 One.arh"}));

    QFile::remove(QString::fromStdString(arhPath("Two.arh")));
    restarted.findChild<QMenu*>("RecentFilesmnu")->actions().front()->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              arhPath("Two.arh") + " is no longer there; it is taken off the recent files.");
    // The missing file leaves the settings too, so it would not come back after another restart.
    EXPECT_EQ(readMachineSettings(machineSettingsPath(folder.home())).recentFiles,
              std::vector<std::string>{arhPath("One.arh")});
}

// A recent file whose name is no UTF-8 went through a string that lost its bytes: the menu said
// it was no longer there and took it off the list. Such a name reaches the window from its
// command line.
TEST_F(DesignHistoryTest, ARecentFileNamedInBytesThatAreNoUtf8Opens) {
#ifdef _WIN32
    GTEST_SKIP() << "names on Windows are characters";
#endif
    const std::string other = arhPath("Other.arh");
    // The bytes FF and FE never occur in UTF-8. The name is put together with std::filesystem
    // because a QString could not carry them unchanged.
    const std::string name = (std::filesystem::path(other).parent_path() / "\xFF\xFE.arh").string();
    for (const std::string& file : {name, other}) {
        std::filesystem::copy_file(test::fixture("worked_example.arh"), file);
    }
    window->openDesign(name);
    window->openDesign(other);
    ASSERT_EQ(recentItems().size(), 2);
    // The second item is the file with the odd name, since the other was opened last. Opening it
    // moves it to the front, which the list below confirms.
    window->findChild<QMenu*>("RecentFilesmnu")->actions().at(1)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readMachineSettings(machineSettingsPath(folder.home())).recentFiles,
              (std::vector<std::string>{name, other}));
    std::filesystem::remove(name);  // the folder's removal goes by Qt's names, which lose it
}

TEST_F(DesignHistoryTest, AboutNamesTheLicenceAndTheProgramFolderAndFieldsTellTheirMeaning) {
    action("Aboutmnu")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "About Quorvel");
    EXPECT_NE(dialogs.messages[0].text.find("Licence: "), std::string::npos);
    // Compared with the fixture's own folder, so a fixed text in the message would not pass.
    EXPECT_NE(dialogs.messages[0].text.find("Program folder: " + folder.home()), std::string::npos);
    EXPECT_EQ(table(2, 0)->toolTip(), "Overall height of the cross arch, mm");
    EXPECT_EQ(field("Text7")->toolTip(), "Length of the plate along the long arch, mm");
}

// Eight at most, the latest first, each once.
TEST(RecentFiles, KeepsEightLatestFirstWithoutRepeats) {
    std::vector<std::string> list;
    for (int i = 0; i < 10; ++i) {
        // The names run from f0 to f8 and then f0 again. Adding f8 pushes out f0, the oldest of
        // nine, and the f0 that returns pushes out f1, which leaves f0 followed by f8 down to f2.
        list = withRecentFile(std::move(list), "f" + std::to_string(i % 9));
    }
    EXPECT_EQ(list, (std::vector<std::string>{"f0", "f8", "f7", "f6", "f5", "f4", "f3", "f2"}));
    EXPECT_EQ(withoutRecentFile(list, "f8").size(), 7u);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// A change made in the graduation window is a step of its own, undone as any other.
TEST_F(DesignHistoryTest, AGraduationChangeIsAStepOfItsOwn) {
    window->findChild<QAction*>("Graduationmnu")->trigger();
    auto* centre = window->findChild<QLineEdit*>("graduationCentre");
    ASSERT_NE(centre, nullptr);
    centre->setText("3.6");
    // setText does not emit this signal, so it is sent by hand to stand for the maker finishing
    // the entry.
    emit centre->editingFinished();
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.6);
    EXPECT_TRUE(window->history().modified());
    window->findChild<QAction*>("Undomnu")->trigger();
    // The whole graduation is compared, so a change to any other part of it would be noticed too.
    EXPECT_EQ(doc.graduation(), defaultGraduation(PlateKind::Top));
    // The open graduation window shows the value that was undone to, not the one typed.
    EXPECT_EQ(centre->text(), "3");
    window->findChild<QAction*>("Redomnu")->trigger();
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.6);
}

}  // namespace
}  // namespace quorvel
