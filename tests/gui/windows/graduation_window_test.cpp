// The graduation window: the design's graduation in its fields, a decimal comma read as the
// point, a thickness that cannot be refused naming its zone with the design's graduation kept,
// the weight, the thickness under the pointer, and the export through the command line's writer.
#include "windows/graduation_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "support/file_test_support.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

class GraduationWindowTest : public ::testing::Test {
  protected:
    GraduationWindowTest() {
        test::guiApp();
        test::loadWorkedExample(doc);
        window = std::make_unique<GraduationWindow>(doc, dialogs, folder.path().string(),
                                                    [this] { ++helpShown; });
        window->resize(560, 800);
        window->show();
    }

    template <typename T>
    T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(const char* field, const char* text) {
        QLineEdit* edit = child<QLineEdit>(field);
        edit->setText(QString::fromLatin1(text));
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
    const QString under = graduationPointerText(*window->design(), std::pair{62.0, 50.0});
    EXPECT_TRUE(under.contains("thickness = 2.70 mm")) << under.toStdString();
    EXPECT_EQ(graduationPointerText(*window->design(), std::pair{62.0, 200.0}),
              "outside the plate");
}

TEST_F(GraduationWindowTest, ACommaIsTheDecimalPointAndABackTakesMaple) {
    type("graduationCentre", "3,4");
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.4);
    QComboBox* kind = child<QComboBox>("graduationKind");
    kind->setCurrentIndex(kind->findText("Back"));
    emit kind->activated(kind->currentIndex());
    EXPECT_EQ(doc.graduation().kind, PlateKind::Back);
    EXPECT_EQ(doc.graduation().density, kMapleDensity);
    EXPECT_EQ(doc.graduation().target(Zone::Centre), 3.4);  // the maker's own value stays
    EXPECT_TRUE(dialogs.messages.empty());
}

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
        child<QPushButton>("graduationDefaults")->click();
    }
}

TEST_F(GraduationWindowTest, ExportWritesTheChosenFileThroughTheSharedWriter) {
    const std::filesystem::path table = folder.path() / "plate.csv";
    dialogs.fileAnswers.push_back(table.string());
    child<QPushButton>("exportGraduation")->click();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_TRUE(std::filesystem::exists(table));
    EXPECT_EQ(
        test::readBytes(table.string()).rfind("x_mm,y_mm,outside_mm,inside_mm,thickness_mm\n", 0),
        0u);
    child<QPushButton>("graduationHelp")->click();
    EXPECT_EQ(helpShown, 1);
}

}  // namespace
}  // namespace quorvel
