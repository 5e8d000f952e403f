// The kind of window the program's own dialogs are, and how a menu item brings one forward.
#pragma once

#include <Qt>

class QAbstractButton;
class QWidget;

namespace quorvel {

// A caption and a close box, no minimise or maximise button: a minimised dialog has no way
// back under a window manager without a task bar, and the dialogs' own buttons close them.
// Tool windows of the main window stay above it.
Qt::WindowFlags toolWindowFlags();
// The same for a window that may go behind the main window (the help viewer).
Qt::WindowFlags dialogWindowFlags();

// Escape closes the window; Enter or Return that no control of it took presses enterButton
// (none: Enter does nothing), as a dialog's default button.
void giveDialogKeys(QWidget& window, QAbstractButton* enterButton);

// Shows the window, or raises it when it is already open, and gives it the keyboard.
void bringForward(QWidget& window);

}  // namespace quorvel
