// What the file tests need of the system they run on. Windows lacks some of it (read-only
// folders, file size limits, FIFOs); a test that needs what the system lacks skips there, so
// the same tests build and run on Linux and, cross-built, on Windows.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace quorvel::test {

// A scratch name in the temporary folder that no other run uses.
inline std::filesystem::path probePath(const char* what) {
    std::random_device seed;
    return std::filesystem::temp_directory_path() /
           ("quorvel-probe-" + std::string(what) + "-" + std::to_string(seed()) + "-" +
            std::to_string(seed()));
}

// A file without write permission refuses to be written here. Root ignores permissions on
// POSIX, and so does Wine run by root, which keeps the read-only attribute in the Unix mode;
// Windows itself honours the attribute for everyone. Tried, not guessed.
inline bool readOnlyFilesHold() {
    namespace fs = std::filesystem;
    const fs::path probe = probePath("file");
    std::ofstream(probe) << "x";
    fs::permissions(probe, fs::perms::owner_read);
    const bool refused = !std::ofstream(probe, std::ios::app);
    std::error_code ec;
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove(probe, ec);
    return refused;
}

// A folder without write permission refuses new files here. Windows keeps a folder's read-only
// attribute for the shell's own use and creates files in it all the same.
inline bool readOnlyFoldersHold() {
    namespace fs = std::filesystem;
    const fs::path probe = probePath("folder");
    fs::create_directory(probe);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec);
    const bool refused = !std::ofstream(probe / "new");
    std::error_code ec;
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(probe, ec);
    return refused;
}

// The most memory this process has held, in KiB.
inline long peakMemoryKb() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) {
        return 0;
    }
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

// Makes a FIFO at path; false where the system has none.
inline bool makeFifo(const std::filesystem::path& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return mkfifo(path.c_str(), 0600) == 0;
#endif
}

// Limits the size of files this process may write, as a full disk would, for one scope.
// applied() is false where the system sets no such limit.
class FileSizeLimit final {
  public:
    explicit FileSizeLimit(unsigned long bytes) {
#ifdef _WIN32
        (void)bytes;
#else
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            return;
        }
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        if (!applied_) {
            std::signal(SIGXFSZ, oldHandler_);
        }
#endif
    }
    ~FileSizeLimit() {
#ifndef _WIN32
        if (applied_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, oldHandler_);
        }
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool applied() const {
        return applied_;
    }

  private:
    bool applied_ = false;
#ifndef _WIN32
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
#endif
};

}  // namespace quorvel::test
