// The parts of the program that load only when used, each a module of its own: the window (with
// QtWidgets and QtPrintSupport) and the DXF writer (with dxflib). A command loads neither unless
// it needs it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// The window module's entry: runs the window with the program's arguments, the folder named
// by --home and the design named on the command line (UTF-8, empty when not given), and returns
// the program's exit status.
using WindowEntry = int (*)(int argc, char** argv, const char* home, const char* design);
inline constexpr char kWindowModule[] = "quorvel-window";
inline constexpr char kWindowEntry[] = "quorvelRunWindow";

inline constexpr char kDxfModule[] = "quorvel-dxf";

// The module's function `entry`, loaded from beside the program (a build tree) or from the
// program's library folder (an install); nullptr when it cannot be loaded, with `error` saying
// why. The module stays loaded until the program ends.
QFunctionPointer programModuleEntry(const char* module, const char* entry, QString& error);

}  // namespace quorvel
