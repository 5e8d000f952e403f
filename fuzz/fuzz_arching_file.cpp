// Fuzzes the arching-file reader through a real file: any bytes end in the document or a report,
// never a crash, a hang or a sanitizer report; whatever was read writes back and reads again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "document/file_error.h"

namespace {

// The reader works on real files: kept in memory (/dev/shm, a tmpfs on Linux) they cost no disk
// writes and renames, about ten times as many inputs a second as in /tmp.
std::string scratchPath(const char* name) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/quorvel-fuzz-" + std::to_string(getpid()) + "-" + name;
}

void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::abort();
    }
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = scratchPath("input.arh");
    static const std::string output = scratchPath("output.arh");
    writeBytes(input, data, size);

    quorvel::ArchingDocument doc;
    quorvel::readArchingFile(doc, input, quorvel::ShortFile::ExtendOnDisk);

    // A document that holds no double quote must survive a write and a second read unchanged.
    try {
        quorvel::writeArchingFile(doc, output, doc.text(quorvel::Field::DesignTitle));
    } catch (const quorvel::FileError&) {
        return 0;  // a text the format cannot hold: refused, nothing written
    }
    quorvel::ArchingDocument again;
    quorvel::readArchingFile(again, output, quorvel::ShortFile::ExtendOnDisk);
    for (int slot = 0; slot < quorvel::kStandardRowCount; ++slot) {
        if (!doc.extraArchPresent() && doc.row(slot).values != again.row(slot).values) {
            std::abort();
        }
    }
    return 0;
}
