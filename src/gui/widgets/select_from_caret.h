// Selecting from the caret to the end of a field's text, as the fields do on click and on focus.
#pragma once

namespace quorvel {

class FieldEdit;

// Keeps the selection start where it is (the caret when nothing is selected) and extends the
// selection to the end of the text; with the caret at the start the whole text is selected.
// A field without the focus shows no selection: it keeps the caret at the selection's start,
// and entering it selects from there again.
void selectFromCaret(FieldEdit* edit);

}  // namespace quorvel
