// Starts the window, or runs an export or listing from the command line.
#include "application.h"

int main(int argc, char** argv) {
    return quorvel::runApplication(argc, argv);
}
