// Turns RTF into a QTextDocument: the parsed paragraphs and runs become blocks and char formats.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextDocument>
#include <memory>

#include "rtf/rtf_parser.h"

namespace quorvel {

// Help files are small; anything larger is refused rather than read into memory.
inline constexpr qint64 kMaxRtfFileBytes = 64 * 1024 * 1024;

struct RtfReadResult {
    std::unique_ptr<QTextDocument> document;
    QString error;  // why there is no document
    bool ok() const noexcept { return document != nullptr; }
};

RtfReadResult readRtf(QByteArrayView bytes);
RtfReadResult readRtfFile(const QString& path);

// Replaces the document's content with the parsed text.
void fillTextDocument(const rtf::Content& content, QTextDocument& document);

}  // namespace quorvel
