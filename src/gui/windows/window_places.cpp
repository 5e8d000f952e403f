// Placing a window as it opens and keeping its place as it closes.
#include "windows/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "document/machine_settings.h"
#include "windows/window_placement.h"

namespace quorvel {

namespace {

QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
    }
    return screens;
}

}  // namespace

WindowPlaces::WindowPlaces(QWidget& mainWindow, ArchingDocument& doc, std::string home)
    : QObject(&mainWindow), mainWindow_(mainWindow), doc_(doc), home_(std::move(home)) {}

void WindowPlaces::keep(QWidget& window, const std::string& name) {
    std::erase_if(kept_, [](const Kept& k) { return k.window == nullptr; });
    kept_.push_back({&window, name, false});
    window.installEventFilter(this);
}

WindowPlaces::Kept* WindowPlaces::find(QObject* window) {
    const auto it = std::find_if(kept_.begin(), kept_.end(),
                                 [window](const Kept& k) { return k.window == window; });
    return it == kept_.end() ? nullptr : &*it;
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous show or hide is the window system's (a minimise, a desktop switch): the
    // window keeps the place it has.
    if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
        return false;
    }
    if (Kept* kept = find(watched)) {
        if (event->type() == QEvent::Show && !kept->placed) {
            kept->placed = true;
            place(*kept);
        } else if (event->type() == QEvent::Hide && kept->placed) {
            remember(*kept);
        }
    }
    return false;
}

// Before the window is first mapped: the window manager gets the place it is given here.
void WindowPlaces::place(Kept& kept) {
    QWidget& window = *kept.window;
    const QMargins frame = expectedFrameMargins(window);
    std::optional<QRect> saved;
    const auto& places = doc_.machineSettings().windowPlaces;
    if (const auto it = places.find(kept.name); it != places.end()) {
        const WindowPlace& p = it->second;
        saved = QRect(p.x, p.y, p.width, p.height).marginsAdded(frame);
    }
    const QRect chosen = chooseWindowPlace(saved, window.size().grownBy(frame),
                                           mainWindow_.frameGeometry(), availableScreens());
    // The inner area's place, not the frame's: the window manager puts a window not yet mapped
    // with its inner area where it is asked to, whatever frame it then draws around it.
    window.setGeometry(chosen.marginsRemoved(frame));
}

void WindowPlaces::remember(const Kept& kept) {
    const QWidget& window = *kept.window;
    if (window.isMinimized() || window.isMaximized() || window.isFullScreen()) {
        return;
    }
    const QRect inner = window.geometry();
    const WindowPlace place{inner.x(), inner.y(), inner.width(), inner.height()};
    MachineSettings settings = doc_.machineSettings();
    if (const auto it = settings.windowPlaces.find(kept.name);
        it != settings.windowPlaces.end() && it->second == place) {
        return;
    }
    settings.windowPlaces[kept.name] = place;
    doc_.setMachineSettings(std::move(settings));
    // Written at once, so that a close without Exit keeps it too; a failed write keeps the place
    // for this run, and the next Exit tries again.
    rewriteMachineSettings(machineSettingsPath(home_), [&kept, &place](MachineSettings& onDisk) {
        onDisk.windowPlaces[kept.name] = place;
    });
}

void WindowPlaces::keepOpenWindows() {
    for (const Kept& kept : kept_) {
        if (kept.window != nullptr && kept.placed && kept.window->isVisible()) {
            remember(kept);
        }
    }
}

}  // namespace quorvel
