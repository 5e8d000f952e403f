// File names between their bytes and Qt's strings: every name comes back byte for byte, and a
// UTF-8 name is the same string Qt makes of it.
#include "surfaces/file_name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

TEST(FileNameText, EveryNameComesBackByteForByte) {
    const std::string names[] = {
        "plain.arh",
        "Geige \xC3\xA4\xE2\x82\xAC\xF0\x9F\x8E\xBB.arh",  // UTF-8 of two, three and four bytes
        "\xFF.arh",
        "\xFE\xFF\x80",
        "\xC3",                  // a sequence cut short
        "\xC0\xAF",              // an overlong '/'
        "\xED\xB2\x80",          // a surrogate spelled in UTF-8
        "\xF4\x90\x80\x80",      // beyond U+10FFFF
        "\xE9t\xE9.arh",         // Latin-1
        std::string("a\0b", 3),  // a byte no name holds, kept all the same
    };
    for (const std::string& name : names) {
        EXPECT_EQ(bytesOfText(textOfBytes(name)), name) << name;
    }
#ifndef _WIN32
    // A byte that is no part of UTF-8 is one character of its own; the rest read as UTF-8.
    EXPECT_EQ(textOfBytes("\xFFx\xC3\xA4"), QString(QChar(0xDCFF)) + QStringLiteral("x\u00E4"));
#endif
    for (const QString& text :
         {QStringLiteral("Geige \u00E4\u20AC"), QStringLiteral("\U0001F3BB")}) {
        EXPECT_EQ(textOfBytes(bytesOfText(text)), text);
        EXPECT_EQ(bytesOfText(text), text.toStdString());
    }
}

}  // namespace
}  // namespace quorvel
