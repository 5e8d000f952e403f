// The RTF parser: the text and paragraph formats of well-formed input, clean results on malformed.
#include "rtf/rtf_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// A refused parse is recorded as a non-fatal failure with the parser's own error, and empty text
// is returned, so the content is not dereferenced and the table loops go on to their next case.
std::u16string plainTextOf(const std::string& rtf) {
    const auto result = rtf::parse(rtf);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? result.content->plainText() : std::u16string{};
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
    for (const auto& c : cases) {
        // The space after \ansi ends that word, so a body may start with plain text or with a
        // control word.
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
    // 200 stops have to exceed kMaxTabStops for the last case to drop any.
    std::string manyTabs;
    for (int i = 1; i <= 200; ++i) {
        manyTabs += "\\tx" + std::to_string(i * 10);
    }
    std::vector<TabStop> firstTabs;
    // The stops kept are the first ones given, 10, 20, 30 and so on; they come in rising order, so
    // sorting leaves them as they are.
    for (int i = 1; i <= static_cast<int>(rtf::kMaxTabStops); ++i) {
        firstTabs.push_back({i * 10, TabKind::Left});
    }
    // Fields a case leaves out keep their defaults, so a case also checks that nothing else in the
    // format changed. A kind word such as \tqr applies to the \tx that follows it, which is why
    // 3600, given first with none, is Left. Values out of range go to the nearest limit: \ri-5
    // becomes 0, while \fi, which may be negative, stops at -32767.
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
        // These two checks end the test when they fail, since the line after them dereferences the
        // content and indexes its paragraphs.
        ASSERT_TRUE(result.ok()) << c.name;
        ASSERT_GT(result.content->paragraphs.size(), c.paragraph) << c.name;
        EXPECT_TRUE(result.content->paragraphs[c.paragraph].format == c.format) << c.name;
    }
}

TEST(RtfParserMalformed, ReadsWhatMakesSenseAndNeverHangs) {
    struct Case {
        const char* name;
        std::string input;
        std::u16string text;
    };
    // Deep enough that a recursive call for each group could exhaust the stack.
    const std::string deep = std::string(100000, '{') + "deep" + std::string(100000, '}');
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

// Four megabytes of empty paragraphs, each copying 64 tab stops, took over 600 MB: what the
// reader builds is bounded by the paragraphs and runs it keeps, not by the marks it is fed.
TEST(RtfParserMalformed, ParagraphsAndRunsAreBoundedWhateverTheInputPacks) {
    std::string tabs;
    for (int i = 1; i <= 64; ++i) {
        tabs += "\\tx" + std::to_string(100 * i);
    }
    std::string emptyParagraphs = "{\\rtf1 " + tabs;
    // At four bytes a \par this makes about a million marks, each with the 64 stops in force.
    // Neither of the two inputs has a closing brace, which the parser accepts.
    while (emptyParagraphs.size() < 4 * 1024 * 1024) {
        emptyParagraphs += "\\par";
    }
    std::string shortParagraphs = "{\\rtf1 ";
    // The numbers make the paragraphs differ, so the check further down can tell which one was
    // kept last.
    for (std::size_t i = 0; i < 3 * rtf::kMaxParagraphs; ++i) {
        shortParagraphs += "p" + std::to_string(i) + "\\par ";
    }
    for (const std::string& input : {emptyParagraphs, shortParagraphs}) {
        const auto result = rtf::parse(input);
        ASSERT_TRUE(result.ok());
        const auto& paragraphs = result.content->paragraphs;
        EXPECT_LE(paragraphs.size(), rtf::kMaxParagraphs);
        // The upper bound alone would also pass if reading stopped far too early.
        EXPECT_GE(paragraphs.size(), rtf::kMaxParagraphs - 1);
    }
    // Reading ends with the last paragraph it keeps.
    const std::string last = "p" + std::to_string(rtf::kMaxParagraphs - 1);
    // Paragraphs count from p0, so the last one kept bears kMaxParagraphs - 1. Widening char by
    // char works because this text is ASCII.
    EXPECT_EQ(rtf::parse(shortParagraphs).content->paragraphs.back().plainText(),
              std::u16string(last.begin(), last.end()));

    // Past the last run a format change is not taken, but the text is all there.
    std::string formats = "{\\rtf1 ";
    // Each round sets one bold and one plain letter, so the input asks for two runs a round, twice
    // what the limit allows.
    for (std::size_t i = 0; i < rtf::kMaxRuns; ++i) {
        formats += "\\b a\\b0 b";
    }
    const auto result = rtf::parse(formats + "}");
    ASSERT_TRUE(result.ok());
    std::size_t runs = 0;
    for (const auto& paragraph : result.content->paragraphs) {
        runs += paragraph.runs.size();
    }
    EXPECT_EQ(runs, rtf::kMaxRuns);
    // Two letters a round and no paragraph mark between them: a lost letter would show as a
    // shorter text.
    EXPECT_EQ(result.content->plainText().size(), 2 * rtf::kMaxRuns);
}

TEST(RtfParserMalformed, HugeFontSizeIsClamped) {
    // The number does not fit a signed 64-bit integer, so clamping only after a plain conversion
    // would come too late.
    const auto result = rtf::parse("{\\rtf1\\fs99999999999999999999 big}");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.content->paragraphs.at(0).runs.at(0).format.halfPoints, rtf::kMaxHalfPoints);
}

TEST(RtfParserMalformed, RefusesWhatIsNotRtf) {
    // RTF has to start the input: a document after other text is refused, and so is a header cut
    // short.
    for (const std::string input : {"", "  \r\n", "hello {\\rtf1 x}", "{\\rt", "\x89PNG\r\n"}) {
        const auto result = rtf::parse(input);
        EXPECT_FALSE(result.ok()) << input;
        EXPECT_FALSE(result.error.empty()) << input;
    }
}

}  // namespace
}  // namespace quorvel
