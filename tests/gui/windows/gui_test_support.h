// What the window tests share: the application object, a temporary program folder, events.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include "support/gui_app.h"

namespace quorvel::test {

// A program folder holding the worked example as its settings file.
struct ProgramFolder {
    QTemporaryDir dir;

    ProgramFolder() {
        QFile::copy(QStringLiteral(QUORVEL_FIXTURES "/worked_example.arh"), settingsFile());
        QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString path() const { return dir.path(); }
    std::string home() const { return QDir::toNativeSeparators(dir.path()).toStdString(); }
    QString settingsFile() const { return dir.filePath(QStringLiteral("quorvel.par")); }
};

// Runs the event loop until the condition holds or five seconds have passed; whether it held.
template <typename Condition>
bool processEventsUntil(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.hasExpired(5000)) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A click as a real one comes: the widget gets the focus first, then the button's press and
// release.
inline void click(QWidget* widget, QPoint at) {
    if (!widget->hasFocus()) {
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(widget, &focus);
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline void focusEvent(QWidget* widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

}  // namespace quorvel::test
