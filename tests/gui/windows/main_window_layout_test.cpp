// The main window's resize layout and the Draw commands' placements, in twips.
#include "windows/main_window_layout.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

WindowMetrics windowOf(double innerWidth, double innerHeight = 9000) {
    // A border of 60 twips and a caption and menu of 600, as a maximised window has them.
    return {innerWidth, innerHeight, innerWidth + 120, innerHeight + 660, -60};
}

TEST(MainWindowLayout, Picture1FollowsTheInnerWidthAndKeepsItsWidthWhenTooNarrow) {
    struct Case {
        double innerWidth;
        double expectedWidth;
    };
    const Case cases[] = {{10000, 4188}, {5813, 1}, {5812, 2992}, {4000, 2992}};
    for (const Case& c : cases) {
        const auto g = layoutMainWindow({}, windowOf(c.innerWidth), MainView::CrossArch, false);
        EXPECT_DOUBLE_EQ(g.picture1.left, 5512) << c.innerWidth;
        EXPECT_DOUBLE_EQ(g.picture1.width, c.expectedWidth) << c.innerWidth;
    }
    // A narrow window after a wide one keeps the wide width.
    const auto wide = layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false);
    const auto narrow = layoutMainWindow(wide, windowOf(5000), MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(narrow.picture1.width, 4188);
}

TEST(MainWindowLayout, PicturesTakeTheOuterAndInnerHeights) {
    const auto g =
        layoutMainWindow({}, {10000, 9000, 10120, 9660, -60}, MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(g.picture1.top, 400);
    EXPECT_DOUBLE_EQ(g.picture1.height, 9260);  // outer height less 400: below the inner area
    EXPECT_DOUBLE_EQ(g.picture2.top, 4712);
    EXPECT_DOUBLE_EQ(g.picture2.height, 4288);
    EXPECT_DOUBLE_EQ(g.picture2.width, 10000);
}

TEST(MainWindowLayout, TooSmallWindowKeepsThePictureSizes) {
    const MainWindowGeometry before;
    const auto g = layoutMainWindow(before, {30, 15, 150, 300, 0}, MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(g.picture1.width, before.picture1.width);
    EXPECT_DOUBLE_EQ(g.picture1.height, before.picture1.height);
    EXPECT_DOUBLE_EQ(g.picture2.height, before.picture2.height);
    const auto zero = layoutMainWindow(before, {}, MainView::LongArch, true);
    EXPECT_GT(zero.picture1.height, 0);
    EXPECT_GT(zero.picture2.height, 0);
}

TEST(MainWindowLayout, HeadingsStandAboveTheTopVisibleSlot) {
    EXPECT_DOUBLE_EQ(layoutMainWindow({}, windowOf(10000), MainView::CrossArch, true).headingTop,
                     350);
    EXPECT_DOUBLE_EQ(layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false).headingTop,
                     710);
}

TEST(MainWindowLayout, CrossArchViewCentresClearDrawingOverPicture1) {
    const auto g = layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(g.command1.left, 5512 + 4188 / 2.0 - 606);
    EXPECT_DOUBLE_EQ(g.command1.top, 80);
    EXPECT_DOUBLE_EQ(g.check1.top, 80);
    EXPECT_DOUBLE_EQ(g.check1.left, g.command1.left - 2120 - 100);
    EXPECT_FALSE(g.yScaleVisible);
    // The Draw puts Check1 200 to the left instead of the layout's 100.
    EXPECT_DOUBLE_EQ(placeAfterCrossArchDraw(g).check1.left, g.command1.left - 2120 - 200);
}

TEST(MainWindowLayout, LongArchViewAfterAResizeMovesTheButtonsButNotTheYScale) {
    const WindowMetrics window = windowOf(10000);
    const auto first = layoutMainWindow({}, window, MainView::CrossArch, false);
    const auto drawn = placeForLongArchDraw(first, window);
    EXPECT_DOUBLE_EQ(drawn.picture2.left, -60);  // the window's outer left, not 0
    EXPECT_DOUBLE_EQ(drawn.command1.left, 10120 / 2.0 - 606);
    EXPECT_DOUBLE_EQ(drawn.command1.top, 4712 - 252 - 40);
    EXPECT_DOUBLE_EQ(drawn.check1.left, drawn.command1.right() + 400);
    EXPECT_DOUBLE_EQ(drawn.text9.top, drawn.command1.top - 288 - 300);
    EXPECT_DOUBLE_EQ(drawn.text9.left, drawn.command1.left + 400);
    EXPECT_DOUBLE_EQ(drawn.label11.top, drawn.text9.top - 50);
    EXPECT_DOUBLE_EQ(drawn.label11.left, drawn.text9.left - 1212);
    EXPECT_DOUBLE_EQ(drawn.frame3.top, 720);
    EXPECT_DOUBLE_EQ(drawn.frame3.left, 5612);
    EXPECT_TRUE(drawn.yScaleVisible);

    const auto resized = layoutMainWindow(drawn, window, MainView::LongArch, false);
    EXPECT_DOUBLE_EQ(resized.command1.top, drawn.command1.top - 10);
    EXPECT_DOUBLE_EQ(resized.command1.left, drawn.command1.left);
    EXPECT_DOUBLE_EQ(resized.check1.left, drawn.check1.left - 200);
    EXPECT_EQ(resized.text9, drawn.text9);
    EXPECT_EQ(resized.label11, drawn.label11);
    EXPECT_EQ(resized.frame3, drawn.frame3);
    EXPECT_TRUE(resized.yScaleVisible);
    EXPECT_DOUBLE_EQ(resized.picture2.left, -60);
}

}  // namespace
}  // namespace quorvel
