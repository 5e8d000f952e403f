// Two-way binding of a line edit to one document text.
#include "widgets/line_edit_binding.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>
#include <utility>

namespace quorvel {

void showText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() == shown) {
        return;
    }
    const QSignalBlocker blocker(edit);
    edit->setText(shown);
    // A text put in by the program leaves the caret at its start (Qt would put it at the end),
    // so entering the field afterwards selects the whole text.
    edit->setCursorPosition(0);
}

void forwardEdits(QLineEdit* edit, std::function<void(std::string)> write) {
    // The default limit of 32767 characters would cut a long text and part field from document.
    edit->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(
        edit, &QLineEdit::textChanged, edit,
        [write = std::move(write)](const QString& text) { write(text.toStdString()); });
}

}  // namespace quorvel
