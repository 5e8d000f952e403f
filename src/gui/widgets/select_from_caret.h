// Selecting from the caret to the end of a field's text, as the fields do on click and on focus.
#pragma once

class QLineEdit;

namespace quorvel {

// Keeps the selection start where it is (the caret when nothing is selected) and extends the
// selection to the end of the text; with the caret at the start the whole text is selected.
void selectFromCaret(QLineEdit* edit);

}  // namespace quorvel
