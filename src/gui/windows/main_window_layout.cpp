// The main window's resize layout and the places the two Draw commands give the controls.
#include "windows/main_window_layout.h"

namespace quorvel {

namespace {

constexpr double kPicture1Top = 400;

void layoutPictures(MainWindowGeometry& g, const WindowMetrics& window) {
    g.picture1.left = g.text12Slot5.right() + 100;
    const double width = window.innerWidth - (g.text12Slot5.right() + 400);
    if (width > 0) {
        g.picture1.width = width;
    }
    g.picture1.top = kPicture1Top;
    // The outer height, not the inner one: the picture runs below the inner area on purpose.
    // A window too small for any picture keeps the height it had rather than a zero or negative
    // one.
    const double height = window.outerHeight - kPicture1Top;
    if (height > 0) {
        g.picture1.height = height;
    }
    g.picture2.width = window.innerWidth;
    g.picture2.top = g.frame1.top + g.frame1.height + 20;
    const double height2 = window.innerHeight - g.picture2.top;
    if (height2 > 0) {
        g.picture2.height = height2;
    }
}

}  // namespace

double headingTopFor(const MainWindowGeometry& g, bool slot5Visible) {
    return g.text1Top[slot5Visible ? 5 : 4] - g.label2Height;
}

MainWindowGeometry layoutMainWindow(MainWindowGeometry g, const WindowMetrics& window,
                                    MainView view, bool slot5Visible) {
    layoutPictures(g, window);
    if (view == MainView::CrossArch) {
        g.command1.left = g.picture1.left + g.picture1.width / 2 - g.command1.width / 2;
        g.command1.top = 80;
        g.check1.top = g.command1.top;
        g.check1.left = g.command1.left - g.check1.width - 100;
        g.yScaleVisible = false;
    } else {
        g.picture2.left = window.outerLeft;
        g.picture2.width = window.innerWidth;
        g.command1.left = window.outerWidth / 2 - g.command1.width / 2;
        g.command1.top = g.picture2.top - g.command1.height - 50;
        g.check1.top = g.command1.top;
        g.check1.left = g.command1.right() + 200;
    }
    g.headingTop = headingTopFor(g, slot5Visible);
    return g;
}

MainWindowGeometry placeBeforeCrossArchDraw(MainWindowGeometry g) {
    g.yScaleVisible = false;
    g.command1.top = 80;
    return g;
}

MainWindowGeometry placeAfterCrossArchDraw(MainWindowGeometry g) {
    g.command1.left = g.picture1.left + g.picture1.width / 2 - g.command1.width / 2;
    g.check1.top = g.command1.top;
    g.check1.left = g.command1.left - g.check1.width - 200;
    g.yScaleVisible = false;
    return g;
}

MainWindowGeometry placeForLongArchDraw(MainWindowGeometry g, const WindowMetrics& window) {
    g.picture2.left = window.outerLeft;
    g.picture2.width = window.innerWidth;
    g.yScaleVisible = true;
    g.command1.left = window.outerWidth / 2 - g.command1.width / 2;
    g.command1.top = g.picture2.top - g.command1.height - 40;
    g.frame3.top = g.text12Slot5.top;
    g.frame3.left = g.text12Slot5.right() + 200;
    g.text9.top = g.command1.top - g.text9.height - 300;
    g.text9.left = g.command1.left + 400;
    g.check1.top = g.command1.top;
    g.check1.left = g.command1.right() + 400;
    g.label11.top = g.text9.top - 50;
    g.label11.left = g.text9.left - g.label11.width;
    return g;
}

}  // namespace quorvel
