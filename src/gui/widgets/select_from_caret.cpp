// Selecting from the caret to the end of a field's text.
#include "widgets/select_from_caret.h"

#include <QLineEdit>

namespace quorvel {

void selectFromCaret(QLineEdit* edit) {
    if (edit == nullptr) {
        return;
    }
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    edit->setSelection(start, static_cast<int>(edit->text().size()) - start);
}

}  // namespace quorvel
