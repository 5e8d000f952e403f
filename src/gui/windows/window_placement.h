// Showing the main window the way it starts: maximised, and centred for when it is restored.
#pragma once

class QWidget;

namespace quorvel {

void showMaximisedCentred(QWidget& window);

}  // namespace quorvel
