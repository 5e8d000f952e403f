// The designed dialog font, with metric-compatible stand-ins where it is not installed.
#pragma once

#include <QFont>

namespace quorvel {

// "MS Sans Serif" at the given size, falling back to Liberation Sans or DejaVu Sans.
QFont msSansSerif(double pointSize, bool bold);

}  // namespace quorvel
