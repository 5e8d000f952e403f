// Measuring a label's caption as it is drawn and growing its box to it.
#include "widgets/caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Room for the rounding of a line's width to whole pixels.
constexpr int kSlack = 1;

// Words are parted at spaces alone, with runs of spaces skipped. The result is the floor for the
// width in fitCaption, since word wrap does not break inside a word.
int longestWord(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// The reverse of captionSize's height sum: the first line takes the font's height, each further
// one a line spacing. With a height of 13 and a spacing of 15, 40 pixels hold 1 + 27 / 15 = 2
// lines. A box too low for one line still counts as one.
int linesIn(const QLabel& label, int height) {
    const QFontMetrics metrics(label.font());
    if (height < metrics.height()) {
        return 1;
    }
    return 1 + (height - metrics.height()) / metrics.lineSpacing();
}

}  // namespace

QSize captionSize(const QLabel& label, int width) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QFontMetrics metrics(label.font());
    int widest = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Rounded up, as a width cut to whole pixels would be too narrow for the text: 61.2
        // becomes 62.
        widest = std::max(widest, static_cast<int>(std::ceil(line.naturalTextWidth())));
        ++lines;
    }
    layout.endLayout();
    const int height = lines == 0 ? 0 : metrics.height() + (lines - 1) * metrics.lineSpacing();
    return {widest, height};
}

// The width is settled first, then the box is grown sideways, moved between the limits, and last
// made higher if needed.
void fitCaption(QLabel& label, int minLeft, int maxRight) {
    if (label.text().isEmpty()) {
        return;
    }
    QRect box = label.geometry();
    const QMargins margins = label.contentsMargins();
    const int extra = margins.left() + margins.right();
    // From here width is the text's room without the margins; they are added back when grow is
    // worked out.
    int width = std::max(box.width() - extra, longestWord(label) + kSlack);
    const int lines = linesIn(label, box.height() - margins.top() - margins.bottom());
    // Widen until the caption's lines fit the lines the height holds.
    while (captionSize(label, width).height() >
               QFontMetrics(label.font()).height() +
                   (lines - 1) * QFontMetrics(label.font()).lineSpacing() &&
           width < 4 * (box.width() + 100)) {
        ++width;
    }
    // A caption without word wrap is one line at whatever width, so the loop leaves it alone and
    // its full length is taken here.
    width = std::max(width, captionSize(label, width).width() + kSlack);
    const int grow = width + extra - box.width();
    if (grow > 0) {
        const Qt::Alignment a = label.alignment();
        if (a & Qt::AlignHCenter) {
            // An odd pixel goes to the right: growing by 5 moves the left edge by 2 and the right
            // by 3.
            box.setLeft(box.left() - grow / 2);
            box.setRight(box.right() + (grow - grow / 2));
        } else if (a & Qt::AlignRight) {
            box.setLeft(box.left() - grow);
        } else {
            box.setRight(box.right() + grow);
        }
    }
    if (box.right() > maxRight) {
        box.moveRight(maxRight);
    }
    // Checked after the right limit, so a box wider than the space between the two keeps to the
    // left one.
    if (box.left() < minLeft) {
        box.moveLeft(minLeft);
    }
    const int height = captionSize(label, width).height() + margins.top() + margins.bottom();
    // A QRect's bottom is its last row, hence the 1: with bottom 29 and height 16 the top becomes
    // 14.
    if (height > box.height()) {
        // A box too low for its caption grows upwards: labels stand above what they name.
        box.setTop(box.bottom() - height + 1);
    }
    label.setGeometry(box);
}

}  // namespace quorvel
