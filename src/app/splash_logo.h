// The program's logo: a violin top with the contour lines of its arching.
#pragma once

#include <QPixmap>
#include <QSize>

namespace quorvel {

QPixmap makeSplashLogo(QSize size);

}  // namespace quorvel
