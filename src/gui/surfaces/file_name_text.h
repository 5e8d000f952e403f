// File names, and the messages that hold them, between the bytes the system and the core use and
// Qt's strings. On Linux a file name is any bytes: a byte that is no part of UTF-8 stands in the
// string as one lone surrogate (U+DC80 to U+DCFF), so every name comes back byte for byte. On
// Windows names are UTF-8 in the core and the strings hold their characters.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

QString textOfBytes(std::string_view bytes);
std::string bytesOfText(const QString& text);

}  // namespace quorvel
