// The splash: logo, product name, platform, version and a rights notice; a key or click closes it.
#include "windows/splash_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "document/platform.h"
#include "surfaces/window_fonts.h"
#include "widgets/twips.h"
#include "windows/program_logo.h"

namespace quorvel {

namespace {

// Builds a fixed-size splash from labels placed in twips on a raised frame, and keeps the time
// since it was shown. The constructor lays everything out, showOnScreen centres and paints the
// window and then starts the clock, and shownFor reads that clock for whoever waits on the splash.
// A key press reaches the window itself, while a mouse press is caught by an event filter on the
// frame covering it; both simply close it.
QFont arial(double points, bool italic = false) {
    QFont font = arialFont(points);
    font.setItalic(italic);
    return font;
}

// The font must be set before adjustSize, or the label would be measured for the default font and
// could cut its text. The parent owns the label.
QLabel* textLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  double left, double top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->adjustSize();
    label->move(twipsToPixels(left), twipsToPixels(top));
    return label;
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(8316), twipsToPixels(5137));
    setFocusPolicy(Qt::StrongFocus);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setLineWidth(2);
    // The fixed size has to be set before this, because rect() is read once here and no layout
    // resizes the frame later.
    frame_->setGeometry(rect());
    frame_->installEventFilter(this);

    auto* logo = new QLabel(frame_);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(twipsRect(360, 792, 2052, 2388));
    logo->setScaledContents(true);
    // The logo is requested at twice the label's size and scaled down to fit, which leaves spare
    // detail for high-density screens.
    logo->setPixmap(makeSplashLogo(logo->size() * 2));

    textLabel(frame_, "lblCompanyProduct", QStringLiteral("Quorvel"), arial(36, true), 2760, 840);
    // The system's name ends where the designed "Windows" ended.
    auto* platform =
        textLabel(frame_, "lblPlatform", QStringLiteral("Windows"), arial(13.85), 5760, 3240);
    // textLabel has already sized the label to its first text, and setText does not resize it.
    // Right alignment keeps the right edge in place, so a shorter name leaves its gap on the left.
    platform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform->setText(
        QString::fromLatin1(systemName().data(), static_cast<qsizetype>(systemName().size())));
    auto* version =
        textLabel(frame_, "verlabel", QStringLiteral("Version 12.2"), arial(12.18), 5654, 3597);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* company = new QLabel(frame_);
    company->setObjectName(QStringLiteral("lblCompany"));
    company->setFont(arial(8.31));
    company->setGeometry(twipsRect(4560, 3270, 2415, 255));

    QFont notice = sansSerifFont(7.2, false);
    notice.setItalic(true);
    auto* rights = new QLabel(
        QStringLiteral("Copyright \u00a9 the Quorvel authors. All rights reserved."), frame_);
    rights->setObjectName(QStringLiteral("Label1"));
    rights->setFont(notice);
    rights->setGeometry(twipsRect(120, 4560, 3852, 252));
}

void SplashWindow::centreOnScreen() {
    // The screen's full geometry is used, including any taskbar area. With no screen at all the
    // window stays where it is.
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (target) {
        QRect area = rect();
        area.moveCenter(target->geometry().center());
        move(area.topLeft());
    }
}

void SplashWindow::showOnScreen() {
    centreOnScreen();
    show();
    raise();
    activateWindow();
    // The window system maps it and asks for its first paint through events: a short wait for
    // them, so it is painted before the program goes on building its window.
    constexpr int kMostWaitMs = 200;
    QElapsedTimer waited;
    waited.start();
    // The 200 ms limit keeps start-up going on a system that never reports the window as exposed.
    // Each pass handles pending events for at most about 5 ms before the conditions are tested
    // again.
    while (windowHandle() != nullptr && !windowHandle()->isExposed() &&
           waited.elapsed() < kMostWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    repaint();
    QCoreApplication::processEvents();
    // Started last, so time spent waiting for the window to appear is not counted as time on
    // screen.
    shown_.start();
}

// Before showOnScreen the timer is invalid and the answer is 0. Closing the splash does not stop
// the timer, so the count goes on after an early close.
std::chrono::milliseconds SplashWindow::shownFor() const {
    return std::chrono::milliseconds(shown_.isValid() ? shown_.elapsed() : 0);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the handling of the press; other events go on to the base class. The
    // labels ignore presses, which then pass up to the frame, so clicking on the text or logo
    // works too.
    if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Pressing a modifier alone also counts as a key. close() only hides the window, as this class
// does not ask for deletion on close, so its owner can still call shownFor() or close() it again.
void SplashWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

}  // namespace quorvel
