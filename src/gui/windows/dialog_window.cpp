// Window flags of the dialogs and bringing one forward.
#include "windows/dialog_window.h"

#include <QWidget>

namespace quorvel {

namespace {

// With the close hint Qt tells the window manager the window's functions in full (move, resize,
// close); without it the manager assumes all of them, minimise and maximise too.
constexpr Qt::WindowFlags kCaptionAndCloseBox =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

Qt::WindowFlags dialogWindowFlags() {
    return Qt::Window | kCaptionAndCloseBox;
}

Qt::WindowFlags toolWindowFlags() {
    return Qt::Tool | kCaptionAndCloseBox;
}

void bringForward(QWidget& window) {
    // A window manager may still offer to minimise one; the menu item then brings it back.
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace quorvel
