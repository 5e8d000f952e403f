// The command line as a user runs it: exit statuses, messages, outputs and what is left on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <regex>

#include "cli/program_run.h"

namespace quorvel {
namespace {

const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

// The worked example with one of its 54 lines replaced.
std::string designWithLine(const test::ScratchFolder& scratch, int line, const std::string& item) {
    std::string text = test::fileText(kDesign);
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    const std::size_t end = text.find('\r', start);
    text.replace(start, end - start, item);
    const std::string path = scratch.file("design.arh");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The worked example in the oldest layout, 42 items: six values per station, no shape factors,
// no upper-bout shape and no slopes.
std::string oldestLayoutDesign() {
    std::vector<std::string> lines;
    const std::string text = test::fileText(kDesign);
    // Each line must end in CRLF, the last one too, because the result of find is used unchecked.
    // Adding 2 steps over the pair.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // The result is 1 leading item, 5 stations of 6 items, 10 items and 1 last item, which makes
    // 42.
    std::vector<std::string> kept = {lines[0]};
    for (int station = 0; station < 5; ++station) {
        // Stations take seven lines each in the full layout, and the seventh is dropped. Station 0
        // copies indices 1 to 6 and skips 7; station 4 copies 29 to 34 and skips 35.
        kept.insert(kept.end(), lines.begin() + 1 + 7 * station, lines.begin() + 7 + 7 * station);
    }
    // Indices 36 to 45 are copied. Index 46 is left out, 47 is added next, and everything from 48
    // on is dropped.
    kept.insert(kept.end(), lines.begin() + 36, lines.begin() + 46);
    kept.push_back(lines[47]);
    std::string bytes;
    for (const std::string& line : kept) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The three kinds of command, reading `design` and writing into `scratch`.
std::vector<std::vector<std::string>> everyCommandOn(const test::ScratchFolder& scratch,
                                                     const std::string& design) {
    return {
        {"show", design},
        {"print", "cross", design, "-o", scratch.file("out.pdf")},
        {"draw", "long", design, "-o", scratch.file("out.bmp")},
    };
}

// GoogleTest builds a new fixture object for each test, so every test has its own scratch member,
// and the checks on its file names see only what that test put there.
class CommandLine : public ::testing::Test {
  protected:
    test::ProgramRun run(const std::vector<std::string>& words) {
        return test::runQuorvel(words, scratch.path);
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(scratch.file(name));
    }
    test::ScratchFolder scratch;
};

TEST_F(CommandLine, EveryOutputKindIsWritten) {
    const std::vector<std::vector<std::string>> commands = {
        {"print", "cross", kDesign, "-o", "OUT.pdf"},
        {"print", "cross", "--half", kDesign, "-o", "OUT.svg", "--line-width", "3"},
        {"print", "long", kDesign, "-o", "OUT.pdf"},
        {"draw", "cross", "--half", kDesign, "-o", "OUT.png"},
        {"draw", "long", kDesign, "-o", "OUT.bmp", "--y-scale", "2.5"},
        {"draw", "long", kDesign, "-o", "OUT.svg", "--size", "800x300"},
    };
    // Taken by value, since the placeholder output name is replaced in the copy.
    for (std::vector<std::string> words : commands) {
        // The output follows "-o": at index 4 in the plain form, and one further on when "--half"
        // stands third.
        std::string& out = words[words[2] == "--half" ? 5 : 4];
        out = scratch.file(out);
        SCOPED_TRACE(words[0] + " " + words[1] + " " + out);
        const auto result = run(words);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_GT(std::filesystem::file_size(out), 100u);
        // Several commands share an output name, so removing the file makes the next command
        // create it anew. It also lets the listing after the loop expect an empty folder.
        std::filesystem::remove(out);
    }
    // Nothing but the outputs was written: no temporary files stay behind.
    EXPECT_EQ(scratch.names(), std::vector<std::string>{});
}

TEST_F(CommandLine, BitmapHasThePictureSize) {
    const std::string out = scratch.file("cross.bmp");
    ASSERT_EQ(run({"draw", "cross", kDesign, "-o", out, "--size", "640x480"}).status, 0);
    const std::string bmp = test::fileText(out);
    // The height field read below takes up bytes 22 to 25, so the file must hold at least 26 bytes
    // before it is indexed.
    ASSERT_GT(bmp.size(), 26u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Builds a little-endian value from its highest byte down: the bytes 80 02 00 00 in hex give
    // 0x280, which is 640. The cast to unsigned char keeps bytes above 0x7F from being
    // sign-extended, and the signed result lets a negative height through.
    const auto le32 = [&bmp](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) {
            v = (v << 8) | static_cast<unsigned char>(bmp[at + static_cast<std::size_t>(i)]);
        }
        return static_cast<std::int32_t>(v);
    };
    EXPECT_EQ(le32(18), 640);
    // A BMP stores a negative height when its rows run from the top down, so either sign is
    // accepted.
    EXPECT_EQ(std::abs(le32(22)), 480);
}

TEST_F(CommandLine, SvgIsTrueSizeInMillimetres) {
    struct Case {
        std::vector<std::string> words;
        std::string width, height;
    };
    // The first size is a letter sheet on its side, 11 by 8.5 inches. In the second, 960 pixels at
    // 96 to the inch are 10 inches or 254 mm, and 480 pixels are 127 mm.
    const std::vector<Case> cases = {
        {{"print", "cross", kDesign}, "279.4", "215.9"},
        {{"draw", "cross", kDesign, "--size", "960x480"}, "254", "127"},  // 96 dpi
    };
    for (Case c : cases) {
        const std::string out = scratch.file("out.svg");
        c.words.insert(c.words.end(), {"-o", out});
        SCOPED_TRACE(c.words[0]);
        ASSERT_EQ(run(c.words).status, 0);
        const std::string svg = test::fileText(out);
        EXPECT_NE(svg.find("width=\"" + c.width + "mm\" height=\"" + c.height + "mm\""),
                  std::string::npos);
        // The view box repeats the numbers of the size in millimetres, so one drawing unit is one
        // millimetre.
        EXPECT_NE(svg.find("viewBox=\"0 0 " + c.width + " " + c.height + "\""), std::string::npos);
    }
}

// A stopping message goes to standard error as worded, the status is 1 and no file is left.
TEST_F(CommandLine, StoppingMessageLeavesNoOutput) {
    // line and item say which line of the worked example is replaced and with what. words is the
    // start of the command, to which the design and the output are added.
    struct Case {
        int line;
        std::string item;
        std::vector<std::string> words;
        std::string message;
    };
    const std::string height = "You must enter a value for the Height of Curve 0\n";
    const std::vector<Case> cases = {
        {3, "\"\"", {"print", "cross"}, height},
        {3, "\"\"", {"print", "cross", "--half"}, height},
        {3, "\"\"", {"draw", "cross"}, height},
        {5, "\"\"", {"draw", "cross"}, "You must enter the edge length for curve 0\n"},
        {38, "\"2000\"", {"print", "long"}, "Body length too long\n"},
    };
    for (const Case& c : cases) {
        for (const char* out : {"out.pdf", "out.svg", "out.png"}) {
            const bool printing = c.words[0] == "print";
            // Skips the pairs that are not meant to be tried: print runs with the PDF and SVG
            // names, draw with the PNG name only. The three print rows therefore run twice and the
            // two draw rows once.
            if (printing == (std::string(out) == "out.png")) {
                continue;
            }
            SCOPED_TRACE(c.words[0] + " " + c.words[1] + " " + out + ": " + c.message);
            std::vector<std::string> words = c.words;
            words.insert(words.end(),
                         {designWithLine(scratch, c.line, c.item), "-o", scratch.file(out)});
            const auto result = run(words);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, c.message);
            EXPECT_FALSE(exists(out));
            // The altered design is the test's own file. With it gone, anything still listed was
            // left behind by the command.
            std::filesystem::remove(scratch.file("design.arh"));
            EXPECT_EQ(scratch.names(), std::vector<std::string>{});
        }
    }
}

TEST_F(CommandLine, MissingDesignStopsWithItsMessage) {
    const std::string missing = scratch.file("nowhere.arh");
    const auto result = run({"print", "cross", missing, "-o", scratch.file("out.pdf")});
    EXPECT_EQ(result.status, 1);
    // The message repeats the path just as it was given on the command line.
    EXPECT_EQ(result.err, missing + " not found\n");
    EXPECT_FALSE(exists("out.pdf"));
}

// A 12-byte note read as a design gained 53 empty lines before its message, and an older
// design was extended on disk by a command that only reads it.
TEST_F(CommandLine, TheInputFileIsNeverChanged) {
    // bytes is both what is written before the command and what must be read back after it. The
    // older design runs a second time without write permission, which shows that reading it does
    // not depend on being able to extend it.
    const struct {
        const char* name;
        std::string bytes;
        bool readOnly;
        int status;
        std::string err;
    } cases[] = {
        {"a note", "Buy spruce\r\n", false, 1, "error is  13 Type mismatch\n"},
        {"an older design", oldestLayoutDesign(), false, 0, ""},
        {"a read-only older design", oldestLayoutDesign(), true, 0, ""},
    };
    const std::string design = scratch.file("design.arh");
    for (const auto& c : cases) {
        for (const auto& words : everyCommandOn(scratch, design)) {
            SCOPED_TRACE(std::string(c.name) + ": " + words[0]);
            // Removed first because the last round may have left it read-only, and opening such a
            // file for writing would fail. Deleting it needs rights on the folder, not on the
            // file.
            std::filesystem::remove(design);
            std::ofstream(design, std::ios::binary) << c.bytes;
            if (c.readOnly) {
                std::filesystem::permissions(design, std::filesystem::perms::owner_read);
            }
            const auto result = run(words);
            EXPECT_EQ(result.status, c.status);
            EXPECT_EQ(result.err, c.err);
            EXPECT_EQ(test::fileText(design), c.bytes);
            if (c.status == 0 && words[0] == "show") {
                // Read by the older layout, as the window reads it the first time.
                EXPECT_TRUE(std::regex_search(
                    result.out, std::regex("Upper bout +UB +290 +14 +165 +8 +1.5 +4 ")));
                EXPECT_TRUE(std::regex_search(result.out, std::regex("Title: +Sample\n")));
            }
            // A successful print or draw leaves two files, the design and its output. Show writes
            // no file and a failed command must leave none, so then only the design remains.
            EXPECT_EQ(scratch.names().size(), c.status == 0 && words[0] != "show" ? 2u : 1u);
            // Both names are removed whichever command ran, since removing a file that does not
            // exist only returns false.
            std::filesystem::remove(scratch.file("out.pdf"));
            std::filesystem::remove(scratch.file("out.bmp"));
        }
    }
}

// A read that the window ends without a message counted as success: a design that could not
// be accessed gave an empty listing and an empty template with exit status 0.
TEST_F(CommandLine, EveryReadThatFillsNothingStopsWithAMessage) {
    const std::string design = scratch.file("design.arh");
    // make puts the faulty design at the path it is given. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    struct Case {
        const char* name;
        void (*make)(const std::string&);
        std::string err;
    };
    std::vector<Case> cases = {
        {"a link to itself",
         [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "error is  75 Path/File access error\n"},
    };
    // The permission case is left out for root, where the read would succeed and the expected
    // error would not come.
    if (geteuid() != 0) {  // root reads any file
        cases.push_back({"an unreadable design",
                         [](const std::string& path) {
                             std::filesystem::copy_file(kDesign, path);
                             std::filesystem::permissions(path, std::filesystem::perms::none);
                         },
                         "error is  70 Permission denied\n"});
    }
    for (const Case& c : cases) {
        for (const auto& words : everyCommandOn(scratch, design)) {
            SCOPED_TRACE(std::string(c.name) + ": " + words[0]);
            c.make(design);
            const auto result = run(words);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, c.err);
            // Show must fail before it prints any part of a listing, not after an empty one.
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(scratch.names(), std::vector<std::string>{"design.arh"});
            // This deletes the link itself without following it, so it works for the link that
            // points to itself too. The next round needs the path free, because make creates the
            // file again.
            std::filesystem::remove(design);
        }
    }
}

TEST_F(CommandLine, BadArgumentsGiveUsageAndStatusTwo) {
    const std::string out = scratch.file("out.pdf");
    // Besides missing words and malformed values, some rows give an option that is valid elsewhere
    // to the wrong command: "--size" to print, "--half" to the long template, "--y-scale" to the
    // cross drawing and "-o" to show. Others pair a command with an output type it does not write,
    // such as a PNG for print or a PDF for draw.
    const std::vector<std::vector<std::string>> cases = {
        {"print"},
        {"print", "arches", kDesign, "-o", out},
        {"print", "cross", kDesign},
        {"print", "cross", kDesign, "-o", scratch.file("out.png")},
        {"print", "cross", kDesign, kDesign, "-o", out},
        {"print", "cross", kDesign, "-o", out, "--line-width", "thin"},
        {"print", "cross", kDesign, "-o", out, "--line-width", "0"},
        {"print", "cross", kDesign, "-o", out, "--size", "100x100"},
        {"print", "long", "--half", kDesign, "-o", out},
        {"print", "cross", kDesign, "-o", out, "--colour"},
        {"draw", "cross", kDesign, "-o", scratch.file("out.pdf")},
        {"draw", "cross", kDesign, "-o", scratch.file("out.png"), "--size", "0x10"},
        {"draw", "cross", kDesign, "-o", scratch.file("out.png"), "--size", "wide"},
        {"draw", "cross", kDesign, "-o", scratch.file("out.png"), "--y-scale", "2"},
        {"draw", "long", kDesign, "-o", scratch.file("out.png"), "--y-scale", "x"},
        {"show"},
        {"show", kDesign, "-o", out},
    };
    for (const auto& words : cases) {
        std::string line;
        for (const auto& w : words) {
            line += w + " ";
        }
        SCOPED_TRACE(line);
        const auto result = run(words);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
        // A refused command line must leave no file, even in the rows that name a valid output
        // path.
        EXPECT_EQ(scratch.names(), std::vector<std::string>{});
    }
}

TEST_F(CommandLine, HelpAndVersion) {
    // A bare "print" or "show" is a usage error with status 2, so these two runs also show that
    // help and version are answered before missing arguments are complained of.
    const auto help = run({"print", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("quorvel print cross [--half] DESIGN.arh -o OUT.pdf|OUT.svg"),
              std::string::npos);
    const auto version = run({"show", "--version"});
    EXPECT_EQ(version.status, 0);
    // regex_match must cover the whole output, so this allows one line with a two-part version
    // number and nothing around it.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("quorvel [0-9]+\\.[0-9]+\n")))
        << version.out;
}

TEST_F(CommandLine, ShowListsTheTableTopRowFirst) {
    const auto result = run({"show", kDesign});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::size_t upper = result.out.find("Upper bout");
    const std::size_t lower = result.out.find("Lower bout");
    // Both rows must be found before their positions are compared: npos is the largest value, so a
    // missing lower row would otherwise pass the order check.
    ASSERT_NE(upper, std::string::npos);
    ASSERT_NE(lower, std::string::npos);
    EXPECT_LT(upper, lower);
    EXPECT_TRUE(std::regex_search(result.out, std::regex("Lower bout +LB +62 +16.5 +205 +8 ")));
    EXPECT_NE(result.out.find("356"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
