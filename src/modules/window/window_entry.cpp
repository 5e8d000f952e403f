// The window as a module of its own: the program loads it, with QtWidgets and QtPrintSupport,
// only when it opens the window.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <type_traits>

#include "document/arching_document.h"
#include "places/program_folder.h"
#include "places/program_module.h"
#include "surfaces/file_name_text.h"
#include "surfaces/window_fonts.h"
#include "windows/main_window.h"
#include "windows/program_logo.h"
#include "windows/qt_dialogs.h"
#include "windows/splash_window.h"
#include "windows/startup.h"

namespace quorvel {

namespace {

int runWindow(int argc, char** argv, const QString& homeOption, const QString& design) {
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

    const QString home = resolveProgramFolder(homeOption);
    const QStringList dataFolders = dataSearchFolders(home);
    seedSettingsFile(home, dataFolders);
    const std::string homePath = bytesOfText(QDir::toNativeSeparators(home));
    ArchingDocument doc;
    doc.setDecimalSeparator(QLocale().decimalPoint().toStdString());
    QtDialogs dialogs;
    MainWindow window(doc, dialogs, textOfBytes(homePath), dataFolders);
    dialogs.setMainWindow(&window);
    runStartup(window, doc, dialogs, homePath, splash, waitProcessingEvents(kSplashTime));
    QApplication::setQuitOnLastWindowClosed(true);
    if (!design.isEmpty()) {
        const QString path = QDir::toNativeSeparators(QDir().absoluteFilePath(design));
        window.openDesign(bytesOfText(path));
    }
    return app.exec();
}

}  // namespace

}  // namespace quorvel

extern "C" Q_DECL_EXPORT int quorvelRunWindow(int argc, char** argv, const char* home,
                                              const char* design) {
    // The program checks the entry's type against this one where it resolves it.
    static_assert(std::is_same_v<quorvel::WindowEntry, decltype(&quorvelRunWindow)>);
    return quorvel::runWindow(argc, argv, QString::fromUtf8(home), QString::fromUtf8(design));
}
