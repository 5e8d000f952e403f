// Replacing a file through a writer that streams into the temporary file: whole or not at all.
#include "document/atomic_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/file_error.h"
#include "support/file_test_support.h"
#include "support/system_facts.h"

namespace quorvel {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Runs writeFileAtomically with writers that succeed, refuse or throw, and after each call checks
// both the bytes at the target path and the full list of names in its folder, so a leftover
// temporary file shows as an extra name. A writer gets an open FILE* and reports by its return
// value: false becomes a FileError, while a std::runtime_error thrown inside it reaches the
// caller. The last test passes plain text instead of a writer and aims at paths that hold a
// folder, a pipe or a link.
TEST(AtomicFile, StreamedContentReplacesTheFileOnlyWhenWhole) {
    const auto put = [](const char* text) {
        // The returned writer captures only the pointer, which works because string literals live
        // as long as the program. fputs gives a negative value on failure, hence the test for >=
        // 0.
        return [text](std::FILE* file) { return std::fputs(text, file) >= 0; };
    };
    const struct {
        const char* name;
        FileContentWriter write;
        bool replaced;
        std::string after;
    } cases[] = {
        {"whole", put("new"), true, "new"},
        {"empty", [](std::FILE*) { return true; }, true, ""},
        {"stopped half way",
         [](std::FILE* file) {
             // Bytes go out before the refusal, so writing straight into the target would leave
             // "ne" there instead of "old".
             std::fputs("ne", file);
             return false;
         },
         false, "old"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.file("picture.bmp");
        writeBytes(path, "old");
        if (c.replaced) {
            writeFileAtomically(path, c.write);
        } else {
            EXPECT_THROW(writeFileAtomically(path, c.write), FileError) << c.name;
        }
        EXPECT_EQ(readBytes(path), c.after) << c.name;
        EXPECT_EQ(test::namesIn(folder.path()), std::vector<std::string>{"picture.bmp"}) << c.name;
    }
}

// A writer that throws (out of memory while encoding) must not leave its temporary file.
TEST(AtomicFile, WriterThatThrowsLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.file("picture.bmp");
    writeBytes(path, "old");
    EXPECT_THROW(writeFileAtomically(path,
                                     [](std::FILE* file) -> bool {
                                         std::fputs("partial", file);
                                         throw std::runtime_error("no memory");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(test::namesIn(folder.path()), std::vector<std::string>{"picture.bmp"});
}

// Renaming over a pipe or a folder's link replaced the node with a regular file.
TEST(AtomicFile, NameThatIsNotARegularFileIsRefusedAndKept) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "adir");
    std::vector<std::pair<std::string, std::string>> cases = {{folder.file("adir"), "a folder"}};
    // link.svg points at the pipe, so its expected kind "a pipe" requires the check to follow the
    // link to what it names.
    if (test::makeFifo(folder.path() / "pipe.svg")) {
        std::filesystem::create_symlink(folder.path() / "pipe.svg", folder.path() / "link.svg");
        cases.insert(cases.end(),
                     {{folder.file("pipe.svg"), "a pipe"}, {folder.file("link.svg"), "a pipe"}});
    }
    for (const auto& [path, kind] : cases) {
        try {
            writeFileAtomically(path, "bytes");
            // Reached only when nothing was thrown. ADD_FAILURE, unlike FAIL, lets the remaining
            // paths run.
            ADD_FAILURE() << path << " was written";
        } catch (const FileError& error) {
            EXPECT_EQ(errorMessage(error), "error is  52 " + path + " is " + kind + ", not a file");
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "adir"));
    // One case means makeFifo failed, so the pipe checks below have nothing to look at. The folder
    // check stands above because GTEST_SKIP returns at once.
    if (cases.size() == 1) {
        GTEST_SKIP() << "the folder was tried; this system has no FIFOs";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "pipe.svg"));
    EXPECT_EQ(test::namesIn(folder.path()),
              (std::vector<std::string>{"adir", "link.svg", "pipe.svg"}));
}

}  // namespace
}  // namespace quorvel
