// One QApplication for the drawing-surface tests, made on first use.
#pragma once

#include <QApplication>

namespace quorvel::test {

inline void ensureGuiRenderApp() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_gui_render";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives until the test program ends
    }
}

}  // namespace quorvel::test
