// Windows-1252 conversion, the "error is" message and the comma-delimited item rules.
#include <gtest/gtest.h>

#include <optional>

#include <cerrno>
#include <sstream>

#include "document/file_error.h"
#include "document/item_reader.h"
#include "text/windows1252.h"

namespace quorvel {
namespace {

// Covers the five bytes that the code page leaves undefined and the zero byte too. If two bytes
// shared one character, or one had none, the way back would differ from the input.
TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
}

TEST(Windows1252, MapsTheCodePageAndReplacesWhatItCannotHold) {
    // Some literals are split in two because a hex escape takes in all the hex digits that follow.
    // Written as one, the "a" after \xA9 or the "b" after \xFF would become part of the escape.
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Epic\xC3\xA9"
         "a",
         "Epic\xE9"
         "a"},                             // é
        {"\xE2\x82\xAC", "\x80"},          // the euro sign
        {"\xC5\xB8", "\x9F"},              // Ÿ
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},  // bytes the code page leaves undefined
        {"\xC5\x91", "?"},                 // ő has no byte
        {"\xE2\x84\x96", "?"},             // №
        {"\xF0\x9F\x8E\xBB", "?"},         // a four-byte character is one "?"
        {"a\xFF"
         "b",
         "a?b"},        // a malformed byte
        {"\xC3", "?"},  // a sequence cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
    }
}

// The result is the offending character itself, with all of its UTF-8 bytes, so that it can be
// shown to the user. A malformed byte comes back as U+FFFD and not as the raw byte, which keeps
// the result valid UTF-8. No value means that the whole text can be stored.
TEST(Windows1252, FindsTheFirstCharacterItCannotHold) {
    const struct {
        const char* utf8;
        std::optional<std::string> outside;
    } cases[] = {
        {"plain", std::nullopt},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC5\xB8", std::nullopt},  // été € Ÿ
        {"Omega \xCE\xA9", "\xCE\xA9"},                             // Ω
        {"\xD0\x94\xD0\xBC", "\xD0\x94"},                           // Дм: the first
        {"a\xF0\x9F\x8E\xBB", "\xF0\x9F\x8E\xBB"},                  // a four-byte character
        {"a\xFF", "\xEF\xBF\xBD"},                                  // malformed: U+FFFD
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstCharacterOutsideWindows1252(c.utf8), c.outside) << c.utf8;
    }
}

TEST(Utf8Text, DropsWholeCharacters) {
    EXPECT_EQ(utf8Length("D\xC3\xA9j\xC3\xA0"), 4u);
    EXPECT_EQ(dropLastCharacters("Sample.arh", 4), "Sample");
    EXPECT_EQ(dropLastCharacters("Caf\xC3\xA9.arh", 4), "Caf\xC3\xA9");
    // Five characters in seven bytes. Dropping four characters leaves "x", while dropping four
    // bytes would leave the first accented letter in place as well.
    EXPECT_EQ(dropLastCharacters("x\xC3\xA9.a\xC3\xA9", 4), "x");
    EXPECT_EQ(dropLastCharacters("abcd", 4), "");
}

// The blank stands where a minus sign would go, and a second blank separates it from "is". So 13
// is shown after two blanks and -5 after one. Zero counts as non-negative.
TEST(ErrorMessage, LeadingBlankOnlyForNonNegativeNumbers) {
    EXPECT_EQ(errorMessage(FileError(ErrorNumber::TypeMismatch)), "error is  13 Type mismatch");
    EXPECT_EQ(errorMessage(FileError(ErrorNumber::Overflow)), "error is  6 Overflow");
    EXPECT_EQ(errorMessage(0, "x"), "error is  0 x");
    EXPECT_EQ(errorMessage(-5, "Odd"), "error is -5 Odd");
}

// The same system error can mean different things by access: ENOENT while reading is a missing
// file, but while writing it is a missing folder, since a write would create the file itself.
TEST(ErrorMessage, SystemFailuresMapOntoTheProgramsNumbers) {
    const struct {
        int err;
        FileAccess access;
        ErrorNumber number;
    } cases[] = {
        {ENOENT, FileAccess::Read, ErrorNumber::FileNotFound},
        {ENOENT, FileAccess::Write, ErrorNumber::PathNotFound},
        {ENOTDIR, FileAccess::Write, ErrorNumber::PathNotFound},
        {EACCES, FileAccess::Write, ErrorNumber::PermissionDenied},
        {EROFS, FileAccess::Write, ErrorNumber::PermissionDenied},
        {ENOSPC, FileAccess::Write, ErrorNumber::DeviceIoError},
        {ENAMETOOLONG, FileAccess::Read, ErrorNumber::BadFileName},
        {EISDIR, FileAccess::Write, ErrorNumber::PathFileAccessError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileErrorFromErrno(c.err, c.access).number(), c.number) << c.err;
        // The values of std::errc are the errno constants, so the cast turns the table's number
        // into a portable error code. Both ways into the mapping must agree.
        EXPECT_EQ(fileErrorFromCode(std::make_error_code(static_cast<std::errc>(c.err)), c.access)
                      .number(),
                  c.number)
            << c.err;
    }
}

// The reader works on the stream's buffer by reference, so the stream is declared first and
// outlives it. The loop ends when next returns no value; an empty item is still a value and is
// collected.
std::vector<std::string> itemsOf(const std::string& text) {
    std::istringstream in(text);
    ItemReader reader(*in.rdbuf());
    std::vector<std::string> items;
    while (auto item = reader.next()) {
        items.push_back(*item);
    }
    return items;
}

using Items = std::vector<std::string>;

// A line end closes the item before it and does not open another, so a final line end adds no
// empty item, while a blank line between two ends does. Inside quotes, commas and line ends are
// plain text. After the closing quote, everything up to the next comma or line end is dropped, so
// "xyz" and " d" vanish without becoming items.
TEST(ItemReader, SplitsByTheCommaDelimitedRules) {
    const struct {
        const char* name;
        std::string text;
        Items items;
    } cases[] = {
        {"one item a line, CR LF", "#FALSE#\r\n\"62\"\r\n", {"#FALSE#", "62"}},
        {"LF alone", "a\n\"b\"\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"quoted comma", "\"a,b\",c\r\n", {"a,b", "c"}},
        {"quoted line end", "\"a\r\nb\"\r\n", {"a\r\nb"}},
        {"unquoted ends at a comma", "a b,c", {"a b", "c"}},
        {"blanks before skipped, after kept", "  a ,\t \"b\"", {"a ", "b"}},
        {"blank line is an empty item", "a\r\n\r\n\"\"\r\n", {"a", "", ""}},
        {"text after a closing quote is skipped",
         "\"a\"xyz,b\r\n\"c\" d\r\ne",
         {"a", "b", "c", "e"}},
        {"unclosed quote runs to the end", "a\r\n\"b,\r\nc", {"a", "b,\r\nc"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty input", "", {}},
        {"blanks only", "   ", {}},
        {"quote inside an unquoted item", "ab\"c,d", {"ab\"c", "d"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(itemsOf(c.text), c.items) << c.name;
    }
}

// An input that never ends (a file growing while it is read) kept the reader going.
TEST(ItemReader, ReadsNoFurtherThanItsLimit) {
    // The input has ten bytes and the limit counts bytes, with the cut treated as the end of the
    // input. Two bytes cover "a," and give one item, as a comma with nothing after it adds none.
    // Six bytes end just after the opening quote, which already counts as an item, though an empty
    // one. Eight bytes stop inside the quotes and give "c,".
    const struct {
        std::uintmax_t limit;
        Items items;
    } cases[] = {
        {0, {}},
        {1, {"a"}},
        {2, {"a"}},
        {3, {"a", "b"}},
        {6, {"a", "b", ""}},
        {8, {"a", "b", "c,"}},
        {100, {"a", "b", "c,d"}},
    };
    for (const auto& c : cases) {
        std::istringstream in("a,b\r\n\"c,d\"");
        ItemReader reader(*in.rdbuf(), c.limit);
        Items items;
        while (auto item = reader.next()) {
            items.push_back(*item);
        }
        EXPECT_EQ(items, c.items) << c.limit;
    }
}

}  // namespace
}  // namespace quorvel
