// Drawing the frame's border and its caption in the border.
#include "widgets/caption_frame.h"

#include <QPainter>

namespace quorvel {

namespace {

// The caption starts this far in from the frame's left edge and has this much clear space on
// each side, in pixels.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int CaptionFrame::borderTop() const {
    return fontMetrics().height() / 2;
}

QRect CaptionFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    return {kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
            metrics.height()};
}

QRect CaptionFrame::noteRect(int textWidth) const {
    const int noteWidth = textWidth + 2 * kCaptionPadding;
    const int left = width() - kCaptionIndent - noteWidth;
    if (left < captionRect().right() + kCaptionIndent) {
        return {};
    }
    return {left, 0, noteWidth, fontMetrics().height()};
}

// The style's group box puts its title above the border, which then runs through the controls
// placed near the frame's top; here the border runs through the caption's middle instead.
void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect border = rect().adjusted(0, borderTop(), -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(border.left() + 1, border.top() + 1, border.right() - 1, border.top() + 1);
    painter.drawLine(border.left() + 1, border.top() + 1, border.left() + 1, border.bottom() - 1);
    if (title().isEmpty()) {
        return;
    }
    const QRect caption = captionRect();
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace quorvel
