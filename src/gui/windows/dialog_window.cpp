// Window flags of the dialogs and bringing one forward.
#include "windows/dialog_window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace quorvel {

namespace {

// With the close hint Qt tells the window manager the window's functions in full (move, resize,
// close); without it the manager assumes all of them, minimise and maximise too.
constexpr Qt::WindowFlags kCaptionAndCloseBox =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Sees the keys that reach the window itself: those its controls left.
class DialogKeys final : public QObject {
  public:
    DialogKeys(QWidget& window, QAbstractButton* enterButton)
        : QObject(&window), window_(window), enterButton_(enterButton) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            window_.close();
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && enterButton_ && enterButton_->isEnabled() && enterButton_->isVisible()) {
            enterButton_->click();
            return true;
        }
        return false;
    }

  private:
    QWidget& window_;
    QPointer<QAbstractButton> enterButton_;
};

}  // namespace

void giveDialogKeys(QWidget& window, QAbstractButton* enterButton) {
    new DialogKeys(window, enterButton);
}

Qt::WindowFlags dialogWindowFlags() {
    return Qt::Window | kCaptionAndCloseBox;
}

Qt::WindowFlags toolWindowFlags() {
    return Qt::Tool | kCaptionAndCloseBox;
}

void bringForward(QWidget& window) {
    // A window manager may still offer to minimise one; the menu item then brings it back.
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace quorvel
