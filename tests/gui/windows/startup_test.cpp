// The start-up sequence: the splash first, then the prepared window over the settings read.
#include "windows/startup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "gui/windows/gui_test_support.h"
#include "support/scripted_dialogs.h"
#include "widgets/field_edit.h"
#include "widgets/twips.h"
#include "windows/main_window.h"
#include "windows/options_dialog.h"
#include "windows/splash_window.h"

namespace quorvel {
namespace {

class StartupTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::guiApp(); }

    test::ProgramFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    MainWindow window{doc, dialogs, QString::fromStdString(folder.home()), QStringList{}};
};

TEST_F(StartupTest, SplashClosedEarlyStillLeavesTheWindowHiddenUntilTheWaitEnds) {
    bool splashShown = false;
    bool windowHiddenAfterKey = false;
    const SplashWait wait = [&](SplashWindow& splash) {
        splashShown = splash.isVisible();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&splash, &key);
        windowHiddenAfterKey = !splash.isVisible() && !window.isVisible();
    };
    runStartup(window, doc, dialogs, folder.home(), wait);
    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(windowHiddenAfterKey);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(StartupTest, ClickOnTheSplashFrameClosesIt) {
    bool closed = false;
    runStartup(window, doc, dialogs, folder.home(), [&](SplashWindow& splash) {
        auto* frame = splash.findChild<QWidget*>(QStringLiteral("Frame1"));
        ASSERT_NE(frame, nullptr);
        test::click(frame, {10, 10});
        closed = !splash.isVisible();
    });
    EXPECT_TRUE(closed);
}

// The platform label said "Windows" on every system.
TEST(Splash, ShowsItsTextsAndTheRunningSystem) {
    test::guiApp();
    const SplashWindow splash;
#if defined(__linux__)
    const char* system = "Linux";
#elif defined(_WIN32)
    const char* system = "Windows";
#elif defined(__APPLE__)
    const char* system = "macOS";
#else
    const char* system = "";
#endif
    const std::pair<const char*, const char*> texts[] = {{"lblCompanyProduct", "Quorvel"},
                                                         {"lblPlatform", system},
                                                         {"verlabel", "Version 12.2"},
                                                         {"lblCompany", ""}};
    for (const auto& [name, text] : texts) {
        const auto* label = splash.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromLatin1(text)) << name;
    }
}

TEST_F(StartupTest, WindowIsPreparedAndFilledFromTheProgramFolder) {
    doc.setClearOnRedraw(false);
    runStartup(window, doc, dialogs, folder.home(), [](SplashWindow&) {});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    EXPECT_TRUE(doc.clearOnRedraw());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Picture2"))->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Frame3"))->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Text9"))->isVisibleTo(&window));
    EXPECT_EQ(doc.printerLineWidth(), 6);
    auto* list = window.optionsDialog().findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_FALSE(window.optionsDialog().isVisible());
    EXPECT_DOUBLE_EQ(window.findChild<FieldEdit*>(QStringLiteral("Text4_3"))->font().pointSizeF(),
                     8.0);
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("arching-files")));
    EXPECT_EQ(window.findChild<FieldEdit*>(QStringLiteral("Text10"))->text(), "Sample");
    EXPECT_EQ(doc.text(Field::ArchingFilesDir), folder.home());
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Quorvel Home Page - " + doc.text(Field::DesignTitle));
}

}  // namespace
}  // namespace quorvel
