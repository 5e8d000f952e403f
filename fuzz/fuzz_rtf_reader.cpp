// Fuzzes the RTF reader end to end: bytes to a QTextDocument, never a crash, hang or leak.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "dialogs/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run: the text documents need the font database.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result =
        quorvel::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!result.ok() && result.error.isEmpty()) {
        std::abort();  // a failure must say why
    }
    if (result.ok()) {
        (void)result.document->toPlainText();
    }
    return 0;
}
