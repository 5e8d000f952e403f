// File identity: two spellings of one file are one file; two files of equal bytes are two.
#include "document/file_identity.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/file_test_support.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Builds one design file with a hard link, symbolic links, a copy of equal bytes and a subfolder,
// then asks sameFile about each path against the design. Links and roundabout spellings must
// match; the copy, the folders and a missing name must not.
TEST(SameFile, ComparesTheFilesNotTheSpellings) {
    test::TempFolder folder;
    const fs::path design = folder.path() / "d.arh";
    test::writeBytes(design, "#FALSE#\r\n");
    test::writeBytes(folder.path() / "copy.arh", "#FALSE#\r\n");
    fs::create_directory(folder.path() / "sub");
    fs::create_hard_link(design, folder.path() / "hard.svg");
    // Windows makes symbolic links only for some users, and MinGW's library not at all.
    std::error_code noLinks;
    // The error_code overload reports failure without throwing, so noLinks decides below whether
    // the link cases are added.
    fs::create_symlink(design, folder.path() / "link.svg", noLinks);

    struct Case {
        std::string other;
        bool same;
    };
    const std::string base = folder.path().string();
    std::vector<Case> cases = {
        {base + "/d.arh", true},        {base + "/./d.arh", true},
        {base + "/sub/../d.arh", true}, {base + "/hard.svg", true},
        {base + "/copy.arh", false},    {base + "/missing.svg", false},
        {base + "/sub", false},         {base, false},
    };
    if (!noLinks) {
        fs::create_symlink(folder.path() / "link.svg", folder.path() / "link2.svg");
        fs::create_symlink(folder.path() / "sub", folder.path() / "subLink");
        // subLink leads to sub, whose parent is the test folder, so the path ends at the same
        // d.arh.
        cases.insert(cases.end(), {{base + "/subLink/../d.arh", true},
                                   {base + "/link.svg", true},
                                   {base + "/link2.svg", true}});
    }
    for (const Case& c : cases) {
        // Asked in both orders, since the answer must not depend on which path comes first.
        EXPECT_EQ(sameFile(design.string(), c.other), c.same) << c.other;
        EXPECT_EQ(sameFile(c.other, design.string()), c.same) << c.other;
    }
    // Equal spelling is not enough: with no file behind the name there is nothing to be the same.
    EXPECT_FALSE(sameFile(base + "/missing.svg", base + "/missing.svg"));
    if (noLinks) {
        GTEST_SKIP() << "the spellings and a hard link were tried; this system makes no "
                        "symbolic links";
    }
}

}  // namespace
}  // namespace quorvel
