// Click, got-focus and lost-focus signals for the main window's text fields.
#include "widgets/field_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <limits>

namespace quorvel {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // A design's texts are never cut: the default limit would drop the end of a long one.
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignCenter);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

int FieldEdit::caretPosition() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    // Qt selects everything when tabbing in; the fields select from the caret instead, so the
    // caret is put back where it stood before the handler runs. A selection counts from its
    // start, as the field's own selection does.
    const int caret = caretPosition();
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        setCursorPosition(caret);
    }
    emit gotFocus();
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    // Qt drops the selection on leaving and leaves the caret at its far end; the caret goes
    // back to the selection's start so that coming back in selects the same text again.
    const int caret = caretPosition();
    QLineEdit::focusOutEvent(event);
    if (!hasSelectedText()) {
        setCursorPosition(caret);
    }
    emit lostFocus();
}

}  // namespace quorvel
