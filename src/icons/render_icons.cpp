// Writes the installed icon files from the program's own logo routine, so the desktop's icon and
// the splash never differ: OUT/hicolor/scalable/apps/quorvel.svg and a PNG for each theme size.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "windows/program_logo.h"

namespace {

constexpr int kSvgSide = 256;
constexpr int kPngSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Qt states the picture's size in millimetres; an icon's size is in pixels.
QByteArray withPixelSize(QByteArray svg) {
    const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    return QString::fromUtf8(svg)
        .replace(size, QStringLiteral("<svg width=\"%1\" height=\"%1\"").arg(kSvgSide))
        .toUtf8();
}

bool writeSvg(const QString& path) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QStringLiteral("Quorvel"));
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    quorvel::paintProgramLogo(painter, QRectF(0, 0, kSvgSide, kSvgSide));
    if (!painter.end()) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(withPixelSize(buffer.data())) >= 0 &&
           file.commit();
}

bool writePng(const QString& path, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    quorvel::paintProgramLogo(painter, QRectF(0, 0, side, side));
    painter.end();
    return image.save(path, "PNG");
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
    if (!madeFolder(scalable) || !writeSvg(scalable + QStringLiteral("/quorvel.svg"))) {
        std::fprintf(stderr, "render_icons: cannot write the SVG icon in %s\n", argv[1]);
        return 1;
    }
    for (int side : kPngSides) {
        const QString folder = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
        if (!madeFolder(folder) || !writePng(folder + QStringLiteral("/quorvel.png"), side)) {
            std::fprintf(stderr, "render_icons: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
