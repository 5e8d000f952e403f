// The export entry: the ending picks the device, and a picture is written whole or not at all.
#include "surfaces/file_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "support/gui_app.h"

namespace quorvel {
namespace {

class FileExport : public ::testing::Test {
  protected:
    // The application is created before any image or painter is used. A failed ASSERT in SetUp
    // keeps the test body from running, so no test works in a folder that could not be made.
    void SetUp() override {
        test::guiApp();
        ASSERT_TRUE(dir.isValid());
    }

    // A file that cannot be opened gives the same empty result as an empty file, so callers
    // compare with content they expect.
    QByteArray contents(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // A black square in the top-left quarter, painted in the canvas's own units.
    static bool paintSquare(const PictureCanvas& canvas) {
        // The painter ends when the function returns, so painting on the device is finished before
        // the export goes on. Sizes come from canvas.box, which lets one function serve pixel and
        // millimetre canvases.
        QPainter painter(&canvas.device);
        painter.fillRect(QRectF(canvas.box.topLeft(), canvas.box.size() / 2.0), Qt::black);
        return true;
    }

    QTemporaryDir dir;
};

TEST_F(FileExport, TheEndingNamesTheFormatInAnyCase) {
    // What counts is the last ending of the file name itself: "a.svg.txt" has no known format, and
    // the dot in the folder "/x.png/a" is not an ending.
    const std::pair<const char*, std::optional<FileFormat>> cases[] = {
        {"a.pdf", FileFormat::Pdf},  {"a.SVG", FileFormat::Svg}, {"/x.y/a.Bmp", FileFormat::Bmp},
        {"a.png", FileFormat::Png},  {"a.jpg", std::nullopt},    {"a", std::nullopt},
        {"a.svg.txt", std::nullopt}, {"/x.png/a", std::nullopt}, {"m.DXF", FileFormat::Dxf},
        {"m.csv", FileFormat::Csv},  {"m.stl", FileFormat::Stl},
    };
    for (const auto& [name, format] : cases) {
        EXPECT_EQ(fileFormatOf(QString::fromLatin1(name)), format) << name;
    }
}

TEST_F(FileExport, EachPictureFormatHoldsThePaintedPicture) {
    const PictureOptions picture{QSize(40, 20)};
    for (const auto& [name, format] :
         {std::pair{"p.bmp", FileFormat::Bmp}, std::pair{"p.png", FileFormat::Png}}) {
        ASSERT_TRUE(exportPicture(dir.filePath(name), format, picture, paintSquare).written);
        QImage read;
        // The decoder is named explicitly, so the bytes must really be in that format and not just
        // carry its ending.
        ASSERT_TRUE(read.loadFromData(contents(name), format == FileFormat::Bmp ? "BMP" : "PNG"));
        EXPECT_EQ(read.size(), QSize(40, 20)) << name;
        // On a 40 by 20 picture the square covers x 0 to 19 and y 0 to 9. The point (5, 5) lies
        // inside it, and (30, 15) shows the background, white by default.
        EXPECT_EQ(read.pixelColor(5, 5), Qt::black) << name;
        EXPECT_EQ(read.pixelColor(30, 15), Qt::white) << name;
        // 96 / 0.0254 is 3779.5, stored as the whole number 3780.
        EXPECT_EQ(read.dotsPerMeterX(), 3780) << name;  // 96 dots per inch
    }
    ASSERT_TRUE(
        exportPicture(dir.filePath("p.svg"), FileFormat::Svg, picture, paintSquare).written);
    const QByteArray svg = contents("p.svg");
    // True size: 40 pixels at 96 dpi are 10.58 mm, and one user unit is a millimetre.
    EXPECT_TRUE(svg.contains("width=\"10.5833mm\" height=\"5.29167mm\"")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 10.5833 5.29167\"")) << svg.toStdString();
}

TEST_F(FileExport, APictureWithoutASizeOnPaperIsInPixelsAndTransparent) {
    const PictureOptions picture{QSize(32, 32), 96.0, Qt::transparent,
                                 PictureOptions::SvgUnit::Pixel};
    ASSERT_TRUE(
        exportPicture(dir.filePath("i.svg"), FileFormat::Svg, picture, paintSquare).written);
    const QByteArray svg = contents("i.svg");
    EXPECT_TRUE(svg.contains("<svg width=\"32\" height=\"32\"")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\"")) << svg.toStdString();
    ASSERT_TRUE(
        exportPicture(dir.filePath("i.png"), FileFormat::Png, picture, paintSquare).written);
    QImage read;
    ASSERT_TRUE(read.loadFromData(contents("i.png"), "PNG"));
    EXPECT_EQ(read.pixelColor(5, 5), Qt::black);
    // The alpha value is checked because the colour of a fully transparent pixel says nothing.
    EXPECT_EQ(read.pixelColor(30, 30).alpha(), 0);
}

TEST_F(FileExport, AnUnfinishedOrUnwritablePictureLeavesTheOldFileAndNoOther) {
    QFile old(dir.filePath("keep.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The square is painted before the function reports failure, so the device already holds
    // output that must be thrown away.
    const auto unfinished = [](const PictureCanvas& canvas) {
        paintSquare(canvas);
        return false;
    };
    // Both formats write to keep.png, so the format passed in picks the device here, and each way
    // of writing must leave the old file as it was.
    for (FileFormat format : {FileFormat::Png, FileFormat::Svg}) {
        const FileOutcome outcome = exportPicture(dir.filePath("keep.png"), format,
                                                  PictureOptions{QSize(8, 8)}, unfinished);
        EXPECT_TRUE(outcome.aborted);
        EXPECT_FALSE(outcome.written);
    }
    EXPECT_EQ(contents("keep.png"), "old");
    // The folder "gone" does not exist. This is a failure with a message, unlike the aborted case
    // above, where the painting function itself gave up.
    const FileOutcome missing = exportPicture(dir.filePath("gone/p.bmp"), FileFormat::Bmp,
                                              PictureOptions{QSize(8, 8)}, paintSquare);
    EXPECT_FALSE(missing.written);
    EXPECT_FALSE(missing.error.isEmpty());
    // A null image has nothing to write, so no e.bmp may appear.
    const FileOutcome empty = exportImage(dir.filePath("e.bmp"), FileFormat::Bmp, QImage());
    EXPECT_FALSE(empty.written);
    // One comparison covers all the attempts above: the old file is there, with no new picture and
    // no leftover beside it.
    EXPECT_EQ(files(), QStringList{"keep.png"});
}

}  // namespace
}  // namespace quorvel
