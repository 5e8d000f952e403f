// Centring the main window before it maximises, and the place another window opens at.
#include "windows/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

// The part of a window's top that must lie on a screen for the maker to take it by its caption:
// its caption's height, and this much of its width (or all of a narrower window).
constexpr int kCaptionHeight = 24;
constexpr int kCaptionReach = 64;

const QRect* screenHoldingCaption(const QRect& frame, const QList<QRect>& screens) {
    const QRect caption(frame.x(), frame.y(), frame.width(), kCaptionHeight);
    for (const QRect& screen : screens) {
        const QRect shown = caption.intersected(screen);
        if (shown.height() == kCaptionHeight &&
            shown.width() >= std::min(frame.width(), kCaptionReach)) {
            return &screen;
        }
    }
    return nullptr;
}

// The screen the main window stands on: the one holding its centre, else the first.
const QRect* screenOf(const QRect& over, const QList<QRect>& screens) {
    for (const QRect& screen : screens) {
        if (screen.contains(over.center())) {
            return &screen;
        }
    }
    return screens.isEmpty() ? nullptr : &screens.front();
}

// No larger than the screen, and moved inside it where it reaches past an edge.
QRect withinScreen(QRect frame, const QRect& screen) {
    frame.setSize(frame.size().boundedTo(screen.size()));
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() - frame.height() + 1));
    return frame;
}

}  // namespace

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

QMargins expectedFrameMargins(const QWidget& window) {
    for (const QWidget* w = &window; w != nullptr; w = w->parentWidget()) {
        if (w->isWindow() && w->isVisible()) {
            const QRect outer = w->frameGeometry();
            const QRect inner = w->geometry();
            const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
            if (!frame.isNull()) {
                return frame;
            }
        }
    }
    // None known yet: a caption's height is kept free all the same, so that a window made as
    // high as the screen keeps its caption on it.
    return QMargins(0, kCaptionHeight, 0, 0);
}

QRect chooseWindowPlace(const std::optional<QRect>& saved, QSize size, const QRect& over,
                        const QList<QRect>& screens) {
    if (saved && saved->isValid()) {
        if (const QRect* screen = screenHoldingCaption(*saved, screens)) {
            if (saved->width() <= screen->width() && saved->height() <= screen->height()) {
                return *saved;
            }
            return withinScreen(*saved, *screen);
        }
    }
    QRect centred(QPoint(), size);
    const QRect* screen = screenOf(over, screens);
    if (screen != nullptr) {
        centred.setSize(size.boundedTo(screen->size()));
    }
    centred.moveCenter(over.center());
    return screen != nullptr ? withinScreen(centred, *screen) : centred;
}

}  // namespace quorvel
