// A text field that reports clicks and focus changes, the events the windows' fields react to.
#pragma once

#include <QLineEdit>

namespace quorvel {

class FieldEdit final : public QLineEdit {
    Q_OBJECT

  public:
    explicit FieldEdit(QWidget* parent = nullptr);

    // Between its focus-in and focus-out events: the field shows a selection only then.
    bool holdsFocus() const { return holdsFocus_; }

  signals:
    void clicked();
    void gotFocus();
    void lostFocus();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Where a selection from the caret would start: the selection's start, else the caret.
    int caretPosition() const;

    bool holdsFocus_ = false;
};

}  // namespace quorvel
