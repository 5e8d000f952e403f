// Click, got-focus and lost-focus signals for the main window's text fields.
#include "widgets/field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace quorvel {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // A design's texts are never cut: the default limit would drop the end of a long one.
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignCenter);
}

bool FieldEdit::event(QEvent* event) {
    // Undo and redo keys belong to the field only while it has a typing step of its own to
    // undo; otherwise they reach the window's Edit menu, which undoes whole design changes.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable())) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // A letter with Alt is a menu's key, never the field's text, even when no menu takes it.
    if (event->modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier) &&
        !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
    holdsFocus_ = true;
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        setCursorPosition(caret);
    }
    emit gotFocus();
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    // A field that has lost the focus shows no selection, whether the focus went to another
    // field or to another window. The caret goes back to the selection's start (Qt would leave
    // it at the far end) so that coming back in selects the same text again. A context menu
    // keeps it: its Copy acts on the selection.
    const int caret = caretPosition();
    holdsFocus_ = false;
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        setCursorPosition(caret);
    }
    emit lostFocus();
}

}  // namespace quorvel
