// Running the built program as a command: its exit status, standard output and standard error.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs quorvel with the words, with no display and no platform chosen (unless `environment`,
// NAME=VALUE words, chooses one), in a scratch folder.
inline ProgramRun runQuorvel(const std::vector<std::string>& words,
                             const std::filesystem::path& scratch,
                             const std::vector<std::string>& environment = {}) {
    const std::string binary = QUORVEL_PROGRAM;
    ProgramRun run;
    const std::filesystem::path errFile = scratch / "stderr.txt";
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    for (const std::string& setting : environment) {
        command += " " + shellQuoted(setting);
    }
    command += " " + shellQuoted(binary);
    for (const std::string& word : words) {
        command += " " + shellQuoted(word);
    }
    command += " 2>" + shellQuoted(errFile.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.err = fileText(errFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace quorvel::test

namespace quorvel::test {

// A fresh folder for one test's files, removed with everything in it afterwards.
struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-cli-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (path / name).string(); }
    // Only the names of the files in the folder.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }
};

}  // namespace quorvel::test
