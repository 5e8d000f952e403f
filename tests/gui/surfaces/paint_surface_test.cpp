// The QPainter surface on images: millimetres at the image's resolution, pens, text and colours.
#include "surfaces/paint_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "support/gui_app.h"
#include "support/page_raster.h"

namespace quorvel {
namespace {

using test::GrayPage;

// A blank picture that carries its own resolution. Sizes are cut down to whole pixels: 100 mm at
// 96 dpi is 377.95, so 377 wide.
QImage whiteImage(double widthMm, double heightMm, double dpi) {
    QImage image(static_cast<int>(widthMm / kMmPerInch * dpi),
                 static_cast<int>(heightMm / kMmPerInch * dpi), QImage::Format_RGB32);
    // Qt stores resolution as whole dots per metre, so 96 dpi becomes 3780 rather than 3779.5. The
    // rounding is far below the tolerances used here.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined contents; without the fill, stray pixels could count as ink.
    image.fill(Qt::white);
    return image;
}

// Turns a picture into the page type the PDF tests measure, so runs and millimetres are worked out
// the same way for both.
GrayPage grayOf(const QImage& image, double dpi) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    GrayPage page;
    page.width = gray.width();
    page.height = gray.height();
    page.dpi = dpi;
    // Copied row by row because QImage may pad its rows to a multiple of four bytes; one block
    // copy would shift the later rows.
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        page.pixels.insert(page.pixels.end(), line, line + gray.width());
    }
    return page;
}

class PaintSurfaceOnImage : public ::testing::Test {
  protected:
    void SetUp() override { test::guiApp(); }
};

TEST_F(PaintSurfaceOnImage, LineLengthFollowsTheImageResolution) {
    for (const double dpi : {96.0, 150.0, 300.0}) {
        SCOPED_TRACE(dpi);
        QImage image = whiteImage(100.0, 60.0, dpi);
        {
            // The inner block destroys the surface, and so finishes its painting, before the
            // picture is read.
            PaintSurface surface(&image, 100.0, 60.0);
            surface.setPen(Pen::dots(1));
            surface.line(10.0, 20.0, 90.0, 20.0);
        }
        const GrayPage page = grayOf(image, dpi);
        const auto runs = page.rowRuns(page.px(20.0), 0, page.width);
        ASSERT_EQ(runs.size(), 1u);
        // Tolerances are given in pixels, since a millimetre value that suits 300 dpi would be too
        // strict at 96.
        EXPECT_NEAR(page.mm(runs[0].first), 10.0, page.mm(1.5));
        EXPECT_NEAR(page.mm(runs[0].length()), 80.0, page.mm(2.0));
    }
}

TEST_F(PaintSurfaceOnImage, PenWidthCountsPixelsAndNeverVanishes) {
    struct Case {
        int penWidth;
        int pixels;
    };
    // Zero and negative widths both fall back to one pixel; from 1 upwards the width is the number
    // of pixels.
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.penWidth);
        QImage image = whiteImage(50.0, 30.0, 96.0);
        {
            PaintSurface surface(&image, 50.0, 30.0);
            surface.setPen(Pen::dots(c.penWidth));
            surface.line(5.0, 15.1, 45.0, 15.1);
        }
        const GrayPage page = grayOf(image, 96.0);
        const auto runs = page.columnRuns(page.px(25.0), 0, page.height);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].length(), c.pixels);
    }
}

TEST_F(PaintSurfaceOnImage, TextIsPointSizedWithItsTopLeftAtThePen) {
    const double dpi = 300.0;
    QImage image = whiteImage(40.0, 30.0, dpi);
    PaintSurface surface(&image, 40.0, 30.0);
    surface.setFontSize(FontSize{7.8});
    surface.setCurrentX(10.0);
    surface.setCurrentY(10.0);
    surface.print("H");
    // The line advance is the font's height: ascent and descent of Arial metrics.
    EXPECT_NEAR(surface.currentY() - 10.0, 1.117 * 7.8 / 72.0 * kMmPerInch, 0.1);
    // The surface is still alive here, so painting has to be ended explicitly before the pixels
    // are read.
    surface.endPainting();

    const GrayPage page = grayOf(image, dpi);
    // Starting values outside the picture: if nothing was drawn they stay there and the checks
    // below fail.
    int top = page.height;
    int bottom = -1;
    int left = page.width;
    // The letter is the only ink, so the whole picture can be searched for its edges.
    for (int x = 0; x < page.width; ++x) {
        for (const auto& run : page.columnRuns(x, 0, page.height)) {
            top = std::min(top, run.first);
            bottom = std::max(bottom, run.last);
            left = std::min(left, x);
        }
    }
    const double em = 7.8 / 72.0 * kMmPerInch;                 // 2.75 mm
    EXPECT_NEAR(page.mm(bottom + 1 - top), 0.688 * em, 0.1);   // cap height of "H"
    EXPECT_NEAR(page.mm(bottom + 1), 10.0 + 0.905 * em, 0.1);  // baseline one ascent down
    EXPECT_NEAR(page.mm(left), 10.0, 0.3);
}

// A size that was not a positive number once reached the line advance but not the font drawn.
TEST_F(PaintSurfaceOnImage, FontSizeThatIsNotPositiveLeavesTextAndAdvanceAsTheyWere) {
    QImage image = whiteImage(40.0, 30.0, 300.0);
    PaintSurface surface(&image, 40.0, 30.0);
    surface.setFontSize(FontSize{7.8});
    const double width = surface.textWidth("Width");
    // Text is drawn once at the good size, giving the line advance that each refused size has to
    // reproduce.
    surface.print("H");
    const double advance = surface.currentY();
    // NaN is neither below nor above zero, so it needs its own round beside zero and a negative
    // size.
    for (const double points : {0.0, -3.0, std::nan("")}) {
        SCOPED_TRACE(points);
        surface.setFontSize(FontSize{points});
        EXPECT_EQ(surface.fontSize(), FontSize{7.8});
        EXPECT_DOUBLE_EQ(surface.textWidth("Width"), width);
        // Back to the top, so that the position after printing is again a single advance.
        surface.setCurrentY(0.0);
        surface.print("H");
        EXPECT_DOUBLE_EQ(surface.currentY(), advance);
    }
}

// A surface that kept the fonts and scale read from its old picture measured and drew on the new
// one at the old resolution: text half or twice its width (hinting alone moves it a few per
// cent), lines half or twice their length.
TEST_F(PaintSurfaceOnImage, MovedToAnotherResolutionMeasuresTextOnTheNewPicture) {
    // One resolution is exactly twice the other, so a stale font or scale would be wrong by a
    // factor of two, far outside the 10 per cent allowed for hinting.
    QImage coarse = whiteImage(40.0, 30.0, 96.0);
    QImage fine = whiteImage(40.0, 30.0, 192.0);
    PaintSurface surface(&coarse, 40.0, 30.0);
    surface.setFontSize(FontSize{10.0});
    // Drawing on the first picture makes the surface use its fonts and scale there before it is
    // moved.
    surface.print("H");
    const double width = surface.textWidth("Width of a caption");
    const double height = surface.lineHeightAt(10.0);
    surface.setDevice(&fine, 40.0, 30.0);
    EXPECT_NEAR(surface.textWidth("Width of a caption"), width, 0.1 * width);
    EXPECT_NEAR(surface.lineHeightAt(10.0), height, 0.1 * height);
    surface.line(10.0, 20.0, 30.0, 20.0);
    surface.endPainting();
    const GrayPage page = grayOf(fine, 192.0);
    const auto runs = page.rowRuns(page.px(20.0), 0, page.width);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(page.mm(runs[0].length()), 20.0, page.mm(2.0));
}

TEST_F(PaintSurfaceOnImage, ColourUsesTheSixteenColourPalette) {
    struct Case {
        int index;
        QRgb colour;
    };
    // Index 9 is blue and 12 is red, so swapped channels would show. Index 99 is outside the
    // sixteen and comes out black.
    for (const Case c : {Case{0, 0x000000}, Case{9, 0x0000FF}, Case{12, 0xFF0000},
                         Case{7, 0xC0C0C0}, Case{99, 0x000000}}) {
        SCOPED_TRACE(c.index);
        QImage image = whiteImage(20.0, 20.0, 96.0);
        {
            PaintSurface surface(&image, 20.0, 20.0);
            surface.setPen(Pen::dots(3));
            surface.setColour(Colour{c.index});
            surface.line(2.0, 10.0, 18.0, 10.0);
        }
        // The centre lies on the three-pixel line. The mask drops the alpha byte, which the
        // expected values do not have.
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, c.colour);
    }
}

}  // namespace
}  // namespace quorvel
