// A frame whose caption stands in its top border, as the form's frames were drawn.
#pragma once

#include <QGroupBox>

namespace quorvel {

class CaptionFrame final : public QGroupBox {
    Q_OBJECT

  public:
    CaptionFrame(const QString& caption, QWidget* parent = nullptr);

    // The top border's height in the frame, through the middle of the caption's line.
    int borderTop() const;
    // Where the caption is drawn, over the top border.
    QRect captionRect() const;
    // Where a note of that text width stands over the top border, at the right end as the
    // caption stands at the left; empty when it would reach the caption.
    QRect noteRect(int textWidth) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
