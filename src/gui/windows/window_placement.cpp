// Centres the window's designed size on its screen, then maximises it.
#include "windows/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvel {

void showMaximisedCentred(QWidget& window) {
    if (window.isVisible()) {
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = window.frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        window.move(place.topLeft());
    }
    window.showMaximized();
}

}  // namespace quorvel
