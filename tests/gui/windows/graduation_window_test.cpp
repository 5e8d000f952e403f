// The graduation window: the design's graduation in its fields, a decimal comma read as the
// point, a thickness that cannot be refused naming its zone with the design's graduation kept,
// the weight, the thickness under the pointer, and the export through the command line's writer.
#include "windows/graduation_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "support/file_test_support.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// The window is declared last, so it is destroyed first, while the document, the scripted dialogs,
// the folder and the help counter it was given still exist.
class GraduationWindowTest : public ::testing::Test {
  protected:
    GraduationWindowTest() {
        test::guiApp();
        test::loadWorkedExample(doc);
        window = std::make_unique<GraduationWindow>(doc, dialogs, folder.path().string(),
                                                    [this] { ++helpShown; });
        window->resize(560, 800);
        window->show();
        // The chart is built in the background. Waiting here lets each test start with a finished
        // design and chart in place of a build still under way.
        window->waitForChart();
    }

    template <typename T>
    T* child(const char* name) const {
        // The check does not stop the test, because a gtest ASSERT cannot be used in a function
        // that returns a value. A missing child is reported by name and null is returned.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(const char* field, const char* text) {
        QLineEdit* edit = child<QLineEdit>(field);
        edit->setText(QString::fromLatin1(text));
        // QLineEdit does not send editingFinished when its text is set by code, so the signal is
        // sent by hand to stand for Enter or leaving the field.
        emit edit->editingFinished();
    }

    test::TempFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    int helpShown = 0;
    std::unique_ptr<GraduationWindow> window;
};

TEST_F(GraduationWindowTest, ShowsTheTopsDefaultsAndItsWeight) {
    EXPECT_EQ(child<QLineEdit>("graduationCentre")->text(), "3");
    EXPECT_EQ(child<QLineEdit>("graduationDensity")->text(), "0.4");
    ASSERT_NE(window->design(), nullptr);
    EXPECT_EQ(child<QLabel>("graduationStatus")->text(), "Top: 69 g at 0.40 g/cm3");
    // The point is x, y in millimetres. At y = 50 it lies on the plate and has a thickness; at y =
    // 200 it lies beyond the edge, and the text says so without a number.
    const QString under = graduationPointerText(*window->design(), std::pair{62.0, 50.0});
    EXPECT_TRUE(under.contains("thickness = 2.70 mm")) << under.toStdString();
    EXPECT_EQ(graduationPointerText(*window->design(), std::pair{62.0, 200.0}),
              "outside the plate");
}

// Changing the kind replaces the density with the maple value but must leave the centre at 3.4, so
// a change of wood does not wipe out a thickness already entered.
TEST_F(GraduationWindowTest, ACommaIsTheDecimalPointAndABackTakesMaple) {
    type("graduationCentre", "3,4");
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.4);
    QComboBox* kind = child<QComboBox>("graduationKind");
    kind->setCurrentIndex(kind->findText("Back"));
    // Setting the index in code does not send activated, which QComboBox keeps for a choice by the
    // user, so the test sends it.
    emit kind->activated(kind->currentIndex());
    EXPECT_EQ(doc.graduation().kind, PlateKind::Back);
    EXPECT_EQ(doc.graduation().density, kMapleDensity);
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.4);  // the maker's own value stays
    EXPECT_TRUE(dialogs.messages.empty());
}

// The three inputs fail in different ways: 0 is a number but no possible thickness, "abc" is not a
// number, and 2 lies above the density limit of 1.5. Each must give one message that names the
// place and leave the graduation as it was.
TEST_F(GraduationWindowTest, AThicknessThatCannotBeIsRefusedAndTheDesignKeepsItsOwn) {
    const Graduation before = doc.graduation();
    for (const auto& [field, text, named] :
         {std::tuple{"graduationFluting", "0", "the fluting"},
          std::tuple{"graduationCentre", "abc", "the centre (soundpost and bass bar)"},
          std::tuple{"graduationDensity", "2", "The density must lie between 0.1 and 1.5"}}) {
        dialogs.messages.clear();
        type(field, text);
        EXPECT_EQ(doc.graduation(), before) << field;
        ASSERT_EQ(dialogs.messageTexts().size(), 1u) << field;
        EXPECT_NE(dialogs.messageTexts()[0].find(named), std::string::npos)
            << dialogs.messageTexts()[0];
        // The next round compares with the same earlier graduation, so the defaults must equal it.
        // This holds as long as the worked example starts with the default graduation.
        child<QPushButton>("graduationDefaults")->click();
    }
}

TEST_F(GraduationWindowTest, ExportWritesTheChosenFileThroughTheSharedWriter) {
    const std::filesystem::path table = folder.path() / "plate.csv";
    // The answer is queued before the click because the export asks for its file while the click
    // is being handled.
    dialogs.fileAnswers.push_back(table.string());
    child<QPushButton>("exportGraduation")->click();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_TRUE(std::filesystem::exists(table));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // file begins with the table's header. The .csv name decides the format here, although the
    // dialog proposed a PDF.
    EXPECT_EQ(
        test::readBytes(table.string()).rfind("x_mm,y_mm,outside_mm,inside_mm,thickness_mm\n", 0),
        0u);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& asked = dialogs.fileRequests[0];
    EXPECT_TRUE(asked.proposedPath.ends_with("Sample-graduation.pdf")) << asked.proposedPath;
    EXPECT_EQ(asked.filters[static_cast<std::size_t>(asked.selectedFilter)].pattern, "*.pdf");
    EXPECT_EQ(asked.filters[3].label, "Thickness table (*.csv)");

    // No format goes with .txt, so the export must report the failure and leave no file behind.
    dialogs.fileAnswers.push_back((folder.path() / "plate.txt").string());
    child<QPushButton>("exportGraduation")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("The graduation could not be saved: ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "plate.txt"));
    child<QPushButton>("graduationHelp")->click();
    EXPECT_EQ(helpShown, 1);
}

TEST_F(GraduationWindowTest, MeasuredThicknessesMarkTheChartAndABadFileChangesNothing) {
    const auto write = [this](const char* name, const char* text) {
        const std::string path = (folder.path() / name).string();
        test::writeBytes(path, text);
        return path;
    };
    QPushButton* load = child<QPushButton>("measuredThickness");
    QPushButton* clear = child<QPushButton>("clearMeasuredThickness");
    EXPECT_FALSE(clear->isEnabled());
    // One point is measured at 62, 50 with 3.0 mm. The plan has 2.70 mm there, so the deviation,
    // measured less planned, is about +0.3.
    dialogs.fileAnswers.push_back(write("good.csv", "x_mm,y_mm,thickness_mm\n62,50,3.0\n"));
    load->click();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_NE(window->measured(), nullptr);
    const double before = window->measured()->points[0].deviation;
    EXPECT_NEAR(before, 0.3, 0.01);  // 2.70 mm planned there
    EXPECT_EQ(window->chart()->marks.size(), 1u);
    EXPECT_TRUE(child<QLabel>("graduationStatus")->text().contains("Measured thickness: largest"));
    EXPECT_TRUE(clear->isEnabled());

    for (const auto& [name, text, message] :
         {std::tuple{"bad.csv", "x_mm,y_mm,thickness_mm\n62,50,thick\n",
                     "Line 2 of the measured thicknesses: thickness_mm \"thick\" is not a number "
                     "in millimetres"},
          std::tuple{"off.csv", "x_mm,y_mm,thickness_mm\n62,200,3\n",
                     "Line 2 of the measured thicknesses: x = 62.0 mm, y = 200.0 mm lies outside "
                     "the plate"}}) {
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(write(name, text));
        load->click();
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{message});
        ASSERT_NE(window->measured(), nullptr) << name;  // what was shown stays
        // The deviation of the good file's point must be exactly as before: a refused file neither
        // clears the measurement nor replaces part of it.
        EXPECT_EQ(window->measured()->points[0].deviation, before) << name;
    }

    dialogs.messages.clear();
    // A thinner plan under an unchanged measurement raises the deviation, here by more than 0.1
    // from about 0.3. This shows that the deviation is worked out again when the plan changes.
    type("graduationBouts", "2,5");  // the plan moves, the points stay where they were taken
    // The checks below follow without a wait for the chart, so they rely on refresh to have the
    // new plan ready when it returns.
    window->refresh();
    ASSERT_NE(window->measured(), nullptr);
    EXPECT_GT(window->measured()->points[0].deviation, before + 0.1);
    EXPECT_EQ(window->chart()->marks.size(), 1u);

    clear->click();
    EXPECT_EQ(window->measured(), nullptr);
    EXPECT_TRUE(window->chart()->marks.empty());
    EXPECT_EQ(child<QLabel>("graduationStatus")->text().toStdString().find("Measured"),
              std::string::npos);
}

// The window built its chart on the interface thread: each change froze it for 0.3 s on a
// violin, and far longer on a large plate.
TEST_F(GraduationWindowTest, TheChartIsBuiltOffTheInterfaceThread) {
    QComboBox* intervals = child<QComboBox>("graduationInterval");
    intervals->setCurrentIndex(intervals->findData(0.1));
    emit intervals->activated(intervals->currentIndex());
    // No events have run since the choice was made, so the build must already count as started
    // when the signal returns, with its progress bar and cancel button showing.
    EXPECT_TRUE(window->building());
    EXPECT_TRUE(child<QProgressBar>("graduationProgress")->isVisible());
    EXPECT_TRUE(child<QPushButton>("cancelGraduationBuild")->isVisible());
    bool eventsRan = false;
    // A zero timer fires only when this thread's event loop runs. If the wait blocked the thread
    // until the chart was done, the flag would stay false.
    QTimer::singleShot(0, [&eventsRan] { eventsRan = true; });
    EXPECT_TRUE(window->waitForChart());
    EXPECT_TRUE(eventsRan) << "the interface waited on the build";
    ASSERT_NE(window->chart(), nullptr);
    EXPECT_EQ(window->chart()->interval, 0.1);
    EXPECT_FALSE(child<QProgressBar>("graduationProgress")->isVisible());
    // A finer contour interval changes the chart but not the plate, so the weight must read the
    // same as at the start.
    EXPECT_EQ(child<QLabel>("graduationStatus")->text(), "Top: 69 g at 0.40 g/cm3");
}

TEST_F(GraduationWindowTest, ABuildOvertakenByAChangeIsDroppedAndCancelBuildsAgainWhenAsked) {
    QComboBox* intervals = child<QComboBox>("graduationInterval");
    Graduation thick = defaultGraduation(PlateKind::Top);
    thick.target(Zone::Centre) = 3.5;
    doc.setGraduation(thick);
    // The index is unchanged; the signal is sent to make the window take up the graduation just
    // set in the document.
    emit intervals->activated(intervals->currentIndex());
    ASSERT_TRUE(window->building());
    Graduation thicker = thick;
    thicker.target(Zone::Centre) = 3.8;
    // The second change arrives while the build for 3.5 mm is still open. The wait must end with
    // the design for 3.8 mm, and a late result of the first build must not replace it.
    doc.setGraduation(thicker);
    emit intervals->activated(intervals->currentIndex());
    EXPECT_TRUE(window->waitForChart());
    ASSERT_NE(window->design(), nullptr);
    EXPECT_EQ(window->design()->graduation(), thicker);
    EXPECT_FALSE(window->building());

    doc.setGraduation(thick);
    emit intervals->activated(intervals->currentIndex());
    child<QPushButton>("cancelGraduationBuild")->click();
    EXPECT_FALSE(window->building());
    // After a cancel there is nothing to wait for, so the wait reports false. The chart is null
    // too, so the 3.8 mm chart does not stay up for a document that now holds 3.5 mm.
    EXPECT_FALSE(window->waitForChart());
    EXPECT_EQ(window->chart(), nullptr);
    EXPECT_NE(child<QLabel>("graduationStatus")->text().indexOf("cancelled"), -1);
    // The document kept the 3.5 mm graduation through the cancel, so refresh can build it without
    // a new edit. Neither the dropped build nor the cancelled one may raise a message box.
    window->refresh();
    ASSERT_NE(window->design(), nullptr);
    EXPECT_EQ(window->design()->graduation(), thick);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace quorvel
