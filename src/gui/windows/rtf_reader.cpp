// Builds the QTextDocument from the parsed RTF and reads RTF files.
#include "windows/rtf_reader.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "document/regular_file.h"
#include "widgets/twips.h"

namespace quorvel {

namespace {

// Turns RTF bytes into a QTextDocument. A file read passes through the checks in readRtfFile, then
// readRtf parses the bytes and fillTextDocument writes the parsed paragraphs through one cursor,
// using the toQt overloads for block, character and tab formats. A failure on the way comes back
// as a result with a null document and the reason in error, so callers must test ok() before using
// the document. No state is kept between calls.
QString toQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Left leaves the switch and shares the final return, so a value outside the enum is also laid out
// left-aligned.
Qt::Alignment toQt(rtf::Alignment alignment) {
    switch (alignment) {
        case rtf::Alignment::Center:
            return Qt::AlignHCenter;
        case rtf::Alignment::Right:
            return Qt::AlignRight;
        case rtf::Alignment::Justify:
            return Qt::AlignJustify;
        case rtf::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

QTextOption::TabType toQt(rtf::TabKind kind) {
    switch (kind) {
        case rtf::TabKind::Center:
            return QTextOption::CenterTab;
        case rtf::TabKind::Right:
            return QTextOption::RightTab;
        case rtf::TabKind::Decimal:
            return QTextOption::DelimiterTab;
        case rtf::TabKind::Left:
            break;
    }
    return QTextOption::LeftTab;
}

// RTF measures tab stops from the text's margin, the layout from where the line starts: the
// stops are moved by the first line's start, so tables line up whatever the paragraph's indent.
// Stops at or before that start can never be reached and are left out.
QList<QTextOption::Tab> tabsFrom(const std::vector<rtf::TabStop>& stops, int firstLineStart) {
    QList<QTextOption::Tab> tabs;
    for (const auto& stop : stops) {
        // Both sides are in pixels here. With a stop at 96 and a first line starting at 24, the
        // tab is set at 72; a stop at 24 gives 0 and is dropped.
        const int position = twipsToPixels(stop.position) - firstLineStart;
        if (position <= 0) {
            continue;
        }
        const auto type = toQt(stop.kind);
        // A delimiter tab needs the character to align on, so 3.25 and 12.5 line up at their
        // points. The other kinds get a null QChar.
        tabs.append(QTextOption::Tab(position, type,
                                     type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
    }
    return tabs;
}

// Twips become the viewer's pixels. The first line never starts left of the text's margin,
// where it would be cut off.
QTextBlockFormat toQt(const rtf::ParagraphFormat& format) {
    const int left = twipsToPixels(format.leftIndent);
    // A hanging indent is negative and is limited to the left indent. With leftIndent 360 and
    // firstLineIndent -720 the larger of -720 and -360 is taken, so the line starts at 360 - 360 =
    // 0.
    const int firstLine = twipsToPixels(std::max(format.firstLineIndent, -format.leftIndent));
    QTextBlockFormat out;
    out.setAlignment(toQt(format.alignment));
    out.setLeftMargin(left);
    out.setRightMargin(twipsToPixels(format.rightIndent));
    out.setTextIndent(firstLine);
    out.setTopMargin(twipsToPixels(format.spaceBefore));
    out.setBottomMargin(twipsToPixels(format.spaceAfter));
    // The tab origin must come from the limited first-line indent, not the raw one, or the stops
    // would be shifted against the text.
    out.setTabPositions(tabsFrom(format.tabStops, left + firstLine));
    return out;
}

QTextCharFormat toQt(const rtf::CharFormat& format, const rtf::Content& content) {
    QTextCharFormat out;
    out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(format.italic);
    out.setFontUnderline(format.underline);
    // Dividing by 2.0 rather than 2 keeps half sizes: 25 half-points become 12.5 points.
    out.setFontPointSize(format.halfPoints / 2.0);
    const std::u16string family = content.fontName(format);
    if (!family.empty()) {
        out.setFontFamilies(QStringList{toQString(family)});
    }
    // A colour index without an entry leaves the foreground unset, so the text takes the viewer's
    // default colour.
    if (const auto c = content.color(format.colorIndex)) {
        out.setForeground(QColor(c->red, c->green, c->blue));
    }
    // Index 0 counts as no highlight and is not looked up, unlike the text colour above, which is
    // looked up whatever its index.
    if (format.highlightIndex > 0) {
        if (const auto c = content.color(format.highlightIndex)) {
            out.setBackground(QColor(c->red, c->green, c->blue));
        }
    }
    return out;
}

}  // namespace

void fillTextDocument(const rtf::Content& content, QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    // A cleared QTextDocument still holds one empty block. The first paragraph formats that block
    // and later ones insert their own, so three paragraphs give three blocks; inserting for the
    // first as well would leave a blank line on top. Content without paragraphs leaves the single
    // empty block.
    bool first = true;
    for (const auto& paragraph : content.paragraphs) {
        const QTextBlockFormat block = toQt(paragraph.format);
        if (first) {
            cursor.setBlockFormat(block);
            first = false;
        } else {
            cursor.insertBlock(block);
        }
        for (const auto& run : paragraph.runs) {
            cursor.insertText(toQString(run.text), toQt(run.format, content));
        }
    }
}

// The view over the bytes is not a copy, so they must stay alive until parsing returns. The
// content is dereferenced only after ok() has been checked.
RtfReadResult readRtf(QByteArrayView bytes) {
    RtfReadResult result;
    const auto parsed =
        rtf::parse(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!parsed.ok()) {
        result.error = QString::fromStdString(parsed.error);
        return result;
    }
    result.document = std::make_unique<QTextDocument>();
    fillTextDocument(*parsed.content, *result.document);
    return result;
}

RtfReadResult readRtfFile(const QString& path) {
    // Opening a pipe would wait for a writer; a device would never end.
    if (const auto kind = irregularFileKind(std::filesystem::path(path.toStdU16String()))) {
        return {nullptr, QStringLiteral("it is %1, not a file").arg(QString::fromStdString(*kind))};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {nullptr, file.errorString()};
    }
    if (file.size() > kMaxRtfFileBytes) {
        return {nullptr, QStringLiteral("the file is too large")};
    }
    // The file can grow after size() was asked, so the limit is checked again on what was read.
    // Asking for one byte more than the limit tells a file of exactly 67108864 bytes, which is
    // accepted, from a longer one.
    const QByteArray bytes = file.read(kMaxRtfFileBytes + 1);
    if (bytes.size() > kMaxRtfFileBytes) {
        return {nullptr, QStringLiteral("the file is too large")};
    }
    // A failed read returns an empty or short array, so the error has to be checked before
    // parsing, or the user would be told of bad RTF instead of the read failure.
    if (file.error() != QFileDevice::NoError) {
        return {nullptr, file.errorString()};
    }
    return readRtf(bytes);
}

}  // namespace quorvel
