// The command line on hostile paths and files: its own input as the output, files that are not
// regular files, and global options before the command.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "cli/program_run.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

class HostileInput : public ::testing::Test {
  protected:
    test::ProgramRun run(const std::vector<std::string>& words) {
        return test::runQuorvel(words, scratch.path);
    }
    test::ScratchFolder scratch;
};

// Writing the output over the design replaced the design with the drawing, also through a link.
TEST_F(HostileInput, OutputThatIsTheDesignIsRefused) {
    const std::string original = test::fileText(kDesign);
    struct Case {
        std::string design;  // the name the design is copied to
        std::string output;  // how the output names it
        std::vector<std::string> command;
    };
    const std::vector<Case> cases = {
        {"d.svg", "d.svg", {"print", "cross"}},
        {"d.svg", "./d.svg", {"print", "long"}},
        {"d.pdf", "sub/../d.pdf", {"print", "cross", "--half"}},
        {"d.svg", "link.svg", {"draw", "cross"}},
        {"d.bmp", "hard.bmp", {"draw", "long"}},
        {"d.png", "link.png", {"draw", "cross"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0] + " " + c.command[1] + " " + c.design + " -o " + c.output);
        const fs::path design = scratch.path / c.design;
        fs::copy_file(kDesign, design, fs::copy_options::overwrite_existing);
        fs::create_directory(scratch.path / "sub");
        const fs::path named = scratch.path / c.output;
        if (c.output.starts_with("link")) {
            fs::create_symlink(design, named);
        } else if (c.output.starts_with("hard")) {
            fs::create_hard_link(design, named);
        }
        const auto before = fs::last_write_time(design);
        std::vector<std::string> words = c.command;
        words.insert(words.end(), {design.string(), "-o", named.string()});
        const auto result = run(words);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err,
                  "The output file is the design file itself; choose another output file\n");
        EXPECT_TRUE(test::fileText(design) == original) << "the design was changed";
        EXPECT_EQ(fs::last_write_time(design), before);
        for (const auto& entry : fs::directory_iterator(scratch.path)) {
            fs::remove_all(entry.path());
        }
    }
}

// A pipe as the design waited for a writer for ever; /dev/zero was read without end.
TEST_F(HostileInput, DesignThatIsNotAFileIsNamed) {
    const std::string pipe = scratch.file("f.arh");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string out = scratch.file("out.svg");
    const std::vector<std::vector<std::string>> commands = {
        {"show", pipe},
        {"show", "/dev/zero"},
        {"show", scratch.path.string()},
        {"print", "cross", pipe, "-o", out},
        {"draw", "long", "/dev/zero", "-o", out},
    };
    for (const auto& words : commands) {
        SCOPED_TRACE(words[0] + " " + words[words.size() > 2 ? 2 : 1]);
        const auto result = run(words);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(", not a file\n"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(fs::exists(out));
    }
}

// "--home DIR print ..." was taken for the window with two design files.
TEST_F(HostileInput, HomeMayStandBeforeAnyCommand) {
    const fs::path home = scratch.path / "home";
    fs::create_directory(home);
    const std::string out = scratch.file("out.svg");
    const std::vector<std::vector<std::string>> commands = {
        {"--home", home.string(), "print", "cross", kDesign, "-o", out},
        {"--home=" + home.string(), "draw", "long", kDesign, "-o", out},
        {"print", "long", "--home", home.string(), kDesign, "-o", out},
        {"--home", home.string(), "show", kDesign},
    };
    for (const auto& words : commands) {
        SCOPED_TRACE(words[0] + " " + words[2]);
        const auto result = run(words);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(fs::exists(out), words.back() == out);
        fs::remove(out);
        EXPECT_TRUE(fs::is_empty(home)) << "a command writes nothing in the program folder";
    }
    const auto version = run({"--home", home.string(), "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("quorvel ", 0), 0u);
}

// One parser for the window's words and the commands': the same checks and the same usage.
TEST_F(HostileInput, WindowWordsAreCheckedByTheCommandParser) {
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"a.arh", "b.arh"}, "only one design file can be opened"},
        {{"--home"}, "Missing value after '--home'."},
        {{"--home="}, "--home needs a folder"},
        {{"-o", "x.pdf"}, "--output needs a command"},
        {{"a.arh", "--size", "10x10"}, "--size needs a command"},
        {{"--bogus"}, "Unknown option 'bogus'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0]);
        const auto result = run(c.words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.rfind("quorvel: " + c.error + "\nUsage:\n", 0), 0u) << result.err;
    }
    const auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line : {"quorvel [--home DIR] [DESIGN.arh]", "quorvel show DESIGN.arh"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
}

// show started a GUI application: it needs no display and no platform plugin at all.
TEST_F(HostileInput, ShowRunsWithoutAnyPlatform) {
    const std::vector<std::string> noPlatform = {"QT_QPA_PLATFORM=no-such-platform"};
    const auto shown = test::runQuorvel({"show", kDesign}, scratch.path, noPlatform);
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("Lower bout"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
