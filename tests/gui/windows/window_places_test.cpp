// Where the program's windows open: centred over the main window the first time, then where the
// maker left them, in this run and the next; a place off every screen is given up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

#include "document/machine_settings.h"
#include "gui/windows/main_window_fixture.h"
#include "windows/extra_arch_dialog.h"
#include "windows/graduation_window.h"
#include "windows/help_viewer.h"
#include "windows/measured_arches_dialog.h"
#include "windows/options_dialog.h"
#include "windows/plate_map_window.h"
#include "windows/window_placement.h"

namespace quorvel {
namespace {

struct Opened {
    const char* name;  // as quorvel.ini keeps its place
    const char* menuItem;
    QWidget& (*window)(MainWindow&);
};

// The modeless windows, each opened by its menu item.
const Opened kWindows[] = {
    {"extra_arch", "ExtraAmnu", [](MainWindow& m) -> QWidget& { return m.extraArchDialog(); }},
    {"options", "Defparmnu", [](MainWindow& m) -> QWidget& { return m.optionsDialog(); }},
    {"help", "ProgDescribeMnu", [](MainWindow& m) -> QWidget& { return m.helpViewer(); }},
    {"measured_arches", "MeasuredArchesmnu",
     [](MainWindow& m) -> QWidget& { return m.measuredArchesDialog(); }},
    {"plate_map", "PlateMapmnu", [](MainWindow& m) -> QWidget& { return m.plateMapWindow(); }},
    {"graduation", "Graduationmnu", [](MainWindow& m) -> QWidget& { return m.graduationWindow(); }},
};

class WindowPlacesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        quietHelp(*window);
        window->move(60, 40);
        window->resize(640, 480);
        QApplication::processEvents();
    }
    // The folder has no help texts: the viewer opens empty without its message.
    static void quietHelp(MainWindow& main) {
        main.helpViewer().setMessageShower([](const QString&) {});
    }
    QWidget* open(MainWindow& main, const Opened& w) {
        main.findChild<QAction*>(QString::fromLatin1(w.menuItem))->trigger();
        QApplication::processEvents();
        QWidget* opened = &w.window(main);
        EXPECT_TRUE(opened->isVisible()) << w.name;
        return opened;
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Centred over the main window along each axis, unless the screen's edge holds it in.
    void expectCentred(const QWidget& opened, const char* name) const {
        const QPoint centre = window->frameGeometry().center();
        const QRect frame = opened.frameGeometry();
        EXPECT_TRUE(screen().contains(frame)) << name;
        EXPECT_TRUE(std::abs(frame.center().x() - centre.x()) <= 1 ||
                    frame.left() == screen().left() || frame.right() == screen().right())
            << name;
        EXPECT_TRUE(std::abs(frame.center().y() - centre.y()) <= 1 ||
                    frame.top() == screen().top() || frame.bottom() == screen().bottom())
            << name;
    }
};

// Every window opened at the screen's top-left corner, the help viewer over the main menu and
// the plate map over the whole table.
TEST_F(WindowPlacesTest, EachWindowOpensCentredOverTheMainWindowTheFirstTime) {
    for (const Opened& w : kWindows) {
        QWidget* opened = open(*window, w);
        ASSERT_NE(opened, nullptr);
        expectCentred(*opened, w.name);
        opened->close();
    }
}

TEST_F(WindowPlacesTest, AWindowReopensWhereTheMakerLeftItInThisRunAndTheNext) {
    writeMachineSettings(machineSettingsPath(folder.home()),
                         parseMachineSettings("printer_correction_x=1.01\r\n"
                                              "recent_file=/designs/cello.arh\r\n"));
    std::vector<QRect> left;
    QRect helpInner;
    for (const Opened& w : kWindows) {
        QWidget* opened = open(*window, w);
        ASSERT_NE(opened, nullptr);
        opened->move(30 + static_cast<int>(left.size()) * 10, 20);
        opened->resize(opened->width() - 7, opened->height() - 5);
        left.push_back(opened->frameGeometry());
        if (opened == &window->helpViewer()) {
            helpInner = opened->geometry();
        }
        opened->close();
        EXPECT_EQ(open(*window, w)->frameGeometry(), left.back()) << w.name;
        open(*window, w)->close();
    }
    // Written at once, each beside the values the file held.
    const MachineSettings kept = readMachineSettings(machineSettingsPath(folder.home()));
    EXPECT_EQ(kept.printerCorrectionX, 1.01);
    EXPECT_EQ(kept.recentFiles, std::vector<std::string>{"/designs/cello.arh"});
    ASSERT_EQ(kept.windowPlaces.size(), std::size(kWindows));
    EXPECT_EQ(kept.windowPlaces.at("help"),
              (WindowPlace{helpInner.x(), helpInner.y(), helpInner.width(), helpInner.height()}));

    // The next run, by the close box (no Exit).
    ArchingDocument nextDoc;
    MainWindow next(nextDoc, dialogs, QString::fromStdString(folder.home()), QStringList{});
    next.prepareControls();
    quietHelp(next);
    loadProgramFolder(nextDoc, folder.home(), dialogs);
    next.show();
    QApplication::processEvents();
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        QWidget* opened = open(next, kWindows[i]);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->frameGeometry(), left[i]) << kWindows[i].name;
    }
}

// A dialog made for each use (Scale Design) keeps its place from one use to the next.
TEST_F(WindowPlacesTest, ADialogMadeForEachUseReopensWhereItWasLeft) {
    QRect seen[2];
    for (QRect& frame : seen) {
        QTimer::singleShot(0, [&frame, first = &frame == &seen[0]] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (first) {
                dialog->move(33, 44);
            }
            frame = dialog->frameGeometry();
            dialog->reject();
        });
        window->findChild<QAction*>(QStringLiteral("ScaleDesignmnu"))->trigger();
    }
    EXPECT_EQ(seen[0].topLeft(), QPoint(33, 44));
    EXPECT_EQ(seen[1], seen[0]);
}

// A place on a screen no longer there (a second monitor taken away) opened the window where
// nobody could see or reach it.
TEST_F(WindowPlacesTest, APlaceOffEveryScreenOpensCentred) {
    MachineSettings settings = doc.machineSettings();
    settings.windowPlaces["options"] = {screen().right() + 400, 100, 341, 261};
    settings.windowPlaces["help"] = {-3000, -2000, 700, 500};
    doc.setMachineSettings(settings);
    for (const Opened& w : {kWindows[1], kWindows[2]}) {
        QWidget* opened = open(*window, w);
        ASSERT_NE(opened, nullptr);
        expectCentred(*opened, w.name);
    }
}

TEST(WindowPlacement, APlaceIsKeptWhileItsCaptionIsOnAScreen) {
    const QList<QRect> screens = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1280, 1024)};
    const QRect over(0, 0, 1600, 1000);
    const QSize size(400, 300);
    struct Case {
        const char* what;
        std::optional<QRect> saved;
        QList<QRect> screens;
        QRect expected;
    };
    const QRect centred(600, 350, 400, 300);
    const Case cases[] = {
        {"none saved", std::nullopt, screens, centred},
        {"on the first screen", QRect(100, 120, 420, 310), screens, QRect(100, 120, 420, 310)},
        {"on the second screen", QRect(2000, 100, 400, 300), screens, QRect(2000, 100, 400, 300)},
        {"the second screen taken away", QRect(2000, 100, 400, 300), {screens[0]}, centred},
        {"its caption above the screen", QRect(100, -10, 400, 300), screens, centred},
        {"its caption's end past the right", QRect(2850, 10, 400, 300), screens, centred},
        {"enough caption at the right", QRect(2800, 10, 400, 300), screens,
         QRect(2800, 10, 400, 300)},
        {"larger than its screen",
         QRect(10, 20, 2000, 1200),
         {screens[0]},
         QRect(0, 0, 1600, 1000)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseWindowPlace(c.saved, size, over, c.screens), c.expected) << c.what;
    }
    // Centred over a main window that is not maximised, and held inside its screen.
    EXPECT_EQ(chooseWindowPlace(std::nullopt, size, QRect(100, 100, 800, 600), screens),
              QRect(300, 250, 400, 300));
    EXPECT_EQ(chooseWindowPlace(std::nullopt, size, QRect(-300, 700, 400, 300), screens),
              QRect(0, 700, 400, 300));
    EXPECT_EQ(chooseWindowPlace(std::nullopt, QSize(700, 1400), over, screens),
              QRect(450, 0, 700, 1000));
}

}  // namespace
}  // namespace quorvel
