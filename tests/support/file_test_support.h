// Helpers of the file tests: a temporary folder removed when the test ends, byte access, fixtures.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "document/arching_document.h"
#include "document/file_path.h"

namespace quorvel::test {

class TempFolder final {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // Folders a test made read-only must be writable again to be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The UTF-8 path of name in this folder, as the program holds paths.
    std::string file(const std::string& name) const {
        return pathToUtf8(path_ / pathFromUtf8(name));
    }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A path held as text is UTF-8, as the program holds it: on Windows the path's own conversion
// from a narrow string would read it in the ANSI code page.
inline std::string readBytes(const std::string& utf8Path) {
    return readBytes(pathFromUtf8(utf8Path));
}
inline std::string readBytes(const char* utf8Path) {
    return readBytes(pathFromUtf8(utf8Path));
}
inline void writeBytes(const std::string& utf8Path, const std::string& bytes) {
    writeBytes(pathFromUtf8(utf8Path), bytes);
}
inline void writeBytes(const char* utf8Path, const std::string& bytes) {
    writeBytes(pathFromUtf8(utf8Path), bytes);
}

inline std::string fixture(const std::string& name) {
    return std::string(QUORVEL_FIXTURES) + "/" + name;
}

// The names in a folder, for checking that no temporary file was left behind.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(pathToUtf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every slot's values, name and id as rows of texts, so two tables compare with EXPECT_EQ.
inline std::vector<std::vector<std::string>> tableTexts(const ArchingDocument& doc) {
    std::vector<std::vector<std::string>> rows;
    for (const CrossArchRow& row : doc.table()) {
        std::vector<std::string> texts(row.values.begin(), row.values.end());
        texts.push_back(row.rowName);
        texts.push_back(row.rowId);
        rows.push_back(texts);
    }
    return rows;
}

}  // namespace quorvel::test
