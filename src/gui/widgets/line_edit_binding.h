// Keeping a line edit and one text of the document equal in both directions without echoes.
#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace quorvel {

// Shows the document's text in the field with the caret at its start; the field's own change
// signal stays silent, so the document is not written back to.
void showText(QLineEdit* edit, const std::string& text);

// Hands every change of the field's text (typed or set) to write, as UTF-8.
void forwardEdits(QLineEdit* edit, std::function<void(std::string)> write);

}  // namespace quorvel
