// One QApplication for the GUI tests of this folder, made on first use.
#pragma once

#include <QApplication>

namespace quorvel::test {

inline QApplication& guiTestApp() {
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);  // lives until the test program ends
    }
    return *qobject_cast<QApplication*>(QApplication::instance());
}

}  // namespace quorvel::test
