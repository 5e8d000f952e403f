// Fuzzes the RTF parser of the help texts: any bytes give a document or a reason, never a crash,
// hang or leak.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rtf/rtf_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = quorvel::rtf::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.ok() && result.error.empty()) {
        std::abort();  // a failure must say why
    }
    if (result.ok()) {
        (void)result.content->plainText();
    }
    return 0;
}
