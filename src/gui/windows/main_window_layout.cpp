// The main window's resize layout and the places the two Draw commands give the controls.
#include "windows/main_window_layout.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr double kCrossPictureTop = 400;

void layoutPictures(MainWindowGeometry& g, const WindowMetrics& window) {
    g.crossPicture.left = g.topShapeField.right() + 100;
    const double width = window.innerWidth - (g.topShapeField.right() + 400);
    if (width > 0) {
        g.crossPicture.width = width;
    }
    g.crossPicture.top = kCrossPictureTop;
    // The outer height, not the inner one: the picture runs below the inner area on purpose.
    // A window too small for any picture keeps the height it had rather than a zero or negative
    // one.
    const double height = window.outerHeight - kCrossPictureTop;
    if (height > 0) {
        g.crossPicture.height = height;
    }
    g.longPicture.width = window.innerWidth;
    g.longPicture.top = g.crossArchFrame.top + g.crossArchFrame.height + 20;
    const double height2 = window.innerHeight - g.longPicture.top;
    if (height2 > 0) {
        g.longPicture.height = height2;
    }
}

// The long-arch picture's left edge: the window's outer left while that lies at or before the
// screen's edge (a maximised window's border), never the restored window's place on the screen.
double longPictureLeft(const WindowMetrics& window) {
    return std::min(window.outerLeft, 0.0);
}

// The y-scale field and its caption keep their places while they fit; a window narrowed after
// the Draw moves them left just enough to show them whole.
void keepYScaleInside(MainWindowGeometry& g, double innerWidth) {
    const double over = g.yScaleField.right() - innerWidth;
    if (over > 0) {
        g.yScaleField.left = std::max(g.yScaleField.left - over, g.yScaleLabel.width);
        g.yScaleLabel.left = g.yScaleField.left - g.yScaleLabel.width;
    }
}

}  // namespace

double headingTopFor(const MainWindowGeometry& g, bool extraRowShown) {
    return g.slotTops[extraRowShown ? 5 : 4] - g.headingHeight;
}

MainWindowGeometry layoutMainWindow(MainWindowGeometry g, const WindowMetrics& window,
                                    MainView view, bool extraRowShown) {
    layoutPictures(g, window);
    if (view == MainView::CrossArch) {
        g.clearButton.left =
            g.crossPicture.left + g.crossPicture.width / 2 - g.clearButton.width / 2;
        g.clearButton.top = 80;
        g.clearOnRedrawBox.top = g.clearButton.top;
        g.clearOnRedrawBox.left = g.clearButton.left - g.clearOnRedrawBox.width - 100;
        g.yScaleVisible = false;
    } else {
        g.longPicture.left = longPictureLeft(window);
        g.longPicture.width = window.innerWidth;
        g.clearButton.left = window.outerWidth / 2 - g.clearButton.width / 2;
        g.clearButton.top = g.longPicture.top - g.clearButton.height - 50;
        keepYScaleInside(g, window.innerWidth);
        g.clearOnRedrawBox.top = g.clearButton.top;
        g.clearOnRedrawBox.left = g.clearButton.right() + 200;
    }
    g.headingTop = headingTopFor(g, extraRowShown);
    return g;
}

MainWindowGeometry placeBeforeCrossArchDraw(MainWindowGeometry g) {
    g.yScaleVisible = false;
    g.clearButton.top = 80;
    return g;
}

MainWindowGeometry placeAfterCrossArchDraw(MainWindowGeometry g) {
    g.clearButton.left = g.crossPicture.left + g.crossPicture.width / 2 - g.clearButton.width / 2;
    g.clearOnRedrawBox.top = g.clearButton.top;
    g.clearOnRedrawBox.left = g.clearButton.left - g.clearOnRedrawBox.width - 200;
    g.yScaleVisible = false;
    return g;
}

MainWindowGeometry placeForLongArchDraw(MainWindowGeometry g, const WindowMetrics& window) {
    g.longPicture.left = longPictureLeft(window);
    g.longPicture.width = window.innerWidth;
    g.yScaleVisible = true;
    g.clearButton.left = window.outerWidth / 2 - g.clearButton.width / 2;
    g.clearButton.top = g.longPicture.top - g.clearButton.height - 40;
    g.slopesFrame.top = g.topShapeField.top;
    g.slopesFrame.left = g.topShapeField.right() + 200;
    g.yScaleField.top = g.clearButton.top - g.yScaleField.height - 300;
    g.yScaleField.left = g.clearButton.left + 400;
    g.clearOnRedrawBox.top = g.clearButton.top;
    g.clearOnRedrawBox.left = g.clearButton.right() + 400;
    g.yScaleLabel.top = g.yScaleField.top - 50;
    g.yScaleLabel.left = g.yScaleField.left - g.yScaleLabel.width;
    return g;
}

}  // namespace quorvel
