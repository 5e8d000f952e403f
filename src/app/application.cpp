// Placeholder entry until the windows and the command line are wired.
#include "app/application.h"

#include <QCoreApplication>

namespace quorvel {

int runApplication(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}

}  // namespace quorvel
