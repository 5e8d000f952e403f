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
#include "document/arching_document.h"
#include "document/open_arching_file.h"
#include "surfaces/window_fonts.h"
#include "windows/main_window.h"
#include "windows/program_folder.h"
#include "windows/program_logo.h"
#include "windows/qt_dialogs.h"
#include "windows/startup.h"

namespace quorvel {

namespace {

struct WindowOptions {
    QString home;
    QString designFile;
    bool help = false;
    bool version = false;
    QString error;  // set when the arguments cannot be used
};

constexpr const char* kWindowUsage =
    "Usage: quorvel [--home DIR] [DESIGN.arh]\n"
    "  Opens the window; a design file given is retrieved after start-up.\n"
    "  --home DIR   keep quorvel.par, Dirfile.ini and arching-files in DIR\n"
    "  --help       show this text\n"
    "  --version    show the program's version\n";

// Read before any window exists, so --help and --version need no display.
WindowOptions parseWindowOptions(int argc, char** argv) {
    WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--home")) {
            if (i + 1 >= argc) {
                options.error = QStringLiteral("--home needs a folder");
                return options;
            }
            options.home = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(QLatin1String("--home="))) {
            options.home = arg.mid(7);
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            options.error = QStringLiteral("unknown option ") + arg;
            return options;
        } else if (options.designFile.isEmpty()) {
            options.designFile = arg;
        } else {
            options.error = QStringLiteral("only one design file can be opened");
            return options;
        }
    }
    return options;
}

int runWindow(int argc, char** argv, const WindowOptions& options) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // The desktop entry's name ties the window to its launcher and icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutes();

    const QString home = resolveProgramFolder(options.home);
    const QStringList dataFolders = dataSearchFolders(home);
    seedSettingsFile(home, dataFolders);
    const std::string homePath = QDir::toNativeSeparators(home).toStdString();
    ArchingDocument doc;
    doc.setDecimalSeparator(QLocale().decimalPoint().toStdString());
    QtDialogs dialogs;
    MainWindow window(doc, dialogs, QString::fromStdString(homePath), dataFolders);
    dialogs.setMainWindow(&window);
    runStartup(window, doc, dialogs, homePath, waitProcessingEvents(kSplashTime));
    if (!options.designFile.isEmpty()) {
        const QString path = QDir::toNativeSeparators(QDir().absoluteFilePath(options.designFile));
        openArchingFile(doc, path.toStdString(), dialogs);
    }
    return app.exec();
}

}  // namespace

int runApplication(int argc, char** argv) {
    if (isCommandLineInvocation(argc, argv)) {
        return runCommandLine(argc, argv);
    }
    const WindowOptions options = parseWindowOptions(argc, argv);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quorvel: %s\n%s", options.error.toLocal8Bit().constData(),
                     kWindowUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n%s", kWindowUsage, commandLineUsage().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("quorvel %s\n", QUORVEL_VERSION);
        return 0;
    }
    return runWindow(argc, argv, options);
}

}  // namespace quorvel
