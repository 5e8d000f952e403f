// The RTF reader: formatting and text of well-formed files, and clean results on malformed ones.
#include "windows/rtf_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rtf/rtf_parser.h"
#include "support/gui_app.h"
#include "widgets/twips.h"

namespace quorvel {
namespace {

// The format of the first character of the first occurrence of word.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& word) {
    QTextCursor c = doc.find(word);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

Qt::Alignment alignmentOf(const QTextDocument& doc, const QString& word) {
    return doc.find(word).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

// Where, in pixels from the block's left edge, the character at offset in block's text is drawn.
qreal xOf(const QTextBlock& block, int offset) {
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(offset);
    EXPECT_TRUE(line.isValid()) << block.text().toStdString() << " at " << offset;
    return line.isValid() ? line.cursorToX(offset) : -1.0;
}

// A document laid out at the help viewer's width.
std::unique_ptr<QTextDocument> laidOut(const QByteArray& rtf) {
    auto result = readRtf(rtf);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    if (!result.ok()) {
        return std::make_unique<QTextDocument>();
    }
    result.document->setTextWidth(700);
    (void)result.document->documentLayout()->documentSize();
    return std::move(result.document);
}

class RtfReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { test::guiApp(); }
};

TEST_F(RtfReaderTest, CharacterFormatsFontsColoursAndAlignment) {
    const QByteArray rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\pard\qc\b\fs32 Title\b0\par )"
        R"(still centred\par)"
        R"(\pard\f1\fs20 plain {\i italic} {\ul under\ulnone  over}\cf1  crimson\cf0)"
        R"( {\highlight2 marked} \b bold\plain  reset\par)"
        R"(\qr right\par\qj justified})";
    const auto result = readRtf(rtf);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QTextDocument& doc = *result.document;
    EXPECT_EQ(doc.blockCount(), 5);

    const auto title = formatOf(doc, "Title");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16.0);
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(alignmentOf(doc, "Title"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(doc, "still centred"), Qt::AlignHCenter);  // no \pard between them

    const auto plain = formatOf(doc, "plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10.0);
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(alignmentOf(doc, "plain"), Qt::AlignLeft);

    EXPECT_TRUE(formatOf(doc, "italic").fontItalic());
    EXPECT_FALSE(formatOf(doc, " crimson").fontItalic());  // the group ended the italic
    EXPECT_TRUE(formatOf(doc, "under").fontUnderline());
    EXPECT_FALSE(formatOf(doc, "over").fontUnderline());
    EXPECT_EQ(formatOf(doc, "crimson").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, "marked").background().color(), QColor(0, 0, 255));
    EXPECT_FALSE(formatOf(doc, "marked").foreground().color() == QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);

    const auto reset = formatOf(doc, "reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(reset.fontPointSize(), 12.0);
    EXPECT_EQ(reset.fontFamilies().toStringList(), QStringList{"Arial"});  // back to \deff0

    EXPECT_EQ(alignmentOf(doc, "right"), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(doc, "justified"), Qt::AlignJustify);
}

TEST_F(RtfReaderTest, ParagraphFormatsBecomePixelsAndTabsAlign) {
    // A bullet paragraph as the help files write it, then rows of a tab table whose first lines
    // start at different places.
    const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 )"
                           R"(\pard\li360\ri720\fi-360\tx360\sb240\sa120 \'95\tab bullet )" +
                           QByteArray(60, 'w').replace("w", "word ") +
                           R"(\par\pard\tx1500\tx2550 A\tab wide\tab x\par)"
                           R"(\pard\li360\tx1500\tx2550 A\tab wide\tab x\par)"
                           R"(\pard\li360\fi360\tx1500\tx2550 A\tab wide\tab x\par)"
                           R"(\pard\tx1500\tx2550 Lower bout\tab 62\tab 16.5\par})";
    const auto doc = laidOut(rtf);
    ASSERT_EQ(doc->blockCount(), 5);

    const QTextBlock bullet = doc->firstBlock();
    const QTextBlockFormat format = bullet.blockFormat();
    EXPECT_DOUBLE_EQ(format.leftMargin(), 24.0);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 48.0);
    EXPECT_DOUBLE_EQ(format.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(format.topMargin(), 16.0);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), 8.0);
    ASSERT_EQ(format.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(format.tabPositions()[0].position, 24.0);

    // The text after the bullet's tab starts where the wrapped lines start.
    ASSERT_GT(bullet.layout()->lineCount(), 1);
    const qreal afterTab = xOf(bullet, 2);
    EXPECT_NEAR(afterTab, bullet.layout()->lineAt(1).x(), 0.5);
    EXPECT_LT(xOf(bullet, 0), afterTab);

    // Each column starts at its stop from the margin, whatever the indent of the row and the
    // width of the column before it.
    QTextBlock row = bullet.next();
    for (int i = 0; i < 3; ++i, row = row.next()) {
        EXPECT_NEAR(xOf(row, 2), twipsToPixels(1500), 0.5) << i;
        EXPECT_NEAR(xOf(row, 7), twipsToPixels(2550), 0.5) << i;
    }
    EXPECT_NEAR(xOf(row, 11), twipsToPixels(1500), 0.5);
    EXPECT_NEAR(xOf(row, 14), twipsToPixels(2550), 0.5);
}

TEST_F(RtfReaderTest, AFirstLineLeftOfTheMarginStartsAtTheMargin) {
    // A hanging indent deeper than the left indent would put the first line outside the text.
    const auto doc = laidOut(R"({\rtf1 \li120\fi-720 x\par})");
    EXPECT_DOUBLE_EQ(doc->firstBlock().blockFormat().textIndent(), -8.0);
    EXPECT_DOUBLE_EQ(doc->firstBlock().blockFormat().leftMargin(), 8.0);
}

TEST_F(RtfReaderTest, TheHelpFilesReadWithTheirBulletsAligned) {
    for (const char* name : {"ArchProgDescript.rtf", "datahelp.rtf", "scalefactorhelp.rtf"}) {
        QFile file(QStringLiteral(QUORVEL_SOURCE_RESOURCES "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto doc = laidOut(file.readAll());
        ASSERT_GT(doc->blockCount(), 10) << name;
        int bullets = 0;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            if (b.text().startsWith(u"\u2022\t")) {
                ++bullets;
                EXPECT_NEAR(xOf(b, 2), b.blockFormat().leftMargin(), 0.5)
                    << name << ": " << b.text().toStdString();
            }
        }
        EXPECT_GT(bullets, 0) << name;
    }
}

// The scale help must keep naming the controls a maker looks for, with the once-per-printer steps.
TEST_F(RtfReaderTest, TheScaleHelpWalksThroughTheCheckBarsAndBothCorrections) {
    QFile file(QStringLiteral(QUORVEL_SOURCE_RESOURCES "/scalefactorhelp.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = laidOut(file.readAll())->toPlainText();
    for (const char* phrase :
         {"check bars", "Print check bars", "Printer correction X", "Printer correction Y",
          "the 100 mm bars measured", "0.995025", "1.004016", "Once for each printer",
          "--correction X,Y", "--no-check-bar"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
    }
}

TEST_F(RtfReaderTest, TheStepByStepHelpsReadWithTheirStepsAligned) {
    const struct {
        const char* file;
        std::vector<const char*> phrases;
    } helps[] = {
        {"measuredhelp.rtf", {}},
        {"platemaphelp.rtf",
         {"derived from the stations", "3w\u00b2 - 2w\u00b3", "x_mm,y_mm,z_mm", "height gauge",
          "Outline...", "by more than 1 mm"}},
    };
    for (const auto& help : helps) {
        SCOPED_TRACE(help.file);
        QFile file(QStringLiteral(QUORVEL_SOURCE_RESOURCES "/") + QString::fromLatin1(help.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto doc = laidOut(file.readAll());
        ASSERT_GT(doc->blockCount(), 10);
        int steps = 0;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            if (b.text().size() > 2 && b.text()[0].isDigit() && b.text()[1] == u'.') {
                ++steps;
                EXPECT_NEAR(xOf(b, 3), b.blockFormat().leftMargin(), 0.5) << b.text().toStdString();
            }
        }
        EXPECT_EQ(steps, 4);
        const QString text = doc->toPlainText();
        for (const char* phrase : help.phrases) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
        }
    }
}

TEST_F(RtfReaderTest, BinaryGarbageAfterTheHeaderGivesADocument) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        QByteArray rtf("{\\rtf1 ");
        for (int i = 0; i < 4000; ++i) {
            rtf.append(static_cast<char>(byte(random)));
        }
        EXPECT_TRUE(readRtf(rtf).ok()) << round;
    }
}

// A help text of four megabytes of empty paragraphs became a million blocks (650 MB, 7 s).
TEST_F(RtfReaderTest, ADocumentHoldsNoMoreBlocksThanTheReaderKeeps) {
    QByteArray rtf("{\\rtf1 ");
    while (rtf.size() < 4 * 1024 * 1024) {
        rtf.append("\\par");
    }
    const auto result = readRtf(rtf);
    ASSERT_TRUE(result.ok());
    EXPECT_LE(static_cast<std::size_t>(result.document->blockCount()), rtf::kMaxParagraphs);
}

TEST_F(RtfReaderTest, FileErrorsNameTheReason) {
    const auto missing = readRtfFile("/nonexistent/help.rtf");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.isEmpty());
    // A pipe as the help file froze the window; a device fed it without end.
    const QString pipe = QDir::temp().filePath(
        QStringLiteral("quorvel-help-pipe-%1.rtf").arg(QCoreApplication::applicationPid()));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto fromPipe = readRtfFile(pipe);
    QFile::remove(pipe);
    EXPECT_EQ(fromPipe.error, QStringLiteral("it is a pipe, not a file"));
    EXPECT_EQ(readRtfFile(QStringLiteral("/dev/zero")).error,
              QStringLiteral("it is a device, not a file"));
    EXPECT_EQ(readRtfFile(QDir::tempPath()).error, QStringLiteral("it is a folder, not a file"));
    const auto sample = readRtfFile(QStringLiteral(QUORVEL_FIXTURES "/help_sample.rtf"));
    ASSERT_TRUE(sample.ok()) << sample.error.toStdString();
    EXPECT_TRUE(sample.document->toPlainText().startsWith("Quorvel help sample"));
}

}  // namespace
}  // namespace quorvel
