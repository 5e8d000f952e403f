// Fuzzes the arching-file reader: any bytes end in the document or a report, never a crash, a
// hang or a sanitizer report; whatever was read writes back and reads again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "document/file_error.h"

// The bytes are read where they lie and written to a string, as a file holding them would be
// read and written: no file is made, renamed or removed, so each input costs only the reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::ArchingDocument doc;
    quorvel::readArchingBytes(doc, std::string_view(reinterpret_cast<const char*>(data), size));

    // A document that holds no double quote must survive a write and a second read unchanged.
    std::string written;
    try {
        written = quorvel::archingFileBytes(doc, doc.text(quorvel::Field::DesignTitle));
    } catch (const quorvel::FileError&) {
        return 0;  // a text the format cannot hold: refused, nothing written
    }
    quorvel::ArchingDocument again;
    quorvel::readArchingBytes(again, written);
    for (int slot = 0; slot < quorvel::kStandardRowCount; ++slot) {
        if (!doc.extraArchPresent() && doc.row(slot).values != again.row(slot).values) {
            std::abort();
        }
    }
    return 0;
}
