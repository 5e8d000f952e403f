// The start-up sequence in its order.
#include "windows/startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "document/program_files.h"
#include "measured/measured_loading.h"
#include "windows/main_window.h"
#include "windows/splash_window.h"
#include "windows/window_placement.h"

namespace quorvel {

SplashWait waitProcessingEvents(std::chrono::milliseconds time) {
    return [time](SplashWindow& splash) {
        // The whole time is waited even when the splash is closed early by a key or a click. A
        // timer may fire a little early, so the clock decides when the time is up.
        for (qint64 left = (time - splash.shownFor()).count(); left > 0;
             left = (time - splash.shownFor()).count()) {
            QEventLoop loop;
            QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec();
        }
    };
}

void runStartup(MainWindow& window, ArchingDocument& doc, Dialogs& dialogs,
                const std::string& programFolder, const SplashWait& wait) {
    // Closing the splash early must not end the program before its window exists.
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    {
        SplashWindow splash;
        splash.showOnScreen();
        runStartup(window, doc, dialogs, programFolder, splash, wait);
    }
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

void runStartup(MainWindow& window, ArchingDocument& doc, Dialogs& dialogs,
                const std::string& programFolder, SplashWindow& splash, const SplashWait& wait) {
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    window.setSplash(&splash);
    // What the window needs before it first shows, made while the splash is up: the window
    // maps as soon as the wait is over.
    window.ensurePolished();
    window.winId();
    wait(splash);
    splash.close();
    window.prepareControls();
    loadProgramFolder(doc, programFolder, dialogs);
    reloadMeasuredArches(doc);
    showMaximisedCentred(window);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

}  // namespace quorvel
