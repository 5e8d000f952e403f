// The RTF state machine: a stack of group states over the tokenizer's output.
#include "rtf/rtf_parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rtf/rtf_tokenizer.h"
#include "text/windows1252.h"

namespace quorvel::rtf {

namespace {

// Where the characters of a group go; character() branches on it. Control words are still carried
// out in a skipped group, but their changes to the group state end with it.
enum class Destination { Text, FontTable, ColorTable, Skip };

// All that a brace pair encloses: a group starts with a copy of its parent's state and the copy is
// dropped at the closing brace. What must outlast a group, such as the font name being gathered,
// is a member of Parser instead.
struct GroupState {
    CharFormat format;
    ParagraphFormat paragraph;
    TabKind nextTabKind = TabKind::Left;  // set by \tqr, \tqc, \tqdec for the next \tx
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// Destinations whose text is never shown; \* marks any other one.
constexpr std::array<std::string_view, 46> kSkippedDestinations = {
    "author",     "buptim",       "colorschememapping",
    "comment",    "creatim",      "datastore",
    "doccomm",    "falt",         "filetbl",
    "fldinst",    "footer",       "footerf",
    "footerl",    "footerr",      "footnote",
    "ftncn",      "ftnsep",       "ftnsepc",
    "generator",  "header",       "headerf",
    "headerl",    "headerr",      "info",
    "keywords",   "latentstyles", "listoverridetable",
    "listtable",  "nonshppict",   "object",
    "objdata",    "operator",     "pgdsctbl",
    "pict",       "printim",      "private",
    "revtbl",     "revtim",       "rsidtbl",
    "stylesheet", "subject",      "themedata",
    "title",      "txe",          "xe",
    "xmlnstbl",
};

// The search is linear, so the table need not stay sorted. It lists fldinst but not fldrslt, so a
// field shows its result and not its instruction.
bool isSkippedDestination(std::string_view word) {
    return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
           kSkippedDestinations.end();
}

// The help texts' bytes are Windows-1252, whose characters all lie in the 16-bit range.
char16_t fromWindows1252(unsigned char byte) noexcept {
    return static_cast<char16_t>(windows1252CodePoint(byte));
}

// Special characters named by a control word.
std::optional<char16_t> namedCharacter(std::string_view word) {
    // \line becomes the Unicode line separator, which breaks the line without ending the
    // paragraph, unlike \par.
    static constexpr std::array<std::pair<std::string_view, char16_t>, 12> kNamed = {{
        {"tab", u'\t'},
        {"line", u'\u2028'},
        {"emdash", u'\u2014'},
        {"endash", u'\u2013'},
        {"bullet", u'\u2022'},
        {"lquote", u'\u2018'},
        {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'},
        {"enspace", u'\u2002'},
        {"qmspace", u'\u2005'},
    }};
    for (const auto& [name, c] : kNamed) {
        if (name == word) {
            return c;
        }
    }
    return std::nullopt;
}

// A toggle word without a number turns on: \b and \b1 give bold, \b0 ends it.
bool switchOn(const Token& t) noexcept {
    return !t.hasParameter || t.parameter != 0;
}

int clampedTwips(int value) noexcept {
    return std::clamp(value, 0, kMaxParagraphTwips);
}

// Keeps the stops ascending with one per position: a later stop at a taken position replaces it.
void addTabStop(std::vector<TabStop>& stops, TabStop stop) {
    // Finds the first stop at or beyond the new position. With stops at 720 and 1440, a new one at
    // 1000 goes between them and a new one at 720 replaces the first.
    const auto at =
        std::lower_bound(stops.begin(), stops.end(), stop.position,
                         [](const TabStop& s, int position) { return s.position < position; });
    if (at != stops.end() && at->position == stop.position) {
        *at = stop;
    } else if (stops.size() < kMaxTabStops) {
        // Once the list is full, a stop at a new position is dropped, while one at a taken
        // position still replaces.
        stops.insert(at, stop);
    }
}

// Good for one run: run() pulls tokens, handle() sends each to a group, word or character method,
// and shown text gathers in paragraph_ until a mark moves it into content_. The input must outlive
// the parser's tokenizer.
class Parser final {
  public:
    // The bottom state belongs to no group and is never popped, so state() has something to return
    // even when the braces do not balance.
    explicit Parser(std::string_view input) : tokens_(input) { stack_.emplace_back(); }

    Content run() {
        for (Token t = tokens_.next(); t.kind != TokenKind::End && !full_; t = tokens_.next()) {
            handle(t);
        }
        // The paragraph still open is stored as well, so text without a closing \par is kept.
        // Input without any text gives one empty paragraph, which the size test below leaves in
        // place.
        content_.paragraphs.push_back(std::move(paragraph_));
        if (content_.paragraphs.size() > 1 && content_.paragraphs.back().runs.empty()) {
            content_.paragraphs.pop_back();  // the mark after the last paragraph opens no new one
        }
        return std::move(content_);
    }

  private:
    // The reference points into stack_, so it must not be held across openGroup(), whose push may
    // move the elements.
    GroupState& state() { return stack_.back(); }

    void handle(const Token& t) {
        switch (t.kind) {
            case TokenKind::GroupOpen:
                openGroup();
                break;
            case TokenKind::GroupClose:
                closeGroup();
                break;
            case TokenKind::ControlWord:
                if (t.word == "bin") {
                    // Binary data is skipped whatever it holds, braces included.
                    tokens_.skipBytes(static_cast<std::size_t>(std::max(t.parameter, 0)));
                    // The word and its data together count as one fallback character. The bytes
                    // are skipped even then, or the tokenizer would read them as RTF; a negative
                    // length skips nothing.
                    pendingSkip_ = std::max(pendingSkip_ - 1, 0);
                } else if (!consumeFallback()) {
                    controlWord(t);
                }
                break;
            case TokenKind::ControlSymbol:
                if (!consumeFallback()) {
                    controlSymbol(t.symbol);
                }
                break;
            case TokenKind::HexChar:
                if (!consumeFallback()) {
                    character(fromWindows1252(t.byte));
                }
                break;
            case TokenKind::Text:
                textByte(t.byte);
                break;
            case TokenKind::End:
                break;
        }
    }

    // After \u the next \uc characters are the fallback for readers without Unicode.
    bool consumeFallback() {
        if (pendingSkip_ == 0) {
            return false;
        }
        --pendingSkip_;
        return true;
    }

    void openGroup() {
        pendingSkip_ = 0;
        // Beyond the depth limit a group is only counted. It shares the deepest stored state, so
        // its formatting lasts until that stored group closes.
        if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
            ++flattened_;
            return;
        }
        stack_.push_back(stack_.back());
    }

    void closeGroup() {
        pendingSkip_ = 0;
        // The counted groups are the innermost ones, so their closing braces come first; popping
        // here would drop a state that is still in use.
        if (flattened_ > 0) {
            --flattened_;
            return;
        }
        if (stack_.size() <= 1) {
            return;  // a closing brace without its opening one
        }
        // Saves a font name that the brace ends without a semicolon. After a semicolon the name is
        // already empty and commitFont() stores nothing.
        if (state().destination == Destination::FontTable) {
            commitFont();
        }
        stack_.pop_back();
    }

    void textByte(unsigned char byte) {
        if (byte == '\r' || byte == '\n') {
            return;  // line ends in RTF source are not text
        }
        // Asked after line ends and before control bytes: a line break in the source uses up no
        // fallback character, but a control byte does.
        if (consumeFallback()) {
            return;
        }
        if (byte < 0x20 && byte != '\t') {
            return;
        }
        character(fromWindows1252(byte));
    }

    void character(char16_t c) {
        switch (state().destination) {
            case Destination::Text:
                appendText(c);
                break;
            case Destination::FontTable:
                if (c == u';') {
                    commitFont();
                } else {
                    fontName_.push_back(c);
                }
                break;
            case Destination::ColorTable:
                if (c == u';') {
                    // Each semicolon closes an entry, even an empty one, so positions match the
                    // numbers of \cf. "{\colortbl;\red255\green0\blue0;}" puts an entry without
                    // components at 0 and red at 1.
                    content_.colors.push_back(color_);
                    color_ = Color{};
                }
                break;
            case Destination::Skip:
                break;
        }
    }

    void appendText(char16_t c) {
        auto& runs = paragraph_.runs;
        const bool newFormat = runs.empty() || !(runs.back().format == state().format);
        // A paragraph's first character opens a run even past the limit, because back() needs one.
        // Otherwise, once kMaxRuns is reached, text in a new format joins the last run: it loses
        // its format but is not lost.
        if (runs.empty() || (newFormat && runCount_ < kMaxRuns)) {
            runs.push_back(Run{state().format, {}});
            ++runCount_;
        }
        runs.back().text.push_back(c);
        // A paragraph ended by the end of the input keeps the format its text had.
        if (!(paragraph_.format == state().paragraph)) {
            paragraph_.format = state().paragraph;
        }
    }

    // A paragraph mark: the paragraph format in effect at the mark is the paragraph's.
    void finishParagraph() {
        // The one added is the paragraph being gathered. With a limit of 3 and two stored, this
        // mark sets full_, and run() then stores the third, so the limit is met and not passed.
        if (content_.paragraphs.size() + 1 >= kMaxParagraphs) {
            full_ = true;
            return;
        }
        paragraph_.format = state().paragraph;
        content_.paragraphs.push_back(std::move(paragraph_));
        // The move left the old object in an unspecified state, so the next paragraph starts from
        // a new one.
        paragraph_ = Paragraph{};
    }

    void commitFont() {
        const auto first = fontName_.find_first_not_of(u' ');
        const auto last = fontName_.find_last_not_of(u' ');
        // A blank name, or one before any \f in the font table, is not stored. It is still cleared
        // below so that it cannot run into the next name.
        if (first != std::u16string::npos && fontIndex_ >= 0) {
            content_.fonts[fontIndex_] = fontName_.substr(first, last - first + 1);
        }
        fontName_.clear();
    }

    void controlSymbol(char symbol) {
        switch (symbol) {
            case '\\':
            case '{':
            case '}':
                character(static_cast<char16_t>(symbol));
                break;
            case '~':
                character(u'\u00A0');
                break;
            case '-':
                character(u'\u00AD');
                break;
            case '_':
                character(u'\u2011');
                break;
            case '*':
                // Skips the group unless the next word is a destination this reader knows: in
                // {\*\fonttbl the word sets the destination again, while an unknown word leaves it
                // at Skip.
                state().destination = Destination::Skip;
                break;
            default:
                break;  // other symbols (\| \: ...) show nothing
        }
    }

    void controlWord(const Token& t) {
        // Each helper returns true when the word was its own, which ends the search.
        if (destinationWord(t.word) || colorWord(t) || formatWord(t) || paragraphWord(t) ||
            indentWord(t) || tabWord(t)) {
            return;
        }
        if (t.word == "u") {
            unicodeCharacter(t.parameter);
        } else if (t.word == "uc") {
            // The lower bound matters: consumeFallback() stops only at exactly zero, so a negative
            // count would swallow everything up to the next brace.
            state().unicodeSkip = std::clamp(t.parameter, 0, kMaxUnicodeSkip);
        } else if (t.word == "deff") {
            content_.defaultFont = t.parameter;
        } else if (const auto c = namedCharacter(t.word)) {
            character(*c);
        }
        // Any other word is a setting this reader does not show.
    }

    // Changes the current group alone; the parent's destination is back in force at the closing
    // brace.
    bool destinationWord(std::string_view word) {
        if (word == "fonttbl") {
            state().destination = Destination::FontTable;
        } else if (word == "colortbl") {
            state().destination = Destination::ColorTable;
            color_ = Color{};
        } else if (isSkippedDestination(word)) {
            state().destination = Destination::Skip;
        } else {
            return false;
        }
        return true;
    }

    bool colorWord(const Token& t) {
        if (state().destination != Destination::ColorTable) {
            return false;
        }
        const int value = std::clamp(t.parameter, 0, 255);
        if (t.word == "red") {
            color_.red = value;
        } else if (t.word == "green") {
            color_.green = value;
        } else if (t.word == "blue") {
            color_.blue = value;
        } else {
            return false;
        }
        // One component is enough to make the colour explicit, so \red0\green0\blue0 is a real
        // black and not the automatic colour.
        color_.automatic = false;
        return true;
    }

    bool formatWord(const Token& t) {
        CharFormat& f = state().format;
        if (t.word == "b") {
            f.bold = switchOn(t);
        } else if (t.word == "i") {
            f.italic = switchOn(t);
        } else if (t.word == "ul") {
            f.underline = switchOn(t);
        } else if (t.word == "ulnone") {
            f.underline = false;
        } else if (t.word == "plain") {
            f = CharFormat{};
        } else if (t.word == "fs") {
            // The size is in half points, so \fs24 is 12 point. Zero or a negative number falls
            // back to the default size.
            f.halfPoints =
                t.parameter > 0 ? std::min(t.parameter, kMaxHalfPoints) : kDefaultHalfPoints;
        } else if (t.word == "f") {
            // In the font table \f starts an entry, so the name gathered so far is stored under
            // its old number before the number changes. Elsewhere it selects a font for the text.
            if (state().destination == Destination::FontTable) {
                commitFont();
                fontIndex_ = t.parameter;
            } else {
                f.fontIndex = t.parameter;
            }
        } else if (t.word == "cf") {
            f.colorIndex = std::max(t.parameter, 0);
        } else if (t.word == "highlight" || t.word == "cb") {
            f.highlightIndex = std::max(t.parameter, 0);
        } else {
            return false;
        }
        return true;
    }

    bool paragraphWord(const Token& t) {
        if (t.word == "par" || t.word == "sect") {
            // A mark inside a table or skipped group must not split the paragraph around it.
            if (state().destination == Destination::Text) {
                finishParagraph();
            }
        } else if (t.word == "pard") {
            // Resets indents, spacing, alignment and tab stops, and also a tab kind still waiting
            // for its \tx. The character format stays, as \plain resets that.
            state().paragraph = ParagraphFormat{};
            state().nextTabKind = TabKind::Left;
        } else if (t.word == "ql") {
            state().paragraph.alignment = Alignment::Left;
        } else if (t.word == "qc") {
            state().paragraph.alignment = Alignment::Center;
        } else if (t.word == "qr") {
            state().paragraph.alignment = Alignment::Right;
        } else if (t.word == "qj") {
            state().paragraph.alignment = Alignment::Justify;
        } else {
            return false;
        }
        return true;
    }

    // Indents and spacing, in twips; \lin and \rin are the same sides for left-to-right text.
    bool indentWord(const Token& t) {
        ParagraphFormat& p = state().paragraph;
        if (t.word == "li" || t.word == "lin") {
            p.leftIndent = clampedTwips(t.parameter);
        } else if (t.word == "ri" || t.word == "rin") {
            p.rightIndent = clampedTwips(t.parameter);
        } else if (t.word == "fi") {
            // May be negative, unlike the other measures here: a hanging indent starts the first
            // line left of the rest.
            p.firstLineIndent = std::clamp(t.parameter, -kMaxParagraphTwips, kMaxParagraphTwips);
        } else if (t.word == "sb") {
            p.spaceBefore = clampedTwips(t.parameter);
        } else if (t.word == "sa") {
            p.spaceAfter = clampedTwips(t.parameter);
        } else {
            return false;
        }
        return true;
    }

    bool tabWord(const Token& t) {
        GroupState& g = state();
        if (t.word == "tx") {
            addTabStop(g.paragraph.tabStops, TabStop{clampedTwips(t.parameter), g.nextTabKind});
            // The kind holds for one stop: \tqr\tx4320\tx5760 sets a right stop at 4320 and a left
            // one at 5760.
            g.nextTabKind = TabKind::Left;
        } else if (t.word == "tqc") {
            g.nextTabKind = TabKind::Center;
        } else if (t.word == "tqr") {
            g.nextTabKind = TabKind::Right;
        } else if (t.word == "tqdec") {
            g.nextTabKind = TabKind::Decimal;
        } else {
            return false;  // bar tabs (\tb) and leaders draw nothing here
        }
        return true;
    }

    void unicodeCharacter(int value) {
        const int code = value < 0 ? value + 65536 : value;
        character(code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : u'\uFFFD');
        pendingSkip_ = state().unicodeSkip;
    }

    Tokenizer tokens_;
    std::vector<GroupState> stack_;
    int flattened_ = 0;    // groups opened beyond the depth limit and not yet closed
    int pendingSkip_ = 0;  // fallback characters still to skip after \u
    Content content_;
    // Runs of all paragraphs together; kMaxRuns bounds the whole text and not one paragraph.
    std::size_t runCount_ = 0;
    bool full_ = false;  // kMaxParagraphs read: the rest of the input is left unread
    Paragraph paragraph_;
    // The font table entry being read; negative until its first \f.
    int fontIndex_ = -1;
    std::u16string fontName_;
    Color color_;
};

// Blank space before the opening brace is allowed. Only the start is compared, so any version
// number after \rtf passes.
bool startsAsRtf(std::string_view input) {
    const auto start = input.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && input.substr(start).starts_with("{\\rtf");
}

}  // namespace

std::u16string Paragraph::plainText() const {
    std::u16string out;
    for (const auto& r : runs) {
        out += r.text;
    }
    return out;
}

std::u16string Content::fontName(const CharFormat& format) const {
    // A negative index stands for the document's default font from \deff. A number the font table
    // never defined gives an empty name.
    const auto it = fonts.find(format.fontIndex < 0 ? defaultFont : format.fontIndex);
    return it == fonts.end() ? std::u16string{} : it->second;
}

// No colour for an index outside the table or for an automatic entry; the caller then has to
// choose one.
std::optional<Color> Content::color(int index) const {
    if (index < 0 || index >= static_cast<int>(colors.size()) || colors[index].automatic) {
        return std::nullopt;
    }
    return colors[index];
}

// Newlines stand between paragraphs only, with none at the end. A \line inside a paragraph stays
// the line separator character.
std::u16string Content::plainText() const {
    std::u16string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            out.push_back(u'\n');
        }
        out += paragraphs[i].plainText();
    }
    return out;
}

// Sets either an error or the content. Only empty input and a wrong start are errors: past that,
// unbalanced braces and unknown words are tolerated and whatever text was read is returned.
ParseResult parse(std::string_view input) {
    ParseResult result;
    if (input.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.error = "the file is empty";
    } else if (!startsAsRtf(input)) {
        result.error = "it is not an RTF file (it does not start with {\\rtf)";
    } else {
        result.content = Parser(input).run();
    }
    return result;
}

}  // namespace quorvel::rtf
