// Reads RTF into paragraphs of formatted runs with its font and colour tables, without any toolkit.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::rtf {

// Groups nested deeper than this are read as if their braces were not there.
inline constexpr int kMaxGroupDepth = 1000;
// Font sizes in half-points are held within these bounds; 24 (12 pt) is the RTF default.
inline constexpr int kDefaultHalfPoints = 24;
inline constexpr int kMaxHalfPoints = 2000;
// The most fallback characters a \uc may ask to skip after each \u.
inline constexpr int kMaxUnicodeSkip = 64;

enum class Alignment { Left, Center, Right, Justify };

// Paragraph indents and spacing are held within these bounds (twips); only the first line may
// stand left of the paragraph's indent, so it alone may be negative.
inline constexpr int kMaxParagraphTwips = 32767;
// Tab stops beyond this many in one paragraph are ignored.
inline constexpr std::size_t kMaxTabStops = 64;
// A help text holds far fewer paragraphs and format runs. Reading ends at the last paragraph
// mark allowed, and past the last run a format change is not taken, so what the reader builds
// grows with the text alone, however many marks the input packs into its bytes.
inline constexpr std::size_t kMaxParagraphs = 10'000;
inline constexpr std::size_t kMaxRuns = 100'000;

enum class TabKind { Left, Center, Right, Decimal };

struct TabStop {
    int position = 0;  // twips from the text's left margin, whatever the paragraph's indent
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

// What \pard resets: the alignment, indents and spacing in twips, and the tab stops, ascending
// with one per position.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;  // relative to leftIndent, negative for a hanging first line
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TabStop> tabStops;
    bool operator==(const ParagraphFormat&) const = default;
};

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontIndex = -1;  // -1: the document's default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    int colorIndex = 0;      // into the colour table
    int highlightIndex = 0;  // into the colour table; 0 is none
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    CharFormat format;
    std::u16string text;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> runs;
    std::u16string plainText() const;
};

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool automatic = true;  // an empty entry: the reader's default colour
};

struct Content {
    std::map<int, std::u16string> fonts;
    int defaultFont = 0;
    std::vector<Color> colors;
    std::vector<Paragraph> paragraphs;
    // The font name for a run's format, empty when the table has none.
    std::u16string fontName(const CharFormat& format) const;
    // The colour table entry, or nothing when the index is out of range or automatic.
    std::optional<Color> color(int index) const;
    // The whole text with paragraphs separated by '\n'.
    std::u16string plainText() const;
};

struct ParseResult {
    std::optional<Content> content;
    std::string error;  // why there is no content
    bool ok() const noexcept { return content.has_value(); }
};

// Never fails on malformed RTF once it starts with "{\rtf": unbalanced braces, truncated words,
// huge numbers and deep nesting are all read as far as they make sense.
ParseResult parse(std::string_view input);

}  // namespace quorvel::rtf
