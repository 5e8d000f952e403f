// The main window's resize layout and the Draw commands' placements, in twips.
#include "windows/main_window_layout.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Builds the metrics from an inner size alone, in the order inner width, inner height, outer
// width, outer height, outer left. The outer width adds a border on both sides, the outer height
// one border besides the caption and menu, so 10000 by 9000 inside gives 10120 by 9660 outside.
WindowMetrics windowOf(double innerWidth, double innerHeight = 9000) {
    // A border of 60 twips and a caption and menu of 600, as a maximised window has them.
    return {innerWidth, innerHeight, innerWidth + 120, innerHeight + 660, -60};
}

TEST(MainWindowLayout, Picture1FollowsTheInnerWidthAndKeepsItsWidthWhenTooNarrow) {
    struct Case {
        double innerWidth;
        double expectedWidth;
    };
    // The width is what remains right of 5512 less a margin of 300: 10000 - 5512 - 300 = 4188. At
    // 5813 one twip is left and still counts; at 5812 nothing is left, so the 2992 of the geometry
    // passed in stays.
    const Case cases[] = {{10000, 4188}, {5813, 1}, {5812, 2992}, {4000, 2992}};
    for (const Case& c : cases) {
        const auto g = layoutMainWindow({}, windowOf(c.innerWidth), MainView::CrossArch, false);
        EXPECT_DOUBLE_EQ(g.crossPicture.left, 5512) << c.innerWidth;
        EXPECT_DOUBLE_EQ(g.crossPicture.width, c.expectedWidth) << c.innerWidth;
    }
    // A narrow window after a wide one keeps the wide width.
    const auto wide = layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false);
    // The layout keeps no state of its own: the width to fall back on comes in with the previous
    // geometry, here 4188 instead of the initial 2992.
    const auto narrow = layoutMainWindow(wide, windowOf(5000), MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(narrow.crossPicture.width, 4188);
}

TEST(MainWindowLayout, PicturesTakeTheOuterAndInnerHeights) {
    const auto g =
        layoutMainWindow({}, {10000, 9000, 10120, 9660, -60}, MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(g.crossPicture.top, 400);
    EXPECT_DOUBLE_EQ(g.crossPicture.height, 9260);  // outer height less 400: below the inner area
    EXPECT_DOUBLE_EQ(g.longPicture.top, 4712);
    // The long picture runs from its top to the inner bottom: 9000 - 4712 = 4288.
    EXPECT_DOUBLE_EQ(g.longPicture.height, 4288);
    EXPECT_DOUBLE_EQ(g.longPicture.width, 10000);
}

TEST(MainWindowLayout, TooSmallWindowKeepsThePictureSizes) {
    const MainWindowGeometry before;
    // Each computed size would be negative here: 30 - 5812 for the cross picture's width, 300 -
    // 400 for its height and 15 - 4712 for the long picture's height.
    const auto g = layoutMainWindow(before, {30, 15, 150, 300, 0}, MainView::CrossArch, false);
    EXPECT_DOUBLE_EQ(g.crossPicture.width, before.crossPicture.width);
    EXPECT_DOUBLE_EQ(g.crossPicture.height, before.crossPicture.height);
    EXPECT_DOUBLE_EQ(g.longPicture.height, before.longPicture.height);
    const auto zero = layoutMainWindow(before, {}, MainView::LongArch, true);
    EXPECT_GT(zero.crossPicture.height, 0);
    EXPECT_GT(zero.longPicture.height, 0);
}

TEST(MainWindowLayout, HeadingsStandAboveTheTopVisibleSlot) {
    // The last argument says whether the extra row's slot is shown; showing it lifts the headings
    // by 360 twips, from 710 to 350.
    EXPECT_DOUBLE_EQ(layoutMainWindow({}, windowOf(10000), MainView::CrossArch, true).headingTop,
                     350);
    EXPECT_DOUBLE_EQ(layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false).headingTop,
                     710);
}

TEST(MainWindowLayout, CrossArchViewCentresClearDrawingOverPicture1) {
    const auto g = layoutMainWindow({}, windowOf(10000), MainView::CrossArch, false);
    // 606 is half the button's width, so the button is centred on the picture: 5512 + 2094 - 606 =
    // 7000.
    EXPECT_DOUBLE_EQ(g.clearButton.left, 5512 + 4188 / 2.0 - 606);
    EXPECT_DOUBLE_EQ(g.clearButton.top, 80);
    EXPECT_DOUBLE_EQ(g.clearOnRedrawBox.top, 80);
    // 2120 is the box's own width, which leaves 100 twips between its right edge and the button.
    EXPECT_DOUBLE_EQ(g.clearOnRedrawBox.left, g.clearButton.left - 2120 - 100);
    EXPECT_FALSE(g.yScaleVisible);
    // The Draw puts the clear-on-redraw box 200 to the left instead of the layout's 100.
    EXPECT_DOUBLE_EQ(placeAfterCrossArchDraw(g).clearOnRedrawBox.left,
                     g.clearButton.left - 2120 - 200);
}

TEST(MainWindowLayout, LongArchViewAfterAResizeMovesTheButtonsButNotTheYScale) {
    const WindowMetrics window = windowOf(10000);
    const auto first = layoutMainWindow({}, window, MainView::CrossArch, false);
    const auto drawn = placeForLongArchDraw(first, window);
    EXPECT_DOUBLE_EQ(drawn.longPicture.left, -60);  // the window's outer left, not 0
    EXPECT_DOUBLE_EQ(drawn.clearButton.left, 10120 / 2.0 - 606);
    // The button's height of 252 and a gap of 40 are taken off the picture's top, giving 4420.
    EXPECT_DOUBLE_EQ(drawn.clearButton.top, 4712 - 252 - 40);
    EXPECT_DOUBLE_EQ(drawn.clearOnRedrawBox.left, drawn.clearButton.right() + 400);
    // The field, 288 high, ends 300 twips above the button: 4420 - 288 - 300 = 3832.
    EXPECT_DOUBLE_EQ(drawn.yScaleField.top, drawn.clearButton.top - 288 - 300);
    EXPECT_DOUBLE_EQ(drawn.yScaleField.left, drawn.clearButton.left + 400);
    EXPECT_DOUBLE_EQ(drawn.yScaleLabel.top, drawn.yScaleField.top - 50);
    EXPECT_DOUBLE_EQ(drawn.yScaleLabel.left, drawn.yScaleField.left - 1212);
    EXPECT_DOUBLE_EQ(drawn.slopesFrame.top, 720);
    EXPECT_DOUBLE_EQ(drawn.slopesFrame.left, 5612);
    EXPECT_TRUE(drawn.yScaleVisible);

    const auto resized = layoutMainWindow(drawn, window, MainView::LongArch, false);
    // The resize widens the gap above the picture from 40 to 50 twips and narrows the one between
    // button and box from 400 to 200.
    EXPECT_DOUBLE_EQ(resized.clearButton.top, drawn.clearButton.top - 10);
    EXPECT_DOUBLE_EQ(resized.clearButton.left, drawn.clearButton.left);
    EXPECT_DOUBLE_EQ(resized.clearOnRedrawBox.left, drawn.clearOnRedrawBox.left - 200);
    // These are compared as whole rectangles, so neither place nor size may change while the
    // window still has room for them.
    EXPECT_EQ(resized.yScaleField, drawn.yScaleField);
    EXPECT_EQ(resized.yScaleLabel, drawn.yScaleLabel);
    EXPECT_EQ(resized.slopesFrame, drawn.slopesFrame);
    EXPECT_TRUE(resized.yScaleVisible);
    EXPECT_DOUBLE_EQ(resized.longPicture.left, -60);
}

// A restored window at 400 px from the screen's left put the long-arch picture 400 px into the
// window, and the y-scale field placed in the maximised window stood beyond the restored one.
TEST(MainWindowLayout, LongArchViewAfterARestoreStandsInsideTheWindow) {
    const WindowMetrics maximised = windowOf(23880);
    const auto drawn = placeForLongArchDraw(
        layoutMainWindow({}, maximised, MainView::CrossArch, false), maximised);
    // An outer left of 6000 twips is 400 pixels. Only a negative outer left may shift the picture;
    // a positive one counts as 0.
    const WindowMetrics restored{11892, 6204, 12012, 6864, 6000};
    const auto after = layoutMainWindow(drawn, restored, MainView::LongArch, false);
    EXPECT_DOUBLE_EQ(after.longPicture.left, 0);
    EXPECT_DOUBLE_EQ(after.longPicture.width, 11892);
    // The Draw put the field's left at 12000 - 606 + 400 = 11794, just 98 twips short of this
    // inner width, so it has to move left, and its label with it.
    EXPECT_LE(after.yScaleField.right(), 11892);
    EXPECT_DOUBLE_EQ(after.yScaleLabel.right(), after.yScaleField.left);
    EXPECT_DOUBLE_EQ(after.yScaleField.top, drawn.yScaleField.top);
    EXPECT_DOUBLE_EQ(placeForLongArchDraw(after, restored).longPicture.left, 0);

    const auto again = layoutMainWindow(after, maximised, MainView::LongArch, false);
    EXPECT_DOUBLE_EQ(again.longPicture.left, -60);
    // The field moves only when it would not fit, so widening the window again does not take it
    // back to where the Draw put it.
    EXPECT_EQ(again.yScaleField, after.yScaleField);
}

}  // namespace
}  // namespace quorvel
