// Fuzzes the quorvel.ini reader: any bytes give settings, never a crash or a sanitizer report;
// the settings read write back and read again as themselves.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/machine_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const quorvel::MachineSettings read = quorvel::parseMachineSettings(text);
    const std::string written = quorvel::formatMachineSettings(read);
    if (quorvel::parseMachineSettings(written) != read) {
        std::abort();
    }
    return 0;
}
