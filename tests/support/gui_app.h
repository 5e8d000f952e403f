// The one QApplication of a GUI test program, made on first use.
#pragma once

#include <QApplication>

namespace quorvel::test {

inline QApplication& guiApp() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "quorvel_test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives until the test program ends
    }
    return *qobject_cast<QApplication*>(QApplication::instance());
}

}  // namespace quorvel::test
