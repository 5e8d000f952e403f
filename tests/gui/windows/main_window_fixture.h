// The main window on a temporary program folder holding the worked example, shown and loaded as
// start-up leaves it, with scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "document/program_files.h"
#include "gui/windows/gui_test_support.h"
#include "support/scripted_dialogs.h"
#include "widgets/field_edit.h"
#include "widgets/twips.h"
#include "windows/main_window.h"

namespace quorvel {

class MainWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::guiApp(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(doc, dialogs, QString::fromStdString(folder.home()),
                                              QStringList{});
        window->prepareControls();
        loadProgramFolder(doc, folder.home(), dialogs);
        window->show();
        window->resize(900, 620);
        QApplication::processEvents();
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
    }

    template <typename T = QWidget>
    T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    FieldEdit* field(const char* name) const { return child<FieldEdit>(name); }
    // Where a control stands in the window's inner area, in pixels.
    QRect at(const char* name) const { return child(name)->geometry(); }
    int innerWidth() const { return window->centralWidget()->width(); }
    static double px(double twips) { return twips / kTwipsPerPixel; }
    bool shown(const char* name) const { return child(name)->isVisibleTo(window.get()); }

    test::ProgramFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace quorvel
