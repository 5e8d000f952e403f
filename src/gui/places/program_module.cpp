// Finding a module beside the program or in its library folder, and loading it.
#include "places/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace quorvel {

namespace {

QString executableFolder() {
#ifdef Q_OS_LINUX
    // The window module is loaded before any application exists, and Qt only knows the
    // program's path through one; the kernel knows it always.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!executable.isEmpty()) {
        return QFileInfo(executable).absolutePath();
    }
#endif
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                   : QString();
}

// The module's paths to try, without the platform's suffix (QLibrary adds .so or .dll).
QStringList modulePaths(const QString& module) {
    const QString executable = executableFolder();
    if (executable.isEmpty()) {
        // No folder known (Windows, before the application exists): the system's search,
        // which on Windows begins in the program's own folder.
        return {module};
    }
    const QDir folder(executable);
    QStringList paths{folder.filePath(module)};
#ifdef QUORVEL_MODULE_DIR
    paths << QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(QUORVEL_MODULE_DIR))) + '/' +
                 module;
#endif
    return paths;
}

}  // namespace

QFunctionPointer programModuleEntry(const char* module, const char* entry, QString& error) {
    QStringList tried;
    for (const QString& path : modulePaths(QString::fromUtf8(module))) {
        QLibrary library(path);
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        if (const QFunctionPointer function = library.resolve(entry)) {
            return function;
        }
        error = library.errorString();
        return nullptr;
    }
    error = tried.join(QStringLiteral("; "));
    return nullptr;
}

}  // namespace quorvel
