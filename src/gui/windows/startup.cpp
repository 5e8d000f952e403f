// The start-up sequence in its order.
#include "windows/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "document/program_files.h"
#include "measured/measured_loading.h"
#include "windows/main_window.h"
#include "windows/splash_window.h"
#include "windows/window_placement.h"

namespace quorvel {

SplashWait waitProcessingEvents(std::chrono::milliseconds time) {
    return [time](SplashWindow&) {
        // The whole time is waited even when the splash is closed early by a key or a click. A
        // timer may fire a little early, so the clock decides when the time is up.
        QElapsedTimer clock;
        clock.start();
        for (qint64 left = time.count(); left > 0; left = time.count() - clock.elapsed()) {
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
        splash.centreOnScreen();
        splash.show();
        splash.raise();
        splash.activateWindow();
        splash.repaint();
        window.setSplash(&splash);
        wait(splash);
        splash.close();
    }
    window.prepareControls();
    loadProgramFolder(doc, programFolder, dialogs);
    reloadMeasuredArches(doc);
    showMaximisedCentred(window);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

}  // namespace quorvel
