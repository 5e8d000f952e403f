// Writes the installed icon files from the program's own logo routine, so the desktop's icon and
// the splash never differ: OUT/hicolor/scalable/apps/quorvel.svg and a PNG for each theme size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "surfaces/file_export.h"
#include "windows/program_logo.h"

namespace {

constexpr int kSvgSide = 256;
constexpr int kPngSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// An icon has no size on paper: its SVG is in pixels, its bitmaps are transparent around the logo.
bool writeIcon(const QString& path, quorvel::FileFormat format, int side) {
    const quorvel::PictureOptions picture{QSize(side, side), 96.0, Qt::transparent,
                                          quorvel::PictureOptions::SvgUnit::Pixel};
    const auto paintLogo = [](const quorvel::PictureCanvas& canvas) {
        QPainter painter;
        if (!painter.begin(&canvas.device)) {
            return false;
        }
        quorvel::paintProgramLogo(painter, canvas.box);
        return painter.end();
    };
    return quorvel::exportPicture(path, format, picture, paintLogo).written;
}

bool madeFolder(const QString& folder) {
    return QDir().mkpath(folder);
}

}  // namespace

int main(int argc, char** argv) {
    // A build machine may have no display and no session: the pictures need neither.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString scalable = out.filePath(QStringLiteral("hicolor/scalable/apps"));
    if (!madeFolder(scalable) ||
        !writeIcon(scalable + QStringLiteral("/quorvel.svg"), quorvel::FileFormat::Svg, kSvgSide)) {
        std::fprintf(stderr, "render_icons: cannot write the SVG icon in %s\n", argv[1]);
        return 1;
    }
    for (int side : kPngSides) {
        const QString folder = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
        if (!madeFolder(folder) ||
            !writeIcon(folder + QStringLiteral("/quorvel.png"), quorvel::FileFormat::Png, side)) {
            std::fprintf(stderr, "render_icons: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
