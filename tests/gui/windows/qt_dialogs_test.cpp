// The file dialogs' filter texts and the sheet the printer dialog opens on.
#include "windows/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "support/gui_app.h"
#include "surfaces/paint_surface.h"
#include "windows/printer_surface.h"

namespace quorvel {
namespace {

TEST(QtDialogs, FiltersNameTheirPatternOnce) {
    const std::vector<FileFilter> filters{
        {"All Files (*.*)", "*.*"}, {"Arching files(*.arh)", "*.arh"}, {"Batch Files", "*.bat"}};
    EXPECT_EQ(fileDialogFilters(filters),
              (QStringList{"All Files (*.*)", "Arching files(*.arh)", "Batch Files (*.bat)"}));
}

// Save as "Sample" under the arching-files filter wrote "Sample" and made the title "Sa";
// retrieve of "MyPlate" missed MyPlate.arh.
TEST(QtDialogs, ChosenFilterAddsItsExtensionToABareName) {
    QTemporaryDir dir;
    const QString bare = dir.filePath("Plain");
    QFile(bare).open(QIODevice::WriteOnly);
    struct Case {
        QString path;
        std::string pattern;
        bool opening;
        QString expected;
    };
    const Case cases[] = {
        {dir.filePath("Sample"), "*.arh", false, dir.filePath("Sample.arh")},
        {dir.filePath("Sample.arh"), "*.arh", false, dir.filePath("Sample.arh")},
        {dir.filePath("Sample.ARH"), "*.arh", false, dir.filePath("Sample.ARH")},
        {dir.filePath("v1.2"), "*.arh", false, dir.filePath("v1.2.arh")},
        {dir.filePath("MyPlate"), "*.arh", true, dir.filePath("MyPlate.arh")},
        {bare, "*.arh", true, bare},  // an existing file opens as typed
        {bare, "*.arh", false, bare + ".arh"},
        {dir.filePath("Sample"), "*.*", false, dir.filePath("Sample")},
        {dir.filePath("Sample"), "*.bat", false, dir.filePath("Sample.bat")},
        {dir.filePath("Sample"), "*", false, dir.filePath("Sample")},
    };
    const std::vector<FileFilter> filters = {{"Arching files(*.arh)", "*.arh"}};
    for (const Case& c : cases) {
        EXPECT_EQ(withFilterExtension(c.path, c.pattern, filters, c.opening), c.expected)
            << c.path.toStdString() << " " << c.pattern;
    }
}

// "map.stl" typed with the SVG filter chosen was written as "map.stl.svg", an SVG.
TEST(QtDialogs, ANameEndingInAnotherFiltersExtensionKeepsIt) {
    const std::vector<FileFilter> filters = {{"SVG files (*.svg)", "*.svg"},
                                             {"STL solid (*.stl)", "*.stl"},
                                             {"Outline drawings (*.svg *.dxf)", "*.svg *.dxf"}};
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"/d/map.stl", "/d/map.stl"},
        {"/d/map.STL", "/d/map.STL"},
        {"/d/map.dxf", "/d/map.dxf"},
        {"/d/map.pdf", "/d/map.pdf.svg"},  // not an ending this dialog writes
        {"/d/map", "/d/map.svg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withFilterExtension(c.path, "*.svg", filters, false), c.expected)
            << c.path.toStdString();
    }
}

TEST(QtDialogs, SaveDialogGivesTheBareNameTheArchingExtension) {
    test::guiApp();
    QTemporaryDir dir;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.proposedPath = dir.filePath("Proposed.arh").toStdString();
    request.filters = {{"All Files (*.*)", "*.*"}, {"Arching files(*.arh)", "*.arh"}};
    request.selectedFilter = 1;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(QStringLiteral("Sample"));
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    QtDialogs dialogs;
    const std::optional<std::string> chosen = dialogs.chooseFile(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QString::fromStdString(*chosen), dir.filePath("Sample.arh"));
}

// Regression: the sheet counts assumed letter until the first print, while the printer dialog
// opened on the system's default paper. Before any print, and after one on other paper, the
// sheet a Print is planned on is the sheet the printer dialog shows.
TEST(QtDialogs, TheOpeningSheetIsThePaperThePrinterDialogOpensOn) {
    test::guiApp();
    QtDialogs dialogs;
    std::vector<std::string> shown;
    const auto acceptWith = [&shown](std::optional<QPageSize> paper) {
        QTimer::singleShot(0, [&shown, paper] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                shown.push_back(printerSheetOf(*dialog->printer()).paperName);
                if (paper) {
                    dialog->printer()->setPageSize(*paper);
                }
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
    };
    const auto before = dialogs.openingSheet();
    ASSERT_TRUE(before);
    ASSERT_NE(before->metrics, nullptr);
    acceptWith(QPageSize(QPageSize::A3));
    ASSERT_NE(dialogs.choosePrinter(), nullptr);
    const auto after = dialogs.openingSheet();
    ASSERT_TRUE(after);
    acceptWith(std::nullopt);
    ASSERT_NE(dialogs.choosePrinter(), nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], before->sheet.paperName);
    EXPECT_EQ(shown[1], after->sheet.paperName);
    EXPECT_EQ(after->sheet.paper, PaperSize::A3);
}

// The printer dialog forgot the file a print went to: each print to a file asked for it again.
TEST(QtDialogs, ThePrinterDialogOpensOnTheOutputFileChosenLast) {
    test::guiApp();
    QtDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("cello.pdf");
    QString shown;
    QTimer::singleShot(0, [file] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            // The dialog's own file field, as the maker types into it.
            if (auto* name = dialog->findChild<QLineEdit*>("filename")) {
                name->setText(file);
            }
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    const auto first = dialogs.choosePrinter();
    ASSERT_NE(first, nullptr);
    if (dialogs.lastPrintTarget() != "cello.pdf") {
        GTEST_SKIP() << "this printer dialog sets its own output";
    }
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->printer()->outputFileName();
            QMetaObject::invokeMethod(dialog, "reject");
        }
    });
    EXPECT_EQ(dialogs.choosePrinter(), nullptr);
    EXPECT_EQ(shown, file);
}

}  // namespace
}  // namespace quorvel
