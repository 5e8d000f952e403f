// The yardstick for the splash: a bare Qt program that shows one window with a line of text,
// named as the main window is, so the window timer sees it map.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A bare window"));
    label.setWindowTitle(QStringLiteral("Quorvel Home Page"));
    label.show();
    return app.exec();
}
