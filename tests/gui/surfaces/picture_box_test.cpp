// The picture box: a persistent image in millimetres that survives growing and clears on Cls.
#include "widgets/picture_box.h"

#include <gtest/gtest.h>

#include "support/gui_app.h"

namespace quorvel {
namespace {

class PictureBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { box.resize(480, 240); }

    bool isBackground(int x, int y) const {
        return box.image().pixelColor(x, y) == box.backgroundColour();
    }
    int backgroundPixels() const {
        const QImage& image = box.image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += isBackground(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    // The application must exist before the widget.
    bool appReady_ = (test::guiApp(), true);
    PictureBox box;
};

TEST_F(PictureBoxTest, SurfaceIsTheWidgetInMillimetresAtScreenDpi) {
    // 96 dpi under the offscreen platform: 480 x 240 pixels are 127 x 63.5 mm.
    EXPECT_NEAR(box.surface().scaleWidth(), 127.0, 1e-9);
    EXPECT_NEAR(box.surface().scaleHeight(), 63.5, 1e-9);
    EXPECT_EQ(box.image().size(), QSize(480, 240));
}

TEST_F(PictureBoxTest, GrowingKeepsTheDrawingAndFillsTheRest) {
    box.clear();
    box.surface().setPen(Pen::dots(2));
    box.surface().line(0.0, 10.0, 127.0, 10.0);  // a line at pixel row 37.8
    box.resize(800, 400);
    ASSERT_EQ(box.image().size(), QSize(800, 400));
    EXPECT_NEAR(box.surface().scaleWidth(), 800 / 96.0 * 25.4, 1e-9);
    EXPECT_FALSE(isBackground(240, 38));
    EXPECT_TRUE(isBackground(600, 38));
    EXPECT_TRUE(isBackground(240, 300));
    // Drawing goes on in the grown image.
    box.surface().line(0.0, 100.0, 200.0, 100.0);
    EXPECT_FALSE(isBackground(700, 378));
}

TEST_F(PictureBoxTest, ShrinkingCropsAndClearBlanksEverything) {
    box.surface().setPen(Pen::dots(3));
    box.surface().line(0.0, 30.0, 120.0, 30.0);
    box.resize(100, 50);
    EXPECT_EQ(box.image().size(), QSize(100, 50));
    box.surface().line(1.0, 1.0, 20.0, 10.0);
    EXPECT_LT(backgroundPixels(), 100 * 50);
    box.clear();
    EXPECT_EQ(backgroundPixels(), 100 * 50);
    EXPECT_EQ(box.surface().currentX(), 0.0);
    EXPECT_EQ(box.surface().currentY(), 0.0);
}

// A restored window cropped the long-arch drawing, and maximising again showed it cut off.
TEST_F(PictureBoxTest, GrowingBackAfterAShrinkShowsTheWholeDrawing) {
    box.clear();
    box.surface().setPen(Pen::dots(2));
    box.surface().line(0.0, 10.0, 127.0, 10.0);
    box.resize(100, 50);
    box.image();
    box.resize(480, 240);
    EXPECT_FALSE(isBackground(400, 38));
    // Once erased, nothing of the old drawing comes back.
    box.resize(100, 50);
    box.clear();
    box.resize(480, 240);
    EXPECT_EQ(backgroundPixels(), 480 * 240);
}

}  // namespace
}  // namespace quorvel
