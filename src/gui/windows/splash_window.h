// The splash window shown while the program starts.
#pragma once

#include <QFrame>
#include <QWidget>

namespace quorvel {

class SplashWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Centres the window on the screen it will appear on.
    void centreOnScreen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QFrame* frame_ = nullptr;
};

}  // namespace quorvel
