// Selecting from the caret to the end of a field's text.
#include "widgets/select_from_caret.h"

#include "widgets/field_edit.h"

namespace quorvel {

void selectFromCaret(FieldEdit* edit) {
    if (edit == nullptr) {
        return;
    }
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (!edit->holdsFocus()) {
        edit->setCursorPosition(start);
        return;
    }
    edit->setSelection(start, static_cast<int>(edit->text().size()) - start);
}

}  // namespace quorvel
