// The yardstick for the commands that draw nothing (--version, show, fit): a bare Qt program
// that starts a QCoreApplication and exits.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
