// The command line on hostile paths and files: its own input as the output, files that are not
// regular files, and global options before the command.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/program_run.h"
#include "support/file_test_support.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";
const std::string kCello = QUORVEL_FIXTURES "/cello.arh";
const std::string kMeasured = "station,y_mm,height_mm\nLB,-50,10\nLB,0,15\nLB,50,10\n";

// A node of the file system that is not a regular file, made at a path; the socket's listening
// end stays open while the node lives.
struct SpecialNode {
    std::string kind;  // "pipe", "device" or "socket", as the refusal names it
    std::string path;
    int socket = -1;

    ~SpecialNode() {
        if (socket >= 0) {
            close(socket);
        }
    }
    SpecialNode(const SpecialNode&) = delete;
    SpecialNode& operator=(const SpecialNode&) = delete;
    SpecialNode(std::string k, std::string p) : kind(std::move(k)), path(std::move(p)) {}

    // False when this machine does not let it be made (a device node needs root).
    bool make() {
        if (kind == "pipe") {
            return mkfifo(path.c_str(), 0600) == 0;
        }
        if (kind == "device") {
            return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        }
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        return socket >= 0 &&
               bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    struct stat identity() const {
        struct stat st {};
        lstat(path.c_str(), &st);
        return st;
    }
};

bool sameNode(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_rdev == b.st_rdev &&
           a.st_size == b.st_size;
}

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

// An output naming a pipe, a device node or a socket was replaced by a regular file: as root,
// -o /dev/null would have replaced the system's /dev/null.
TEST_F(HostileInput, OutputThatIsNotAFileIsRefusedAndLeftAlone) {
    const std::string measured = scratch.file("m.csv");
    test::writeBytes(measured, kMeasured);
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {".pdf", {"print", "cross", kDesign}},
        {".svg", {"print", "long", kDesign}},
        {".png", {"draw", "long", kDesign}},
        {".dxf", {"export", "cross", kDesign}},
        {".csv", {"map", kDesign}},
        {".stl", {"map", kDesign}},
        {"-heights.png", {"map", kDesign}},
        {".arh", {"fit", kDesign, measured}},
    };
    bool devicesMade = true;
    int n = 0;
    for (const std::string kind : {"pipe", "device", "socket"}) {
        for (const auto& [ending, words] : commands) {
            SpecialNode node(kind, scratch.file("n" + std::to_string(++n) + ending));
            if (!node.make()) {
                ASSERT_EQ(kind, "device") << std::strerror(errno);
                devicesMade = false;
                continue;
            }
            SCOPED_TRACE(words[0] + " -o " + kind + ending);
            const struct stat before = node.identity();
            std::vector<std::string> command = words;
            command.insert(command.end(), {"-o", node.path});
            const auto result = run(command);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "error is  52 " + node.path + " is a " + kind + ", not a file\n");
            EXPECT_TRUE(sameNode(node.identity(), before)) << "the node was replaced";
        }
    }
    for (const auto& entry : fs::directory_iterator(scratch.path)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a temporary file was left: " << entry.path();
    }
    if (!devicesMade) {
        GTEST_SKIP() << "device nodes cannot be made here (not root)";
    }
}

// A tiled SVG print checked only OUT.svg: the design or the measured file named like one of its
// numbered sheets became that sheet, and a pipe among them was replaced.
TEST_F(HostileInput, EveryNumberedSheetIsCheckedBeforeTheFirstIsWritten) {
    const std::string out = scratch.file("c.svg");
    const std::string design = scratch.file("c-3.svg");
    const std::string measured = scratch.file("c-2.svg");
    fs::copy_file(kCello, design);
    test::writeBytes(measured, kMeasured);
    const std::string original = test::fileText(design);

    const auto asDesign = run({"print", "cross", design, "-o", out});
    EXPECT_EQ(asDesign.status, 1);
    EXPECT_EQ(asDesign.err,
              "The output file is the design file itself; choose another output file\n");
    const auto asMeasured = run({"print", "cross", kCello, "--measured", measured, "-o", out});
    EXPECT_EQ(asMeasured.status, 1);
    EXPECT_EQ(asMeasured.err,
              "The output file is the measured arches file itself; choose another output file\n");
    EXPECT_TRUE(test::fileText(design) == original);
    EXPECT_EQ(test::fileText(measured), kMeasured);

    fs::remove(design);
    SpecialNode pipe("pipe", scratch.file("c-3.svg"));
    ASSERT_TRUE(pipe.make());
    const auto onPipe = run({"print", "cross", kCello, "-o", out});
    EXPECT_EQ(onPipe.status, 1);
    EXPECT_EQ(onPipe.err, "error is  52 " + pipe.path + " is a pipe, not a file\n");
    EXPECT_FALSE(fs::exists(scratch.file("c-1.svg"))) << "a sheet was written before the check";

    fs::remove(design);
    fs::remove(pipe.path);
    const auto free = run({"print", "cross", kCello, "-o", out});
    EXPECT_EQ(free.status, 0) << free.err;
    EXPECT_TRUE(fs::is_regular_file(scratch.file("c-3.svg")));
}

// map --outline F -o F wrote the map over the outline it had read, also through a link.
TEST_F(HostileInput, OutputThatIsTheOutlineIsRefused) {
    const std::string outline = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    for (const std::string name : {"o.svg", "o.dxf"}) {
        const std::string path = scratch.file(name);
        const std::string link = scratch.file("link-" + name);
        test::writeBytes(path, outline);
        fs::create_symlink(path, link);
        for (const std::string& output : {path, link}) {
            SCOPED_TRACE(output);
            const auto result = run({"map", kDesign, "--outline", path, "-o", output});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err,
                      "The output file is the outline drawing file itself; choose another output "
                      "file\n");
            EXPECT_EQ(test::fileText(path), outline);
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

namespace quorvel {
namespace {

// Names that are not UTF-8 were mangled: a design named \xff.arh was "not found" and -o \xfe.dxf
// wrote a file named U+FFFD .dxf. Every name given is read and written byte for byte, in a
// folder whose own name is no UTF-8 either, and a message names the file by its bytes.
TEST(FileNames, NamesThatAreNotUtf8AreReadAndWrittenByteForByte) {
    test::ScratchFolder scratch;
    const fs::path folder = scratch.path / "\xFE\xFF folder";
    fs::create_directory(folder);
    const std::string design = (folder / "\xFF.arh").string();
    fs::copy_file(kDesign, design);
    test::writeBytes(folder / "\xE9t\xE9.csv", kMeasured);
    struct Case {
        std::vector<std::string> words;
        std::string output;  // the name written, empty for none
    };
    const std::vector<Case> cases = {
        {{"show", design}, ""},
        {{"print", "cross", design}, "\xFE.pdf"},
        {{"draw", "long", design}, "\xC3.png"},
        {{"export", "cross", design}, "\xFE.dxf"},
        {{"map", design}, "\xFF\xFE.csv"},
        {{"fit", design, (folder / "\xE9t\xE9.csv").string()}, "\xF0\x80.arh"},
    };
    std::vector<std::string> expected = {"\xFF.arh", "\xE9t\xE9.csv"};
    for (const Case& c : cases) {
        std::vector<std::string> words = c.words;
        if (!c.output.empty()) {
            words.insert(words.end(), {"-o", (folder / c.output).string()});
            expected.push_back(c.output);
        }
        const auto run = test::runQuorvel(words, scratch.path);
        EXPECT_EQ(run.status, 0) << words[0] << ": " << run.err;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    const std::string missing = (folder / "\xFF-none.arh").string();
    const auto run = test::runQuorvel({"show", missing}, scratch.path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, missing + " not found\n");
}

}  // namespace
}  // namespace quorvel
