// The program's entry: command-line commands run without a display, anything else opens the window.
#include "application.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "cli/command_line.h"
#include "cli/command_line_arguments.h"
#include "document/arching_document.h"
#include "surfaces/window_fonts.h"
#include "windows/main_window.h"
#include "windows/program_folder.h"
#include "windows/program_logo.h"
#include "windows/qt_dialogs.h"
#include "windows/splash_window.h"
#include "windows/startup.h"

namespace quorvel {

namespace {

int runWindow(int argc, char** argv, const CommandRequest& options) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // The desktop entry's name ties the window to its launcher and icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
    installFontSubstitutes();
    // The splash first: the window and its dialogs are built behind it, and closing it early
    // must not end the program before that window exists.
    QApplication::setQuitOnLastWindowClosed(false);
    SplashWindow splash;
    splash.showOnScreen();
    QApplication::setWindowIcon(programIcon());

    const QString home = resolveProgramFolder(options.home);
    const QStringList dataFolders = dataSearchFolders(home);
    seedSettingsFile(home, dataFolders);
    const std::string homePath = QDir::toNativeSeparators(home).toStdString();
    ArchingDocument doc;
    doc.setDecimalSeparator(QLocale().decimalPoint().toStdString());
    QtDialogs dialogs;
    MainWindow window(doc, dialogs, QString::fromStdString(homePath), dataFolders);
    dialogs.setMainWindow(&window);
    runStartup(window, doc, dialogs, homePath, splash, waitProcessingEvents(kSplashTime));
    QApplication::setQuitOnLastWindowClosed(true);
    if (!options.design.isEmpty()) {
        const QString path = QDir::toNativeSeparators(QDir().absoluteFilePath(options.design));
        window.openDesign(path.toStdString());
    }
    return app.exec();
}

}  // namespace

int runApplication(int argc, char** argv) {
    // Read before any application exists, so --help, --version and bad arguments need no display.
    const ParsedArguments parsed = parseCommandArguments(argumentsOf(argc, argv));
    if (!parsed.request) {
        std::fprintf(stderr, "quorvel: %s\n%s", parsed.error.c_str(), commandLineUsage().c_str());
        return 2;
    }
    if (parsed.request->action == CommandRequest::Action::Window) {
        return runWindow(argc, argv, *parsed.request);
    }
    return runCommandLine(*parsed.request, argc, argv, findProgramFolder, [](const QString& home) {
        return dataSearchFolders(findProgramFolder(home));
    });
}

}  // namespace quorvel
