// The page targets: true-size PDF and SVG pages, pen widths in dots, and no half-written files.
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "ports/headless_dialogs.h"
#include "support/gui_app.h"
#include "support/long_arch_designs.h"
#include "support/page_raster.h"
#include "surfaces/paint_surface.h"
#include "windows/printer_surface.h"

namespace quorvel {
namespace {

using test::GrayPage;

// A quarter of an inch, the unprinted border on each side of the PDF and SVG pages. Surface
// coordinates start at its inner corner, so a test adds it before looking for ink on the paper: y
// = 100 mm on the surface is 106.35 mm down the sheet.
constexpr double kMargin = 6.35;
// A point is 1/72 inch. The text tests scale the font's proportions by this em: 0.688 of it for
// the height of a capital, 0.905 for the ascent.
constexpr double kEm78 = 7.8 / 72.0 * 25.4;  // a 7.8-point em, 2.75 mm

// A temporary folder per test, removed with the fixture, so tests can reuse file names without
// seeing each other's output.
class PageTargets : public ::testing::Test {
  protected:
    // The application has to exist before fonts and painters are used. A failed assertion here
    // keeps the test body from running without a folder.
    void SetUp() override {
        test::guiApp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    QString qpath(const char* name) const { return dir.filePath(name); }

    // Reads a finished PDF back as pixels at 600 dpi, where one pixel is one printer dot, 0.0423
    // mm. The document must have been ended first. A fatal assertion cannot be used in a function
    // that returns a value, so a failed read is recorded and a default page goes back to the
    // caller.
    GrayPage rasterise(const char* pdf) const {
        auto page = test::rasterisePdf(path(pdf), 600, path("raster"));
        EXPECT_TRUE(page.has_value()) << "pdftoppm could not read " << pdf;
        return page.value_or(GrayPage{});
    }

    QTemporaryDir dir;
};

// A file that cannot be opened gives the same empty array as an empty file, so a test that cares
// about the difference checks for existence as well.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PageTargets, PdfIsLandscapeLetterDrawnFromTheMargin) {
    auto surface = makePdfSurface(qpath("page.pdf"));
    surface->setScaleMode(ScaleMode::Millimetres);
    // Letter on its side is 279.4 x 215.9 mm; taking 6.35 mm off both ends of each leaves 266.7 x
    // 203.2.
    EXPECT_NEAR(surface->scaleWidth(), 266.7, 1e-6);
    EXPECT_NEAR(surface->scaleHeight(), 203.2, 1e-6);
    surface->setPen(Pen::dots(6));
    surface->line(0.0, 100.0, 100.0, 100.0);
    // The file is complete only after this call, so the raster has to come after it.
    surface->endDoc();

    const GrayPage page = rasterise("page.pdf");
    ASSERT_EQ(page.width, 6600);  // 11 x 8.5 inches at 600 dpi
    ASSERT_EQ(page.height, 5100);
    // A column through the middle of the line, well away from its ends, crosses the stroke once;
    // the length of that run is the pen width.
    const auto across = page.columnRuns(page.px(kMargin + 50.0), 0, page.height);
    ASSERT_EQ(across.size(), 1u);
    // Runs count whole pixels, and pixel n covers n to n + 1, so half a pixel is added to get the
    // true centre.
    EXPECT_NEAR(page.mm(across[0].centre() + 0.5), kMargin + 100.0, 0.03);
    // Six printer dots at 600 dpi: 0.254 mm.
    EXPECT_NEAR(page.mm(across[0].length()), 0.254, 0.045);
    const auto along = page.rowRuns(page.px(kMargin + 100.0), 0, page.width);
    ASSERT_EQ(along.size(), 1u);
    // Round caps add half the pen width at each end.
    EXPECT_NEAR(page.mm(along[0].length()), 100.0 + 0.254, 0.05);
    // The left cap reaches half of 0.254 mm beyond the start of the line, into the margin.
    EXPECT_NEAR(page.mm(along[0].first), kMargin - 0.127, 0.05);
}

TEST_F(PageTargets, PdfPenWidthIsInPrinterDots) {
    struct Case {
        int penWidth;
        double mm;
    };
    // Widths follow from dots / 600 x 25.4: 12 dots are 0.508 mm and 3 are 0.127. Width 0 must
    // still leave a line one dot wide, 0.042 mm.
    for (const Case c : {Case{12, 0.508}, Case{3, 0.127}, Case{0, 0.042}}) {
        SCOPED_TRACE(c.penWidth);
        auto surface = makePdfSurface(qpath("pen.pdf"));
        surface->setPen(Pen::dots(c.penWidth));
        surface->line(10.0, 50.0, 60.0, 50.0);
        surface->endDoc();
        const GrayPage page = rasterise("pen.pdf");
        const auto runs = page.columnRuns(page.px(kMargin + 30.0), 0, page.height);
        // The tolerance below is about one pixel, more than the thinnest line itself, so it is
        // this check that proves the zero-width pen left ink.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_NEAR(page.mm(runs[0].length()), c.mm, 0.045);
    }
}

TEST_F(PageTargets, PdfTextIsTruePointSize) {
    auto surface = makePdfSurface(qpath("text.pdf"));
    surface->setFontSize(FontSize{7.8});
    surface->setCurrentX(20.0);
    surface->setCurrentY(30.0);
    surface->print("H");
    surface->endDoc();

    const GrayPage page = rasterise("text.pdf");
    // Starting values that a blank page leaves crossed, so the height below comes out negative and
    // the test fails instead of passing on nothing.
    int top = page.height;
    int bottom = -1;
    // The letter starts at 20 mm and is narrower than its 2.75 mm em, so a band from 19 to 24 mm
    // holds it with room to spare.
    for (int x = page.px(kMargin + 19.0); x < page.px(kMargin + 24.0); ++x) {
        for (const auto& run : page.columnRuns(x, 0, page.height)) {
            top = std::min(top, run.first);
            bottom = std::max(bottom, run.last);
        }
    }
    // The last row of a run is inside it, hence the + 1. The expected height is 0.688 x 2.75 =
    // 1.89 mm.
    EXPECT_NEAR(page.mm(bottom + 1 - top), 0.688 * kEm78, 0.06);  // cap height of "H"
    // The current position is the top of the text, not its baseline. The foot of the letter is one
    // ascent lower: 6.35 + 30 + 2.49 = 38.84 mm.
    EXPECT_NEAR(page.mm(bottom + 1), kMargin + 30.0 + 0.905 * kEm78, 0.06);
}

TEST_F(PageTargets, SvgIsTrueSizeInMillimetres) {
    auto surface = makeSvgSurface(qpath("page.svg"));
    EXPECT_NEAR(surface->scaleWidth(), 266.7, 1e-9);
    EXPECT_NEAR(surface->scaleHeight(), 203.2, 1e-9);
    surface->setPen(Pen::dots(6));
    surface->line(0.0, 0.0, 10.0, 0.0);
    surface->setFontSize(FontSize{7.8});
    surface->setCurrentX(5.0);
    surface->setCurrentY(5.0);
    surface->print("Width = 205 (mm)");
    // Measured at true size, not at the few units a millimetre font has: as on a PDF page.
    const auto pdf = makePdfSurface(qpath("unused.pdf"));
    // This page serves for measuring and is dropped without being ended, so it leaves no file.
    pdf->setFontSize(FontSize{7.8});
    EXPECT_NEAR(surface->textWidth("Width = 205 (mm)"), pdf->textWidth("Width = 205 (mm)"), 0.1);
    EXPECT_NEAR(surface->textWidth("Width = 205 (mm)"), 21.9, 0.5);
    // Measuring has to be done before this; the file is read back afterwards.
    surface->endDoc();

    const QString svg = QString::fromUtf8(contents(qpath("page.svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"279.4mm\" height=\"215.9mm\"")));
    // The view box has the same numbers as the size in millimetres, so one user unit is one
    // millimetre and the strokes, points and font sizes below can be read as lengths.
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 279.4 215.9\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke-width=\"0.254\"")));
    // The space before the closing quote belongs to the text the writer produces, and the
    // comparison is exact.
    EXPECT_TRUE(svg.contains(QStringLiteral("points=\"6.35,6.35 16.35,6.35 \"")));
    // Excluding '>' keeps the match inside a single text tag; the group captures the bare number.
    const QRegularExpression fontSize(QStringLiteral("<text[^>]*font-size=\"([0-9.]+)\""));
    const auto match = fontSize.match(svg);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_NEAR(match.captured(1).toDouble(), kEm78, 0.001);
}

// The printer correction stretches lengths around the page's origin in the device, lays the
// page out in the printable area divided by it, and leaves text at its size.
TEST_F(PageTargets, CorrectionStretchesLengthsButNotText) {
    auto surface = makeSvgSurface(qpath("corrected.svg"));
    surface->setPrinterCorrection(PrinterCorrection{1.01, 0.99});
    // The page shrinks as lengths are stretched: 266.7 / 1.01 = 264.06 mm across and 203.2 / 0.99
    // = 205.25 mm down, so a line over the full width still ends at the margin.
    EXPECT_NEAR(surface->scaleWidth(), 266.7 / 1.01, 1e-9);
    EXPECT_NEAR(surface->scaleHeight(), 203.2 / 0.99, 1e-9);
    surface->setPen(Pen::dots(6));
    surface->line(0.0, 0.0, 100.0, 0.0);
    surface->line(0.0, 10.0, 0.0, 110.0);
    surface->setFontSize(FontSize{7.8});
    // Measured with the correction in force, for comparison with an uncorrected page at the end.
    const double width = surface->textWidth("Width = 205 (mm)");
    surface->setCurrentX(100.0);
    surface->setCurrentY(100.0);
    surface->print("Width = 205 (mm)");
    surface->endDoc();

    const QString svg = QString::fromUtf8(contents(qpath("corrected.svg")));
    // The margin stays; 100 mm become 101 across and 99 down.
    EXPECT_TRUE(svg.contains(QStringLiteral("points=\"6.35,6.35 107.35,6.35 \"")))
        << svg.toStdString();
    // Both ends are scaled before the margin is added: 10 x 0.99 + 6.35 = 16.25 and 110 x 0.99 +
    // 6.35 = 115.25.
    EXPECT_TRUE(svg.contains(QStringLiteral("points=\"6.35,16.25 6.35,115.25 \"")));
    const QRegularExpression fontSize(QStringLiteral("<text[^>]*font-size=\"([0-9.]+)\""));
    const auto match = fontSize.match(svg);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_NEAR(match.captured(1).toDouble(), kEm78, 0.001);
    const auto plain = makeSvgSurface(qpath("unused.svg"));
    plain->setFontSize(FontSize{7.8});
    EXPECT_DOUBLE_EQ(width, plain->textWidth("Width = 205 (mm)"));
    plain->abortDoc();
}

// Factors that are not positive numbers leave the page as it is.
TEST_F(PageTargets, UnusableCorrectionIsIgnored) {
    auto surface = makePdfSurface(qpath("ignored.pdf"));
    // One bad factor is enough to refuse the pair, even with a good one beside it. NaN is included
    // because comparisons such as "<= 0" are false for it. The three go to the same surface in
    // turn, so a value that stuck would show in the next round too.
    for (const PrinterCorrection c : {PrinterCorrection{0.0, 1.0}, PrinterCorrection{1.0, -1.0},
                                      PrinterCorrection{std::nan(""), 1.0}}) {
        surface->setPrinterCorrection(c);
        EXPECT_NEAR(surface->scaleWidth(), 266.7, 1e-9);
        EXPECT_NEAR(surface->scaleHeight(), 203.2, 1e-9);
    }
    surface->abortDoc();
}

// Far-off points (values are not limited) once wrote numbers a PDF cannot hold, breaking the page.
TEST_F(PageTargets, FarOffSegmentsKeepTheirVisiblePart) {
    auto surface = makePdfSurface(qpath("far.pdf"));
    surface->setPen(Pen::dots(6));
    surface->line(-1e30, 100.0, 1e30, 100.0);
    // Close to the largest float, about 3.4e38, while the other end is on the page: the near end
    // must stay exactly where it was.
    surface->line(50.0, 20.0, 50.0, 3e38);
    surface->endDoc();
    const GrayPage page = rasterise("far.pdf");
    const auto along = page.rowRuns(page.px(kMargin + 100.0), 0, page.width);
    ASSERT_FALSE(along.empty());
    // Ink from the first pixel to the last shows that the line is cut at the edge of the paper or
    // beyond, not at the margin.
    EXPECT_EQ(along.front().first, 0);
    EXPECT_EQ(along.back().last, page.width - 1);
    const auto down = page.columnRuns(page.px(kMargin + 50.0), 0, page.height);
    ASSERT_FALSE(down.empty());
    // The visible end keeps its round cap, half a pen width above 20 mm.
    EXPECT_NEAR(page.mm(down.front().first), kMargin + 20.0 - 0.127, 0.05);
    EXPECT_EQ(down.back().last, page.height - 1);
}

// A document that is aborted or dropped before EndDoc must leave no file and keep an old one.
TEST_F(PageTargets, UnfinishedDocumentLeavesNoFile) {
    for (const bool keepOld : {false, true}) {
        for (const char* name : {"drop.pdf", "drop.svg"}) {
            for (const bool abort : {true, false}) {
                SCOPED_TRACE(std::string(name) + (abort ? " abort" : " drop") +
                             (keepOld ? " over old" : ""));
                const QString target = qpath(name);
                // The two names are used again in later rounds, so each round has to begin without
                // the file.
                QFile::remove(target);
                if (keepOld) {
                    QFile old(target);
                    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                    old.write("old");
                }
                // Shared with the surface so that the result can still be read after the surface
                // is destroyed.
                auto outcome = std::make_shared<FileOutcome>();
                auto surface = QString(name).endsWith("pdf") ? makePdfSurface(target, outcome)
                                                             : makeSvgSurface(target, outcome);
                surface->line(0.0, 0.0, 50.0, 50.0);
                if (abort) {
                    surface->abortDoc();
                    surface->endDoc();  // too late: the document is gone
                }
                // In the rounds without an abort, destruction is what ends the document, so the
                // checks have to follow it.
                surface.reset();
                EXPECT_FALSE(outcome->written);
                EXPECT_EQ(QFile::exists(target), keepOld);
                if (keepOld) {
                    // Existence alone would not notice an old file that had been emptied or
                    // overwritten.
                    EXPECT_EQ(contents(target), QByteArray("old"));
                }
            }
        }
    }
}

TEST_F(PageTargets, UnwritableFileIsReportedNotWritten) {
    auto outcome = std::make_shared<FileOutcome>();
    // The folder is never created, so the page has nowhere to go. The failure comes back through
    // the outcome, and no folder is made for it.
    auto surface = makePdfSurface(qpath("missing-folder/page.pdf"), outcome);
    surface->line(0.0, 0.0, 50.0, 50.0);
    surface->endDoc();
    EXPECT_FALSE(outcome->written);
    EXPECT_FALSE(outcome->error.isEmpty());
    EXPECT_FALSE(QFile::exists(qpath("missing-folder/page.pdf")));
}

// What a print leaves when its page cannot be finished: the long arch of a plate too long for
// the paper is abandoned, and a folder that vanished after the printer dialog (a stick pulled
// out) refuses the page. Neither leaves a file, a temporary one included, and an old file stays.
TEST_F(PageTargets, APrintWhosePageCannotBeFinishedLeavesNoFile) {
    // Both print commands have the same signature, so a plain function pointer lets one loop run
    // them.
    struct Case {
        const char* name;
        CommandOutcome (*print)(const ArchingDocument&, Dialogs&);
        CrossArchMode mode;
        double plateLength;
        bool folderVanishes;
        CommandOutcome outcome;
    };
    // The command's result and the file's are separate. A plate too long for the paper stops the
    // command, but with the folder gone the command still completes and only the file outcome
    // tells that nothing was written.
    const Case cases[] = {
        {"long arch too long", printLongArchCommand, CrossArchMode::Full, 1500, false,
         CommandOutcome::Stopped},
        {"cross arches, folder gone", printCrossArches, CrossArchMode::Full, 356, true,
         CommandOutcome::Completed},
        {"half arches, folder gone", printCrossArches, CrossArchMode::Half, 356, true,
         CommandOutcome::Completed},
        {"long arch, folder gone", printLongArchCommand, CrossArchMode::Full, 356, true,
         CommandOutcome::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = qpath("prints");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + "/page.pdf";
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closing puts the old contents on disk before the print can replace or keep them.
        old.close();
        ArchingDocument doc;
        test::loadScaledPlate(doc, c.plateLength);
        doc.setCrossArchMode(c.mode);
        auto outcome = std::make_shared<FileOutcome>();
        std::ostringstream shown;
        // The folder is removed inside the callback that supplies the surface, just before the
        // surface is made, so it still exists when the command starts.
        HeadlessDialogs dialogs(&shown, [&] {
            if (c.folderVanishes) {
                QDir(folder).removeRecursively();
            }
            return makePdfSurface(target, outcome);
        });
        EXPECT_EQ(c.print(doc, dialogs), c.outcome);
        EXPECT_FALSE(outcome->written);
        if (c.folderVanishes) {
            EXPECT_EQ(outcome->error.toStdString(), "error is  76 Path not found");
            EXPECT_FALSE(QFileInfo::exists(folder));
        } else {
            EXPECT_TRUE(outcome->aborted);
            EXPECT_EQ(shown.str(), "Body length too long on Letter; Tabloid holds it\n");
            // Hidden files are listed too, so a leftover temporary file with a dot name would also
            // fail this.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
            EXPECT_EQ(contents(target), QByteArray("old"));
        }
        QDir(folder).removeRecursively();
    }
}

TEST_F(PageTargets, PrinterPageSettingsShapeThePrintableArea) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(qpath("printer.pdf"));
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // Ownership moves to the surface below. This pointer is for looking at the printer's settings
    // while the surface is alive.
    QPrinter* seen = printer.get();
    auto surface = makePrinterSurface(std::move(printer));
    // A4 upright is 210 mm wide, less 10 mm on each side. This is the starting point that the
    // settings below have to change.
    EXPECT_NEAR(surface->scaleWidth(), 190.0, 0.01);
    surface->setPaperSize(PaperSize::Letter);
    surface->setOrientation(Orientation::Landscape);
    surface->setColourMode(ColourMode::Monochrome);
    // Letter landscape with the driver's 10 mm margins kept.
    EXPECT_NEAR(surface->scaleWidth(), 279.4 - 20.0, 0.01);
    EXPECT_NEAR(surface->scaleHeight(), 215.9 - 20.0, 0.01);
    EXPECT_EQ(seen->colorMode(), QPrinter::GrayScale);
    surface->setPen(Pen::dots(6));
    surface->line(0.0, 0.0, 100.0, 0.0);
    surface->endDoc();
    EXPECT_TRUE(QFile::exists(qpath("printer.pdf")));
}

// The sheet the window counts a Print on is the one the printer surface then draws on.
TEST_F(PageTargets, ThePrinterSheetIsTheLandscapePageThePrintDrawsOn) {
    // A paper with no counterpart in PaperSize, B5 here, has an empty value but still reports its
    // name.
    struct Case {
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
        std::optional<PaperSize> paper;
        const char* name;
    };
    for (const Case& c :
         {Case{QPageSize::A4, QPageLayout::Portrait, PaperSize::A4, "A4"},
          Case{QPageSize::Letter, QPageLayout::Landscape, PaperSize::Letter, "Letter"},
          Case{QPageSize::B5, QPageLayout::Portrait, std::nullopt, "B5"}}) {
        SCOPED_TRACE(c.name);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(qpath("sheet.pdf"));
        // The margins differ on purpose: left and right add up to 10 mm, top and bottom to 12, so
        // a sheet that mixed up the pairs would be 2 mm out.
        printer->setPageLayout(QPageLayout(QPageSize(c.id), c.orientation, QMarginsF(4, 5, 6, 7),
                                           QPageLayout::Millimeter));
        // Has to be read before the printer is moved into the surface. The printer may still be
        // upright here, while the sheet already describes the landscape page.
        const PrinterSheet sheet = printerSheetOf(*printer);
        EXPECT_EQ(sheet.paper, c.paper);
        EXPECT_EQ(sheet.paperName, c.name);
        auto surface = makePrinterSurface(std::move(printer));
        surface->setScaleMode(ScaleMode::Millimetres);
        surface->setOrientation(Orientation::Landscape);
        EXPECT_NEAR(sheet.widthMm, surface->scaleWidth(), 1e-6);
        EXPECT_NEAR(sheet.heightMm, surface->scaleHeight(), 1e-6);
        EXPECT_GT(sheet.widthMm, sheet.heightMm);
        // Only the measurements matter, so the document is given up without a file.
        surface->abortDoc();
    }
}

}  // namespace
}  // namespace quorvel
