// Where the program's windows open: the main window maximised and centred, every other window
// centred over the main window the first time and where the maker left it after that.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace quorvel {

void showMaximisedCentred(QWidget& window);

// The border the window manager draws around the window's inner area. A window not yet shown
// does not know its own and takes that of the window it belongs to, which the same manager
// draws; a caption's height when neither knows one.
QMargins expectedFrameMargins(const QWidget& window);

// The frame a window opens in, given its outer size, the main window's frame and the screens'
// available areas. A saved frame that still has its caption on a screen is kept (made no larger
// than that screen); any other, and none, gives the window centred over the main window on the
// main window's screen, within that screen.
QRect chooseWindowPlace(const std::optional<QRect>& saved, QSize size, const QRect& over,
                        const QList<QRect>& screens);

}  // namespace quorvel
