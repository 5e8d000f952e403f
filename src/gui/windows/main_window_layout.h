// The main window's placement rules in twips, free of any toolkit so they can be checked by number.
#pragma once

#include <array>

namespace quorvel {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The window's own size and place: inner (client) size, outer (frame) size and outer left edge.
struct WindowMetrics {
    double innerWidth = 0;
    double innerHeight = 0;
    double outerWidth = 0;
    double outerHeight = 0;
    double outerLeft = 0;
};

enum class MainView { CrossArch, LongArch };

// The controls the layout and the Draw commands move; everything else keeps its designed place.
struct MainWindowGeometry {
    TwipsRect crossPicture{9000, 840, 2992, 6492};
    TwipsRect longPicture{600, 4800, 5052, 1452};
    TwipsRect clearButton{8040, 0, 1212, 252};
    TwipsRect clearOnRedrawBox{9360, 0, 2120, 243};
    TwipsRect yScaleField{6120, 0, 492, 288};
    TwipsRect yScaleLabel{4800, 0, 1212, 372};
    TwipsRect slopesFrame{5640, 960, 2170, 2290};
    TwipsRect crossArchFrame{120, 3360, 2292, 1332};
    // The top slot's shape-factor field fixes where the pictures start.
    TwipsRect topShapeField{4920, 720, 492, 288};
    // Tops of the Arch Pos fields of slots 0 to 5, and the heading height above them.
    std::array<double, 6> slotTops{2520, 2160, 1800, 1440, 1080, 720};
    double headingHeight = 370;
    // Output of the layout: the headings' top, and whether the y-scale caption and field show.
    double headingTop = 710;
    bool yScaleVisible = true;
};

// The resize layout: run on every size change, including the first display.
MainWindowGeometry layoutMainWindow(MainWindowGeometry g, const WindowMetrics& window,
                                    MainView view, bool extraRowShown);

// The headings' top above the topmost visible slot.
double headingTopFor(const MainWindowGeometry& g, bool extraRowShown);

// What the cross-arch Draw moves before it draws (the Clear Drawing button to the top).
MainWindowGeometry placeBeforeCrossArchDraw(MainWindowGeometry g);
// What the cross-arch Draw moves after it has drawn (the Clear Drawing button centred over the
// cross-arch picture).
MainWindowGeometry placeAfterCrossArchDraw(MainWindowGeometry g);
// What the long-arch Draw moves before it draws.
MainWindowGeometry placeForLongArchDraw(MainWindowGeometry g, const WindowMetrics& window);

}  // namespace quorvel
