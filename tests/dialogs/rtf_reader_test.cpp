// The RTF reader: formatting and text of well-formed files, and clean results on malformed ones.
#include "dialogs/rtf_reader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/twips.h"
#include "dialogs/rtf_parser.h"
#include "gui_test_app.h"

namespace quorvel {
namespace {

// A failed parse is recorded and gives an empty string, because EXPECT_TRUE lets the function go
// on and the content must not be read then.
std::u16string plainTextOf(const std::string& rtf) {
    const auto result = rtf::parse(rtf);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? result.content->plainText() : std::u16string{};
}

// The format of the first character of the first occurrence of word.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& word) {
    // The search ignores case by default and stops at the first match, so a word looked up here
    // must not occur earlier in the text, not even inside a longer word.
    QTextCursor c = doc.find(word);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    // charFormat() reports the character before the cursor, so the cursor is set one past the
    // start of the match to read its first character. Searching for " crimson" therefore reads the
    // format of the space.
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

Qt::Alignment alignmentOf(const QTextDocument& doc, const QString& word) {
    // The mask drops the vertical bits, so the result can be compared with a single horizontal
    // flag.
    return doc.find(word).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

// Where, in pixels from the block's left edge, the character at offset in block's text is drawn.
qreal xOf(const QTextBlock& block, int offset) {
    // The block must have been laid out already, which laidOut() sees to. Offsets count characters
    // in the block, tabs included, and an offset without a line is recorded as a failure and gives
    // -1.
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
        // An empty document stands in after a failed read, so the caller can go on to its own
        // checks without a null pointer.
        return std::make_unique<QTextDocument>();
    }
    // The width has to be set before the size is asked for. Asking for the size makes Qt do the
    // layout, and without it the blocks would have no lines for xOf() to measure.
    result.document->setTextWidth(700);
    (void)result.document->documentLayout()->documentSize();
    return std::move(result.document);
}

class RtfReaderTest : public ::testing::Test {
  protected:
    // Fonts and text layout need a running QApplication, so it is made before the test body. The
    // tests that call rtf::parse alone use plain TEST and do without it.
    void SetUp() override { test::guiTestApp(); }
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
    // Four \par marks end four paragraphs, and "justified" is the fifth although no \par follows
    // it.
    EXPECT_EQ(doc.blockCount(), 5);

    const auto title = formatOf(doc, "Title");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    // \fs counts half points, so \fs32 is 16 points and \fs20 below is 10.
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16.0);
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(alignmentOf(doc, "Title"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(doc, "still centred"), Qt::AlignHCenter);  // no \pard between them

    const auto plain = formatOf(doc, "plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10.0);
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // The \pard before this paragraph undoes the \qc that was still in force for the one above.
    EXPECT_EQ(alignmentOf(doc, "plain"), Qt::AlignLeft);

    EXPECT_TRUE(formatOf(doc, "italic").fontItalic());
    EXPECT_FALSE(formatOf(doc, " crimson").fontItalic());  // the group ended the italic
    EXPECT_TRUE(formatOf(doc, "under").fontUnderline());
    EXPECT_FALSE(formatOf(doc, "over").fontUnderline());
    // The colour table opens with an empty entry, which takes index 0. Red is therefore \cf1 and
    // blue is \highlight2.
    EXPECT_EQ(formatOf(doc, "crimson").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, "marked").background().color(), QColor(0, 0, 255));
    // \cf0 ended the red before this group, so the highlight must come without the earlier text
    // colour.
    EXPECT_FALSE(formatOf(doc, "marked").foreground().color() == QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);

    const auto reset = formatOf(doc, "reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    // \plain drops the \fs20 and the bold together and goes back to 12 points, not to the size
    // last set.
    EXPECT_DOUBLE_EQ(reset.fontPointSize(), 12.0);
    EXPECT_EQ(reset.fontFamilies().toStringList(), QStringList{"Arial"});  // back to \deff0

    EXPECT_EQ(alignmentOf(doc, "right"), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(doc, "justified"), Qt::AlignJustify);
}

TEST(RtfParserText, AccentedLettersEscapesAndSkippedDestinations) {
    struct Case {
        const char* name;
        std::string body;
        std::u16string text;
    };
    const Case cases[] = {
        {"hex escapes in Windows-1252", R"(\'e9\'E8\'fc\'c7\'f1\'80\'9c\'85)", u"éèüÇñ€œ…"},
        {"unicode with one fallback each", R"(\uc1\u233?\u232?\u8364?x)", u"éè€x"},
        {"negative unicode is N + 65536", R"(\u-10179?\u-8704?)", u"\U0001F600"},
        {"hex fallbacks count as one", R"(\uc2\u252\'75\'65x)", u"üx"},
        {"no fallback with uc0", R"(\uc0\u233 x)", u"éx"},
        {"a group end stops the skip", R"({\uc3\u233 a}bc)", u"ébc"},
        {"unicode out of range", R"(\u99999999999 x)", u"\uFFFD"},
        {"escaped symbols", R"(a\\b\{c\}d\~e\-f\_g)", u"a\\b{c}d\u00A0e\u00ADf\u2011g"},
        {"tabs, lines and paragraphs", "a\\tab b\\line c\\par d\r\ne\\\nf", u"a\tb\u2028c\nde\nf"},
        {"unknown words keep their text", R"(\foo12 one \bar two)", u"one two"},
        {"skipped destinations",
         R"({\*\generator Writer;}{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}})"
         R"({\header H}{\footer F}{\pict\pngblip 89504e47}{\*\unknown Z}{\object O}shown)",
         u"shown"},
        {"binary data with braces", "\\bin6 }}{{\\xafter", u"after"},
        {"field result shown, instruction not",
         R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})", u"link"},
    };
    // The space after \ansi ends that control word and is swallowed, so each body starts clean and
    // adds no space to the expected text.
    for (const auto& c : cases) {
        EXPECT_EQ(plainTextOf("{\\rtf1\\ansi " + c.body + "}"), c.text) << c.name;
    }
}

TEST(RtfParserParagraphs, IndentsSpacingAndTabStopsPerParagraph) {
    using rtf::TabKind;
    using rtf::TabStop;
    struct Case {
        const char* name;
        std::string body;
        std::size_t paragraph;  // which paragraph's format is checked
        rtf::ParagraphFormat format;
    };
    // Builds 200 stops, 10 twips apart, in ascending order. The case for the limit shows something
    // being dropped only while rtf::kMaxTabStops is below 200.
    std::string manyTabs;
    for (int i = 1; i <= 200; ++i) {
        manyTabs += "\\tx" + std::to_string(i * 10);
    }
    // The stops that come first are the ones kept, so the expected list is 10, 20, 30 and so on up
    // to the limit.
    std::vector<TabStop> firstTabs;
    for (int i = 1; i <= static_cast<int>(rtf::kMaxTabStops); ++i) {
        firstTabs.push_back({i * 10, TabKind::Left});
    }
    // Fields not named in an expected format keep their defaults and are compared too, so the
    // \pard case also checks that \qc is gone. A kind such as \tqr applies to the next \tx and no
    // further: in the sorted case 1500 is a right stop while 3600, written before it, stays a left
    // one. Values outside the range end at 32767, or at 0 for those that may not be negative.
    const Case cases[] = {
        {"indents",
         R"(\li720\ri360 x)",
         0,
         {.leftIndent = 720, .rightIndent = 360, .tabStops = {}}},
        {"hanging first line",
         R"(\li360\fi-360 x)",
         0,
         {.leftIndent = 360, .firstLineIndent = -360, .tabStops = {}}},
        {"space before and after",
         R"(\sb240\sa120 x)",
         0,
         {.spaceBefore = 240, .spaceAfter = 120, .tabStops = {}}},
        {"tab stops sorted, kinds kept",
         R"(\tx3600\tqr\tx1500\tqdec\tx2000\tqc\tx2500 x)",
         0,
         {.tabStops = {{1500, TabKind::Right},
                       {2000, TabKind::Decimal},
                       {2500, TabKind::Center},
                       {3600, TabKind::Left}}}},
        {"a repeated tab stop replaces the first",
         R"(\tx360\tqr\tx360 x)",
         0,
         {.tabStops = {{360, TabKind::Right}}}},
        {"kept into the next paragraph",
         R"(\li720\sa60\tx360 a\par b)",
         1,
         {.leftIndent = 720, .spaceAfter = 60, .tabStops = {{360, TabKind::Left}}}},
        {"reset by pard",
         R"(\qc\li720\ri9\fi-9\sb9\sa9\tqr\tx360 a\par\pard\tx99 b)",
         1,
         {.tabStops = {{99, TabKind::Left}}}},
        {"the format at the mark counts",
         R"(\li100 a\li200\par)",
         0,
         {.leftIndent = 200, .tabStops = {}}},
        {"a group keeps its settings to itself", R"({\li720\tx360 a\par}b)", 1, {}},
        {"huge and negative values are clamped",
         R"(\li99999999999\ri-5\fi-99999\sb40000\sa-1\tx-40\tx99999999 x)",
         0,
         {.leftIndent = 32767,
          .rightIndent = 0,
          .firstLineIndent = -32767,
          .spaceBefore = 32767,
          .spaceAfter = 0,
          .tabStops = {{0, TabKind::Left}, {32767, TabKind::Left}}}},
        {"tab stops beyond the limit are dropped", manyTabs + " x", 0, {.tabStops = firstTabs}},
    };
    for (const auto& c : cases) {
        const auto result = rtf::parse("{\\rtf1\\ansi " + c.body + "}");
        ASSERT_TRUE(result.ok()) << c.name;
        // This has to stop the test, because the next line indexes the list with c.paragraph.
        ASSERT_GT(result.content->paragraphs.size(), c.paragraph) << c.name;
        EXPECT_TRUE(result.content->paragraphs[c.paragraph].format == c.format) << c.name;
    }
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
    // One bullet paragraph and four table rows. The \par right before the closing brace must not
    // open a sixth, empty block.
    ASSERT_EQ(doc->blockCount(), 5);

    const QTextBlock bullet = doc->firstBlock();
    const QTextBlockFormat format = bullet.blockFormat();
    // Twips become pixels at 15 to 1 (1440 twips and 96 pixels to the inch), so \li360 is 24
    // pixels, \ri720 is 48 and \sb240 is 16.
    EXPECT_DOUBLE_EQ(format.leftMargin(), 24.0);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 48.0);
    EXPECT_DOUBLE_EQ(format.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(format.topMargin(), 16.0);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), 8.0);
    ASSERT_EQ(format.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(format.tabPositions()[0].position, 24.0);

    // The text after the bullet's tab starts where the wrapped lines start.
    ASSERT_GT(bullet.layout()->lineCount(), 1);
    // The block's text is the bullet at offset 0, the tab at 1 and the first letter at 2.
    const qreal afterTab = xOf(bullet, 2);
    EXPECT_NEAR(afterTab, bullet.layout()->lineAt(1).x(), 0.5);
    EXPECT_LT(xOf(bullet, 0), afterTab);

    // Each column starts at its stop from the margin, whatever the indent of the row and the
    // width of the column before it.
    QTextBlock row = bullet.next();
    // The three rows hold the same text with first lines starting at 0, 360 and 720 twips. In "A",
    // tab, "wide", tab, "x" the columns start at offsets 2 and 7, and they must land at 100 and
    // 170 pixels in all three rows.
    for (int i = 0; i < 3; ++i, row = row.next()) {
        EXPECT_NEAR(xOf(row, 2), twipsToPixels(1500), 0.5) << i;
        EXPECT_NEAR(xOf(row, 7), twipsToPixels(2550), 0.5) << i;
    }
    // The loop leaves row at the fourth table row. "Lower bout" has ten characters and its tab is
    // at offset 10, so "62" starts at 11 and "16.5" at 14.
    EXPECT_NEAR(xOf(row, 11), twipsToPixels(1500), 0.5);
    EXPECT_NEAR(xOf(row, 14), twipsToPixels(2550), 0.5);
}

TEST_F(RtfReaderTest, AFirstLineLeftOfTheMarginStartsAtTheMargin) {
    // A hanging indent deeper than the left indent would put the first line outside the text.
    const auto doc = laidOut(R"({\rtf1 \li120\fi-720 x\par})");
    // \li120 is 8 pixels and \fi-720 would be -48, so the indent is cut to -8, which brings the
    // first line exactly to the edge of the text.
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
            // Just paragraphs that open with a bullet and a tab are measured, so offset 2 is again
            // the first letter of the text.
            if (b.text().startsWith(u"\u2022\t")) {
                ++bullets;
                EXPECT_NEAR(xOf(b, 2), b.blockFormat().leftMargin(), 0.5)
                    << name << ": " << b.text().toStdString();
            }
        }
        // Without this count a file whose bullets were not recognised would pass, as the loop
        // would have compared nothing.
        EXPECT_GT(bullets, 0) << name;
    }
}

TEST(RtfParserMalformed, ReadsWhatMakesSenseAndNeverHangs) {
    struct Case {
        const char* name;
        std::string input;
        std::u16string text;
    };
    // With 100000 open groups, a parser that calls itself for each brace would be likely to run
    // out of stack.
    const std::string deep = std::string(100000, '{') + "deep" + std::string(100000, '}');
    // Damaged input still counts as a successful read, since plainTextOf() expects ok() for each
    // case. Text after surplus closing braces is kept, a bad hex escape loses just its \' so that
    // "zz" remains, and a \bin length past the end takes the rest of the input, closing brace
    // included.
    const Case cases[] = {
        {"extra closing braces", "{\\rtf1 a}}} b}", u"a b"},
        {"missing closing braces", "{\\rtf1 {\\b a {\\i b", u"a b"},
        {"truncated control word", "{\\rtf1 abc\\fs", u"abc"},
        {"lone backslash at the end", "{\\rtf1 abc\\", u"abc"},
        {"truncated hex escape", "{\\rtf1 abc\\'4", u"abc"},
        {"bad hex escape", "{\\rtf1 a\\'zzb", u"azzb"},
        {"binary length beyond the end", "{\\rtf1 a\\bin99999999999999 b}", u"a"},
        {"huge parameters", "{\\rtf1\\uc99999999999\\f-99999999999\\cf99999999 x}", u"x"},
        {"100000 nested groups", "{\\rtf1 " + deep + " after}", u"deep after"},
        {"unclosed deep nesting", "{\\rtf1 " + std::string(100000, '{') + "x", u"x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainTextOf(c.input), c.text) << c.name;
    }
}

TEST(RtfParserMalformed, HugeFontSizeIsClamped) {
    // The number has twenty digits and does not fit in 64 bits, so the reader must cope with
    // overflow while reading the digits and not just limit the finished value.
    const auto result = rtf::parse("{\\rtf1\\fs99999999999999999999 big}");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.content->paragraphs.at(0).runs.at(0).format.halfPoints, rtf::kMaxHalfPoints);
}

TEST(RtfParserMalformed, RefusesWhatIsNotRtf) {
    // The RTF header must come first and be complete: text before it, or a header cut off at {\rt,
    // is refused. Each refusal must also carry a message.
    for (const std::string input : {"", "  \r\n", "hello {\\rtf1 x}", "{\\rt", "\x89PNG\r\n"}) {
        const auto result = rtf::parse(input);
        EXPECT_FALSE(result.ok()) << input;
        EXPECT_FALSE(result.error.empty()) << input;
    }
}

TEST_F(RtfReaderTest, BinaryGarbageAfterTheHeaderGivesADocument) {
    // The fixed seed repeats the same bytes on each run, so a failing round can be run again.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        // The valid opening makes this RTF, however broken the rest is, so the reader must return
        // a document and not an error. The bytes cover the full range 0 to 255, with zeros, braces
        // and backslashes among them.
        QByteArray rtf("{\\rtf1 ");
        for (int i = 0; i < 4000; ++i) {
            rtf.append(static_cast<char>(byte(random)));
        }
        EXPECT_TRUE(readRtf(rtf).ok()) << round;
    }
}

TEST_F(RtfReaderTest, FileErrorsNameTheReason) {
    // The path does not exist, so the failure comes from opening the file and must still be
    // explained in error.
    const auto missing = readRtfFile("/nonexistent/help.rtf");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.isEmpty());
    const auto sample = readRtfFile(QStringLiteral(QUORVEL_FIXTURES "/help_sample.rtf"));
    ASSERT_TRUE(sample.ok()) << sample.error.toStdString();
    EXPECT_TRUE(sample.document->toPlainText().startsWith("Quorvel help sample"));
}

}  // namespace
}  // namespace quorvel
