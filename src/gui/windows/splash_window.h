// The splash window shown while the program starts.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QWidget>
#include <chrono>

namespace quorvel {

class SplashWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Centres the window on the screen it will appear on.
    void centreOnScreen();
    // Shows it centred and returns once it is on screen, painted; its clock starts then.
    void showOnScreen();
    // How long it has been on screen.
    std::chrono::milliseconds shownFor() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QFrame* frame_ = nullptr;
    QElapsedTimer shown_;
};

}  // namespace quorvel
