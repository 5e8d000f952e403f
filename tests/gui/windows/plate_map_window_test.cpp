// The plate map window: the map of the design as it changes, the height under the pointer at
// every zoom, the message that stops Draw stopping the map too, and Print and Export through the
// shared writers.
#include "windows/plate_map_window.h"

#include <gtest/gtest.h>

#include "plate/plate_map_print.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "crossarch/cross_arch_commands.h"
#include "document/arching_document.h"
#include "document/atomic_file.h"
#include "document/program_files.h"
#include "paper/sheet_tally.h"
#include "support/file_test_support.h"
#include "support/gui_app.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"
#include "windows/plate_map_view.h"

namespace quorvel {
namespace {

// Exercises the plate map window on the worked example design by sending mouse, wheel and key
// events to its view and reading back the map, the placement and the labels. The map is built in
// two ways: refresh returns with it finished and puts failures in a message box, while a shown
// window builds in the background, so waitForMap has to run before map() is read, and failures go
// to the status label. The tests turn plate points into pixels and back through the view's
// placement. Answers for Print, Export and the outline file are queued in dialogs beforehand.
class PlateMapWindowTest : public ::testing::Test {
  protected:
    PlateMapWindowTest() {
        test::guiApp();
        test::loadWorkedExample(doc);
        window = std::make_unique<PlateMapWindow>(doc, dialogs, folder.path().string(),
                                                  [this] { ++helpShown; });
        window->resize(500, 700);
    }

    // Records a failure when the name or type does not match but still returns null, so the
    // caller's next call would go through a null pointer.
    template <typename T>
    T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString pointerLabel() const { return child<QLabel>("mapPointer")->text(); }

    // The picture's pixel where the plate point (x, y) is drawn.
    QPointF pixelOf(double x, double y) {
        // The picture is turned against the plate: plate y gives the position across and plate x
        // the position down. Placement works in millimetres on the picture, so they are multiplied
        // by dots per inch over 25.4; at 96 dots per inch, 10 mm is about 37.8 pixels. A map must
        // have been built.
        PlateMapView& view = window->view();
        const MapPlacement at = view.placement();
        const double pixelsPerMm = view.logicalDpiX() / 25.4;
        return {at.surfaceX(*window->map(), y) * pixelsPerMm,
                at.surfaceY(*window->map(), x) * pixelsPerMm};
    }
    // button is the one that caused the event and held is what is down afterwards, as Qt has it: a
    // move during a drag has NoButton and LeftButton, the release LeftButton and NoButton.
    void mouse(QEvent::Type type, QPointF pixel, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons held = Qt::NoButton) {
        PlateMapView& view = window->view();
        QMouseEvent event(type, pixel, view.mapToGlobal(pixel), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    // Moves the mouse over the picture to where the plate point (x, y) is drawn.
    void movePointerTo(double x, double y) { mouse(QEvent::MouseMove, pixelOf(x, y)); }
    // eighths is the wheel's turn in eighths of a degree, Qt's unit: one notch of 15 degrees is
    // 120. The pixel delta is left empty, so the view has only the angle to go by.
    void wheel(QPointF pixel, int eighths) {
        PlateMapView& view = window->view();
        QWheelEvent event(pixel, view.mapToGlobal(pixel), QPoint(), QPoint(0, eighths),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    void key(Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&window->view(), &press);
        }
    }
    // The x and y the pointer's line shows.
    std::pair<double, double> readout() const {
        const QStringList parts = pointerLabel().split(", ");
        EXPECT_EQ(parts.size(), 3) << pointerLabel().toStdString();
        if (parts.size() != 3) {
            return {};
        }
        // mid(4) drops the leading x = and its space, chopped(3) the mm and its space: x = 120.0
        // mm becomes 120.0.
        return {parts[0].mid(4).chopped(3).toDouble(), parts[1].mid(4).chopped(3).toDouble()};
    }
    static void expectSamePlacement(const MapPlacement& a, const MapPlacement& b) {
        EXPECT_NEAR(a.left, b.left, 1e-9);
        EXPECT_NEAR(a.top, b.top, 1e-9);
        EXPECT_NEAR(a.scale, b.scale, 1e-12);
    }

    // The message the cross-arch Draw shows for the design as it is.
    std::vector<std::string> drawMessages() {
        // Draw gets its own dialogs and a throwaway picture, so its messages do not mix with those
        // the window leaves in the fixture's dialogs.
        test::ScriptedDialogs drawDialogs;
        test::RecordingSurface picture(200, 100);
        drawCrossArches(doc, picture, drawDialogs, [] {});
        return drawDialogs.messageTexts();
    }

    test::TempFolder folder;
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    // Built on folder, doc and dialogs, so it is declared after them and destroyed before them.
    std::unique_ptr<PlateMapWindow> window;
    int helpShown = 0;
};

TEST_F(PlateMapWindowTest, OpensOnTheDesignsMapAtOneMillimetre) {
    window->refresh();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_NE(window->map(), nullptr);
    EXPECT_EQ(window->map()->interval, 1.0);
    EXPECT_FALSE(window->map()->contours.empty());
    QComboBox* intervals = child<QComboBox>("mapInterval");
    ASSERT_EQ(intervals->count(), 3);
    EXPECT_EQ(intervals->currentText(), "1 mm");
    EXPECT_EQ(window->windowTitle(), "Plate Map");
}

TEST_F(PlateMapWindowTest, ChoosingAnIntervalRedrawsTheContoursAtIt) {
    window->refresh();
    const std::size_t atOne = window->map()->contours.size();
    QComboBox* intervals = child<QComboBox>("mapInterval");
    for (const auto& [index, interval] : {std::pair{0, 0.5}, std::pair{2, 2.0}}) {
        intervals->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test emits it.
        emit intervals->activated(index);
        ASSERT_NE(window->map(), nullptr);
        EXPECT_EQ(window->map()->interval, interval);
        for (const ContourLine& line : window->map()->contours) {
            // std::remainder gives the distance to the nearest multiple: at 2 mm a level of 6
            // gives 0, while a level of 3 would give -1.
            EXPECT_NEAR(std::remainder(line.level, interval), 0.0, 1e-9) << line.level;
        }
    }
    EXPECT_GT(window->map()->contours.size(), 0u);
    // The loop ended at 2 mm, so the map now has fewer lines than it had at 1 mm.
    EXPECT_LT(window->map()->contours.size(), atOne);
}

TEST_F(PlateMapWindowTest, PointerShowsTheHeightUnderItOrThatItIsOffThePlate) {
    window->show();
    window->waitForMap();
    // Lets pending layout and resize events through, so pixels are worked out for the size the
    // view ends up with.
    QApplication::processEvents();
    ASSERT_NE(window->map(), nullptr);
    const PlateSurface& plate = window->map()->plate;
    // On the centre line at the lower bout the height is the long arch there.
    movePointerTo(62.0, 0.0);
    const QStringList parts = pointerLabel().split(", ");
    ASSERT_EQ(parts.size(), 3) << pointerLabel().toStdString();
    EXPECT_TRUE(parts[0].startsWith("x = ")) << parts[0].toStdString();
    EXPECT_TRUE(parts[1].startsWith("y = ")) << parts[1].toStdString();
    const double x = parts[0].mid(4).chopped(3).toDouble();
    const double y = parts[1].mid(4).chopped(3).toDouble();
    const double height = parts[2].mid(9).chopped(3).toDouble();
    // A pixel is about a quarter of a millimetre of plate at this size.
    EXPECT_NEAR(x, 62.0, 0.6);
    EXPECT_NEAR(y, 0.0, 0.6);
    // The label rounds the height to two decimals, an error of up to 0.005, which the tolerance
    // just covers.
    EXPECT_NEAR(height, plate.height(x, y), 0.006);
    EXPECT_NEAR(height, plate.centreHeight(62.0), 0.1);

    movePointerTo(62.0, plate.outline().halfWidth(62.0) + 3.0);
    EXPECT_EQ(pointerLabel(), "outside the plate");
    // Leaving differs from pointing off the plate: the line is emptied rather than saying the
    // point is outside.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window->view(), &leave);
    EXPECT_EQ(pointerLabel(), "");
}

TEST_F(PlateMapWindowTest, TheWheelZoomsAboutThePointerAndTheReadoutStaysRight) {
    window->show();
    window->waitForMap();
    QApplication::processEvents();
    ASSERT_NE(window->map(), nullptr);
    PlateMapView& view = window->view();
    const MapPlacement whole = view.placement();
    const PlateSurface& plate = window->map()->plate;
    // Worked out once at the whole view and kept: each turn of the wheel happens at this same
    // pixel, where the plate point (62, 20) must stay.
    const QPointF pixel = pixelOf(62.0, 20.0);
    movePointerTo(62.0, 20.0);
    struct Step {
        int eighths;
        double zoom;
    };
    // Three notches in, one out, a touchpad's half notch, far past the limit, back past the
    // whole plate.
    const Step steps[] = {{360, std::pow(1.25, 3)},
                          {-120, std::pow(1.25, 2)},
                          {60, std::pow(1.25, 2.5)},
                          {120 * 40, PlateMapView::kMaxZoom},
                          {-120 * 60, 1.0}};
    // The zooms are totals, not steps. A notch is a factor of 1.25, so 360 gives about 1.953,
    // taking one notch off gives 1.5625, and a half notch multiplies by the root of 1.25 to about
    // 1.747. The last two turns run into the limits, kMaxZoom and 1.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.eighths);
        wheel(pixel, step.eighths);
        EXPECT_NEAR(view.zoom(), step.zoom, 1e-9);
        EXPECT_NEAR(view.placement().scale, whole.scale * step.zoom, 1e-9);
        // The plate point under the pointer stays, and the line says so.
        const auto under = view.platePointAt(pixel);
        ASSERT_TRUE(under);
        EXPECT_NEAR(under->first, 62.0, 1e-6);
        EXPECT_NEAR(under->second, 20.0, 1e-6);
        const auto [x, y] = readout();
        // One decimal is shown, so the value may be off by 0.05; the extra 0.001 is for floating
        // point.
        EXPECT_NEAR(x, 62.0, 0.051);
        EXPECT_NEAR(y, 20.0, 0.051);
        EXPECT_EQ(pointerLabel(), pointerText(*window->map(), under));
    }
    // Zooming out to 1 must give back the first placement, with nothing left over from the zooms
    // about an off-centre pixel.
    expectSamePlacement(view.placement(), whole);

    // Zoomed in, the pointer reads a tenth of a millimetre apart.
    wheel(pixel, 120 * 20);
    for (const auto& [px, py] : {std::pair{62.1, 20.0}, std::pair{62.0, 19.9}}) {
        movePointerTo(px, py);
        const auto [x, y] = readout();
        EXPECT_NEAR(x, px, 0.011);
        EXPECT_NEAR(y, py, 0.011);
        // The height is looked for as text at the x and y shown, so the three numbers on the line
        // have to agree with each other.
        EXPECT_NE(pointerLabel().indexOf(QString::number(plate.height(x, y), 'f', 2)), -1)
            << pointerLabel().toStdString();
    }
}

TEST_F(PlateMapWindowTest, DraggingAndTheKeysMoveTheMapAndTheWholePlateComesBack) {
    window->show();
    window->waitForMap();
    QApplication::processEvents();
    ASSERT_NE(window->map(), nullptr);
    PlateMapView& view = window->view();
    const MapPlacement whole = view.placement();
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    // The keys zoom about the middle of the picture, where the wheel uses the pointer, so this
    // plate point is the one that must not move.
    const auto atMiddle = view.platePointAt(middle);
    key(Qt::Key_Plus, 4);
    EXPECT_NEAR(view.zoom(), std::pow(1.25, 4), 1e-9);
    EXPECT_NEAR(view.platePointAt(middle)->first, atMiddle->first, 1e-9);
    EXPECT_NEAR(view.platePointAt(middle)->second, atMiddle->second, 1e-9);

    // A drag carries the plate point under the pointer along with it.
    const QPointF from = pixelOf(120.0, -15.0);
    const QPointF to = from + QPointF(30.0, -20.0);
    mouse(QEvent::MouseMove, from);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Two moves, the second measured from the same start: if each added its whole offset from the
    // press, the map would go 40 and -25 pixels instead of 30 and -20.
    mouse(QEvent::MouseMove, from + QPointF(10.0, -5.0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(view.platePointAt(to)->first, 120.0, 1e-9);
    EXPECT_NEAR(view.platePointAt(to)->second, -15.0, 1e-9);
    EXPECT_NEAR(readout().first, 120.0, 0.051);

    // A key moves the map under a pointer that stays: the line follows.
    key(Qt::Key_Right);
    // Right moves the map along plate y, the direction that runs across the picture, so y at the
    // fixed pixel leaves -15 by more than a millimetre.
    EXPECT_GT(std::abs(view.platePointAt(to)->second + 15.0), 1.0);
    EXPECT_EQ(pointerLabel(), pointerText(*window->map(), view.platePointAt(to)));

    // However far it is moved, the picture's middle stays on the map.
    key(Qt::Key_Left, 60);
    key(Qt::Key_Up, 60);
    const MapPlacement moved = view.placement();
    const double middleMm = view.width() / 2.0 * 25.4 / view.logicalDpiX();
    // The map's left edge may come as far right as the middle and its right edge as far left as
    // it, no further; both are in millimetres, like the placement.
    EXPECT_LE(moved.left, middleMm + 1e-9);
    EXPECT_GE(moved.left + moved.scale * plateMapWidth(*window->map()), middleMm - 1e-9);
    // Up brings the map down in the picture, so its top is now lower than in the whole view.
    EXPECT_GT(moved.top, whole.top);

    key(Qt::Key_Home);
    EXPECT_EQ(view.zoom(), 1.0);
    expectSamePlacement(view.placement(), whole);
    key(Qt::Key_Minus);
    expectSamePlacement(view.placement(), whole);  // never smaller than the whole plate
    key(Qt::Key_Plus, 3);
    key(Qt::Key_Down, 2);
    child<QPushButton>("mapFit")->click();
    expectSamePlacement(view.placement(), whole);
}

TEST_F(PlateMapWindowTest, AnotherIntervalKeepsTheZoomAndThePartShown) {
    window->show();
    window->waitForMap();
    QApplication::processEvents();
    PlateMapView& view = window->view();
    // Five notches about an off-centre point, so that neither the zoom nor the part shown is what
    // a fresh whole-plate view would have.
    wheel(pixelOf(232.0, 30.0), 120 * 5);
    const double zoom = view.zoom();
    const auto middle = [&view] {
        // The optional is dereferenced unchecked, so this may be called only once the map is
        // there.
        return *view.platePointAt(QPointF(view.width() / 2.0, view.height() / 2.0));
    };
    const auto shown = middle();
    QComboBox* intervals = child<QComboBox>("mapInterval");
    intervals->setCurrentIndex(0);
    emit intervals->activated(0);
    QApplication::processEvents();
    ASSERT_NE(window->map(), nullptr);
    EXPECT_EQ(window->map()->interval, 0.5);
    EXPECT_EQ(view.zoom(), zoom);
    EXPECT_NEAR(middle().first, shown.first, 1e-9);
    EXPECT_NEAR(middle().second, shown.second, 1e-9);
}

TEST_F(PlateMapWindowTest, PointerTextFormatsAPlatePoint) {
    window->refresh();
    const PlateMap& map = *window->map();
    EXPECT_EQ(pointerText(map, std::pair{120.0, -10.0}),
              QStringLiteral("x = 120.0 mm, y = -10.0 mm, height = %1 mm")
                  .arg(map.plate.height(120.0, -10.0), 0, 'f', 2));
    EXPECT_EQ(pointerText(map, std::pair{-30.0, 0.0}), "outside the plate");
    // No point at all, as when the pointer has left, gives an empty line; a point off the plate
    // gives the words.
    EXPECT_EQ(pointerText(map, std::nullopt), "");
}

TEST_F(PlateMapWindowTest, AChangedDesignRedrawsAnOpenMap) {
    window->show();
    window->waitForMap();
    const double before = window->map()->plate.centreHeight(178.0);
    doc.setRowText(2, Column::ArchHeight, "15.5");
    EXPECT_TRUE(window->waitForMap());
    ASSERT_NE(window->map(), nullptr);
    // Row 2 stands at x = 178, so raising its Arch Height must lift the centre line there.
    EXPECT_GT(window->map()->plate.centreHeight(178.0), before + 1.0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlateMapWindowTest, AHiddenMapIsRebuiltWhenItShowsAgain) {
    window->refresh();
    const double before = window->map()->plate.centreHeight(178.0);
    // Changed while the window is hidden, so show has to notice that the finished map is out of
    // date.
    doc.setRowText(2, Column::ArchHeight, "15.5");
    window->show();
    window->waitForMap();
    EXPECT_GT(window->map()->plate.centreHeight(178.0), before + 1.0);
}

// What stops Draw stops the map, with Draw's own message, on opening and on Print and Export,
// and neither asks for a printer nor a file.
TEST_F(PlateMapWindowTest, WhatStopsDrawStopsTheMapWithItsMessage) {
    doc.setRowText(1, Column::ArchHeight, "");
    // Draw's own message is taken as the expected text, so the test does not depend on the
    // wording.
    const std::vector<std::string> draw = drawMessages();
    ASSERT_EQ(draw.size(), 1u);
    window->refresh();
    EXPECT_EQ(window->map(), nullptr);
    EXPECT_EQ(dialogs.messageTexts(), draw);
    EXPECT_EQ(child<QLabel>("mapStatus")->text().toStdString(), draw.front());
    window->printMap();
    window->exportMap();
    // One message for each of refresh, Print and Export, not one for the whole run.
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{draw[0], draw[0], draw[0]}));
    EXPECT_EQ(dialogs.printerDialogs, 0);
    EXPECT_TRUE(dialogs.fileRequests.empty());
}

// Typing through a design that does not yet make a plate raised a box at every keystroke.
TEST_F(PlateMapWindowTest, TypingABadValueShowsWhyInTheWindowWithoutABox) {
    window->show();
    window->waitForMap();
    doc.setRowText(3, Column::ArchWidth, "0");
    window->waitForMap();
    EXPECT_EQ(window->map(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_NE(child<QLabel>("mapStatus")->text().indexOf("Arch Width"), -1)
        << child<QLabel>("mapStatus")->text().toStdString();
    // A value that reads again must bring back the map and empty the status line without any
    // command.
    doc.setRowText(3, Column::ArchWidth, "155");
    window->waitForMap();
    ASSERT_NE(window->map(), nullptr);
    EXPECT_EQ(child<QLabel>("mapStatus")->text(), "");
}

TEST_F(PlateMapWindowTest, PrintTilesTheMapAtFullSizeOnTheChosenPrinter) {
    MachineSettings machine = doc.machineSettings();
    machine.printCheckBars = false;
    doc.setMachineSettings(machine);
    window->refresh();
    window->printMap();
    ASSERT_EQ(dialogs.printerDialogs, 1);
    ASSERT_NE(dialogs.lastPrinter, nullptr);
    EXPECT_TRUE(dialogs.lastPrinter->ended());
    // The same sheets as the command line's PDF: a violin on letter takes two and the assembly.
    int pages = 1;
    // The first page needs no NewPage call, so the count starts at 1: two calls make the three
    // pages.
    for (const auto& call : dialogs.lastPrinter->calls) {
        pages += call.op == test::RecordedCall::Op::NewPage ? 1 : 0;
    }
    EXPECT_EQ(pages,
              plateMapSheets(*window->map(), dialogs.printerWidthMm, dialogs.printerHeightMm));
    EXPECT_EQ(pages, 3);
}

TEST_F(PlateMapWindowTest, ACancelledPrinterPrintsNothing) {
    window->refresh();
    dialogs.printerCancels = true;
    window->printMap();
    EXPECT_EQ(dialogs.printerDialogs, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlateMapWindowTest, ExportProposesTheTitledMapInTheArchingFilesFolder) {
    const FileDialogRequest request = plateMapExportRequest(doc, folder.path().string());
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(std::filesystem::path(request.proposedPath),
              std::filesystem::path(archingFilesFolder(folder.path().string())) / "Sample-map.svg");
    std::vector<std::string> patterns;
    for (const FileFilter& filter : request.filters) {
        patterns.push_back(filter.pattern);
    }
    EXPECT_EQ(patterns, (std::vector<std::string>{"*.pdf", "*.svg", "*.dxf", "*.csv", "*.stl"}));
    EXPECT_EQ(request.filters[static_cast<std::size_t>(request.selectedFilter)].pattern, "*.svg");
}

TEST_F(PlateMapWindowTest, ExportWritesEachKindTheCommandLineWrites) {
    window->refresh();
    const struct {
        const char* name;
        const char* startsWith;
    } cases[] = {
        {"map.svg", "<?xml"}, {"map.csv", "x_mm,y_mm,z_mm\n"}, {"map.stl", "Quorvel plate"}};
    for (const auto& c : cases) {
        const std::string path = (folder.path() / c.name).string();
        dialogs.fileAnswers.push_back(path);
        window->exportMap();
        const std::string bytes = test::readBytes(path);
        // rfind with position 0 can match only at the start, so this asks if the file begins with
        // the text.
        EXPECT_EQ(bytes.rfind(c.startsWith, 0), 0u) << c.name;
    }
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
}

// Letter until a printer dialog has chosen a paper, then that paper.
TEST_F(PlateMapWindowTest, ExportedPagesAreOnThePaperLastChosenForPrinting) {
    window->refresh();
    const std::string path = (folder.path() / "map.pdf").string();
    dialogs.fileAnswers.push_back(path);
    window->exportMap();
    // Points at 72 to the inch, lying on the long side: 11 by 8.5 inches is 792 by 612.
    EXPECT_NE(test::readBytes(path).find("/MediaBox [0 0 792.000000 612.000000]"),
              std::string::npos);
    dialogs.chosenSheet = sheetWithMargins(PaperSize::A4);
    dialogs.fileAnswers.push_back(path);
    window->exportMap();
    // The A4 page, 297 by 210 mm, is 842 by 595 points when rounded.
    EXPECT_NE(test::readBytes(path).find("/MediaBox [0 0 842.000000 595.000000]"),
              std::string::npos);
}

TEST_F(PlateMapWindowTest, ExportRefusesAnUnknownEndingAndAnUnwritableFolder) {
    window->refresh();
    const std::string text = (folder.path() / "map.txt").string();
    const std::string missing = (folder.path() / "no-such-folder" / "map.csv").string();
    // Answers are used in order: the first export gets the unknown ending, the second the missing
    // folder.
    dialogs.fileAnswers = {text, missing};
    window->exportMap();
    window->exportMap();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_NE(dialogs.messages[0].text.find("is not a .pdf, .svg, .dxf, .csv or .stl file name"),
              std::string::npos);
    EXPECT_NE(dialogs.messages[1].text.find("could not be written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(text));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Cancel during an STL's export left a half-written solid, or its temporary file, in the folder.
TEST_F(PlateMapWindowTest, CancelDuringAnStlExportLeavesTheOldFileAndNoOther) {
    window->refresh();
    const std::string path = (folder.path() / "map.stl").string();
    // An earlier file stands at the path, so the cancelled export has to leave its bytes alone as
    // well as add nothing.
    writeFileAtomically(path, std::string_view("the old solid"));
    const auto filesInFolder = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no set order, so the names are sorted to make the two lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = filesInFolder();
    dialogs.fileAnswers.push_back(path);
    bool clicked = false;
    // Queued before the export and run only when the export lets events through, by which time the
    // progress dialog must exist. An ASSERT in here leaves just the lambda, so clicked stays false
    // and the check after the export fails too.
    QTimer::singleShot(0, window.get(), [&] {
        auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("workProgress"));
        ASSERT_NE(progress, nullptr);
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
        clicked = true;
    });
    window->exportMap();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(test::readBytes(path) == "the old solid");
    EXPECT_EQ(filesInFolder(), before);
    EXPECT_EQ(child<QLabel>("mapStatus")->text(),
              QStringLiteral("Export cancelled: nothing was written."));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlateMapWindowTest, AnOutlineFileIsCheckedRememberedAndLeftAgain) {
    window->refresh();
    const double rim = window->map()->plate.xMax() - window->map()->plate.xMin();
    const auto good = folder.path() / "outline.svg";
    // 300 mm for 300 units makes one unit a millimetre: the card is 200 mm wide and as long as the
    // plate in the map.
    test::writeBytes(good,
                     "<svg width=\"300mm\" height=\"400mm\" viewBox=\"0 0 300 400\">"
                     "<path d=\"M 50 10 h 200 v " +
                         std::to_string(rim) + " h -200 z\"/></svg>");
    const auto open = folder.path() / "open.svg";
    // Starts at 0,0 and ends at 0,9, so the line does not close on itself.
    test::writeBytes(open, "<svg viewBox=\"0 0 300 400\"><polyline points=\"0,0 9,9 0,9\"/></svg>");
    dialogs.fileAnswers = {open.string()};
    window->chooseOutline();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("is not closed"), std::string::npos);
    EXPECT_EQ(doc.machineSettings().plateOutlineFile, "");
    // The refused file changes neither the setting nor the map, which keeps the outline derived
    // from the stations.
    EXPECT_TRUE(window->map()->plate.outline().derived());

    dialogs.messages.clear();
    dialogs.fileAnswers = {good.string()};
    window->chooseOutline();
    EXPECT_EQ(doc.machineSettings().plateOutlineFile, good.string());
    ASSERT_NE(window->map(), nullptr);
    EXPECT_FALSE(window->map()->plate.outline().derived());
    EXPECT_NEAR(window->map()->plate.outline().halfWidth(100.0), 100.0, 0.01);
    // Every station is narrower than the 200 mm card: one warning each.
    EXPECT_EQ(dialogs.messages.size(), window->map()->plate.stations().size());
    EXPECT_NE(child<QLabel>("mapOutlineFile")->text().indexOf("outline.svg"), -1);

    dialogs.messages.clear();
    child<QPushButton>("derivedOutline")->click();
    EXPECT_EQ(doc.machineSettings().plateOutlineFile, "");
    EXPECT_TRUE(window->map()->plate.outline().derived());
    EXPECT_TRUE(dialogs.messages.empty());
}

// A remembered outline that no longer fits the design (the plate made longer) is said, and the
// map goes on with the stations' own outline rather than stopping.
TEST_F(PlateMapWindowTest, ARememberedOutlineThatNoLongerFitsFallsBackToTheDerivedOne) {
    window->refresh();
    const double rim = window->map()->plate.xMax() - window->map()->plate.xMin();
    const auto good = folder.path() / "outline.svg";
    test::writeBytes(good, "<svg viewBox=\"0 0 300 400\"><path d=\"M 50 10 h 200 v " +
                               std::to_string(rim) + " h -200 z\"/></svg>");
    MachineSettings settings = doc.machineSettings();
    settings.plateOutlineFile = good.string();
    doc.setMachineSettings(settings);
    // The card was cut to the plate's present length, so the new length makes the two differ by
    // more than the 1 mm allowed.
    doc.setText(Field::PlateLength, "360");
    // Emptied so that messages[0] is what refresh says about the outline.
    dialogs.messages.clear();
    window->refresh();
    ASSERT_NE(window->map(), nullptr);
    EXPECT_TRUE(window->map()->plate.outline().derived());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_NE(dialogs.messages[0].text.find("must agree within 1 mm"), std::string::npos);
    EXPECT_EQ(doc.machineSettings().plateOutlineFile, good.string());
}

TEST_F(PlateMapWindowTest, HelpButtonOpensTheHelpText) {
    child<QPushButton>("mapHelp")->click();
    EXPECT_EQ(helpShown, 1);
}

// Tools > Plate Map... built the map on the interface thread: a design whose contours took
// minutes froze the window, and Exit with it.
TEST_F(PlateMapWindowTest, TheMapIsBuiltOffTheInterfaceThread) {
    window->show();
    EXPECT_TRUE(window->building());
    EXPECT_TRUE(child<QProgressBar>("mapProgress")->isVisible());
    EXPECT_TRUE(child<QPushButton>("cancelMapBuild")->isVisible());
    bool eventsRan = false;
    // Fires only if events are handled, so it tells whether waitForMap kept the interface running
    // while it waited.
    QTimer::singleShot(0, [&eventsRan] { eventsRan = true; });
    EXPECT_TRUE(window->waitForMap());
    EXPECT_TRUE(eventsRan) << "the interface waited on the build";
    EXPECT_FALSE(window->building());
    ASSERT_NE(window->map(), nullptr);
    EXPECT_FALSE(child<QProgressBar>("mapProgress")->isVisible());
    EXPECT_FALSE(child<QPushButton>("cancelMapBuild")->isVisible());
}

TEST_F(PlateMapWindowTest, CancelDropsTheBuildAndTheNextCommandBuildsAgain) {
    window->show();
    ASSERT_TRUE(window->building());
    child<QPushButton>("cancelMapBuild")->click();
    EXPECT_FALSE(window->building());
    // With the build dropped there is no result to wait for, so the answer is false and map()
    // stays null.
    EXPECT_FALSE(window->waitForMap());
    EXPECT_EQ(window->map(), nullptr);
    EXPECT_NE(child<QLabel>("mapStatus")->text().indexOf("cancelled"), -1);
    window->refresh();
    ASSERT_NE(window->map(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A height or slope of 1e9 froze the window for ever; a plate of 1e9 mm ended the program.
TEST_F(PlateMapWindowTest, HostileDesignsEndWithAMapOrTheirMessage) {
    const struct {
        Column column;
        std::optional<Field> field;
        const char* value;
    } cases[] = {
        {Column::ArchHeight, std::nullopt, "1e9"},
        {Column::ArchHeight, std::nullopt, "1e4"},
        {Column::ArchWidth, std::nullopt, "1e308"},
        {Column::EdgeLength, std::nullopt, "-1e9"},
        {Column::ArchHeight, Field::SlopeCBout, "1e9"},
        {Column::ArchHeight, Field::PlateLength, "inf"},
        {Column::ArchHeight, Field::SlopeLowerBout, "nan"},
    };
    window->show();
    for (const auto& c : cases) {
        // When a field is given, the column in that case is not used.
        if (c.field) {
            doc.setText(*c.field, c.value);
        } else {
            doc.setRowText(2, c.column, c.value);
        }
        window->waitForMap();
        EXPECT_FALSE(window->building()) << c.value;
        EXPECT_TRUE(window->map() != nullptr || !child<QLabel>("mapStatus")->text().isEmpty())
            << c.value;
        // The good design is put back and built after each case, so one bad value is tried at a
        // time.
        test::loadWorkedExample(doc);
        window->waitForMap();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace quorvel
