// Bitmap export: the path rules, the BMP written under exactly the given name, and each failure.
#include "windows/bitmap_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "document/bitmap_path.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

// Checks that a typed path splits into folder and name by the platform's rules, then exports a
// small picture through scripted dialogs into a temporary folder and reads the files back. An
// export test hands its answer to exportTo, which returns the messages shown, and then looks at
// the disk. The picture is the shared yardstick: expectBitmapOfPicture compares a file with the
// picture as it stands at that moment, so a test that repaints it must export again before
// comparing.
TEST(BitmapPath, FolderIsTheTextBeforeTheLastSeparator) {
    struct Case {
        const char* answer;
        Platform platform;
        BitmapPathProblem problem;
        const char* folder;
        const char* name;
    };
    using enum BitmapPathProblem;
    // A root keeps its separator ("C:\\top.bmp" gives "C:\\"), while a run of separators before
    // the name is dropped ("/home/maker//top.bmp" gives "/home/maker"). On Posix a backslash is an
    // ordinary character, so "plates\\top.bmp" names no folder there. An InvalidName row still
    // expects both parts filled in.
    const Case cases[] = {
        {"C:\\QuorvelBitmaps\\Top plate.bmp", Platform::Windows, None, "C:\\QuorvelBitmaps",
         "Top plate.bmp"},
        {"D:/plates\\top", Platform::Windows, None, "D:/plates", "top"},
        {"C:\\top.bmp", Platform::Windows, None, "C:\\", "top.bmp"},
        {"\\\\server\\share\\top.bmp", Platform::Windows, None, "\\\\server\\share", "top.bmp"},
        {"/home/maker//top.bmp", Platform::Posix, None, "/home/maker", "top.bmp"},
        {"/top.bmp", Platform::Posix, None, "/", "top.bmp"},
        {"plates\\top.bmp", Platform::Posix, NoFolder, "", ""},
        {"top.bmp", Platform::Windows, NoFolder, "", ""},
        {"C:\\plates\\", Platform::Windows, InvalidName, "C:\\plates", ""},
        {"/tmp/..", Platform::Posix, InvalidName, "/tmp", ".."},
        {"C:\\plates\\top?.bmp", Platform::Windows, InvalidName, "C:\\plates", "top?.bmp"},
        {"C:\\plates\\a:b", Platform::Windows, InvalidName, "C:\\plates", "a:b"},
        {"C:\\plates\\con.bmp", Platform::Windows, InvalidName, "C:\\plates", "con.bmp"},
        {"C:\\plates\\top.", Platform::Windows, InvalidName, "C:\\plates", "top."},
        {"/tmp/top?.bmp", Platform::Posix, None, "/tmp", "top?.bmp"},
    };
    for (const auto& c : cases) {
        const BitmapTarget t = splitBitmapPath(c.answer, c.platform);
        EXPECT_EQ(t.problem, c.problem) << c.answer;
        // Without a folder the two parts are left unchecked, so the empty strings in those rows
        // promise nothing.
        if (c.problem != NoFolder) {
            EXPECT_EQ(t.folder, c.folder) << c.answer;
            EXPECT_EQ(t.fileName, c.name) << c.answer;
        }
    }
}

class BitmapExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApp();
        ASSERT_TRUE(dir.isValid());
        doc.setText(Field::DesignTitle, "Top plate");
        picture.fill(Qt::white);
        for (int x = 0; x < picture.width(); ++x) {
            // One pixel per column, its row wrapping at the height and its red growing with x:
            // column 13 lands in row 2 with red 130. A flipped, shifted or colour-swapped file
            // therefore differs. The last column reaches red 220, still within a byte.
            picture.setPixel(x, x % picture.height(), qRgb(10 * x, 0, 200));
        }
    }

    std::string path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // Exports with the given answer; returns the messages shown.
    std::vector<std::string> exportTo(const std::string& answer) {
        // New dialogs for each export, so the messages returned and the single prompt expected
        // belong to this call alone.
        test::ScriptedDialogs dialogs;
        dialogs.inputAnswers.push_back(answer);
        saveArchesToBitmap(doc, dialogs, picture);
        EXPECT_EQ(dialogs.inputPrompts, std::vector<std::string>{kBitmapPrompt});
        return dialogs.messageTexts();
    }

    void expectBitmapOfPicture(const std::string& file) const {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        // The signature is read from the raw bytes, so the proof that this is a bitmap does not
        // rest on the image reader or on the file's extension.
        EXPECT_EQ(f.read(2), "BM") << file;
        f.close();
        const QImage read(QString::fromStdString(file), "BMP");
        ASSERT_EQ(read.size(), picture.size()) << file;
        // Images of different formats compare unequal even with the same pixels, so the one read
        // is first brought to the picture's format.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture) << file;
    }

    QTemporaryDir dir;
    ArchingDocument doc;
    QImage picture{23, 11, QImage::Format_RGB32};
};

TEST_F(BitmapExportTest, TheProposedPathCreatesTheFolderAndASecondExportReplacesTheFile) {
    const QByteArray oldHome = qgetenv("HOME");
    // The proposed path lies under HOME, so HOME points into the temporary folder until the end of
    // the test. The file name comes from the design title set in SetUp.
    qputenv("HOME", dir.path().toLocal8Bit());
    EXPECT_TRUE(exportTo("<proposed>").empty());
    const std::string file = path("QuorvelBitmaps/Top plate.bmp");
    expectBitmapOfPicture(file);

    // A different picture, so that a first file left in place would fail the comparison.
    picture.fill(Qt::black);
    EXPECT_TRUE(exportTo("<proposed>").empty());
    expectBitmapOfPicture(file);
    EXPECT_EQ(QDir(dir.filePath("QuorvelBitmaps")).entryList(QDir::Files),
              QStringList{"Top plate.bmp"});  // no temporary file left behind
    qputenv("HOME", oldHome);
}

TEST_F(BitmapExportTest, AnyNameIsWrittenAsABitmapUnderExactlyThatName) {
    for (const char* name : {"top", "top.png", "top.bmp.txt"}) {
        EXPECT_TRUE(exportTo(path(name)).empty()) << name;
        expectBitmapOfPicture(path(name));
    }
    // "top" was written without an extension being added, and no other name was turned into
    // top.bmp.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("top.bmp")));
}

TEST_F(BitmapExportTest, AnOldFileIsReplacedAndAFolderThatExistsIsKept) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("plates"));
    QFile old(dir.filePath("plates/top.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a bitmap at all");
    old.close();
    EXPECT_TRUE(exportTo(path("plates/top.bmp")).empty());
    expectBitmapOfPicture(path("plates/top.bmp"));
}

TEST_F(BitmapExportTest, AnEmptyAnswerWritesAndSaysNothing) {
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    EXPECT_TRUE(exportTo("").empty());
    qputenv("HOME", oldHome);
    // The proposed folder is not created either: nothing touches the disk before there is an
    // answer.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(BitmapExportTest, EachFailureGivesOneMessageAndWritesNothing) {
    QFile plainFile(dir.filePath("afile"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("adir"));
    struct Case {
        const char* name;
        std::string answer;
        const char* wording;
    };
    // Only the last folder of a path may be created, so "missing/plates" fails on its parent.
    // "adir/" ends in a separator and leaves an empty name, whereas "adir" splits into a valid
    // folder and name and fails at the writing.
    const Case cases[] = {
        {"no folder part", "top.bmp", "names no folder"},
        {"missing parent", path("missing/plates/top.bmp"), "does not exist"},
        {"folder is a file", path("afile/top.bmp"), "is a file, not a folder"},
        {"no file name", path("adir/"), "is not a valid file name"},
        {"name is a folder", path("adir"), "could not be written"},
    };
    for (const auto& c : cases) {
        const auto messages = exportTo(c.answer);
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages.front().find(c.wording), std::string::npos)
            << c.name << ": " << messages.front();
    }
    // The listing is sorted by name and must hold just the two entries made above, so a folder or
    // partial file left by a failed case shows up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"adir", "afile"}));
    EXPECT_TRUE(QDir(dir.filePath("adir")).isEmpty());
}

TEST_F(BitmapExportTest, AnEmptyPictureIsReportedNotWritten) {
    // A null image has no pixels to write; the answer itself is a valid path, so the message comes
    // from the picture.
    picture = QImage();
    const auto messages = exportTo(path("top.bmp"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("top.bmp")));
}

}  // namespace
}  // namespace quorvel
