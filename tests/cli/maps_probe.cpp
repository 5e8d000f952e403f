// Loaded into the program ahead of its own libraries (LD_PRELOAD): as the program ends, copies
// its map of loaded files to the file QUORVEL_TEST_MAPS names, so a test sees every library the
// command loaded, those loaded on demand included.
#include <cstdlib>
#include <fstream>

namespace {

[[gnu::destructor]] void copyLoadedFiles() {
    const char* copy = std::getenv("QUORVEL_TEST_MAPS");
    if (copy == nullptr) {
        return;
    }
    std::ifstream maps("/proc/self/maps");
    std::ofstream(copy) << maps.rdbuf();
}

}  // namespace
