// The program's logo: a violin top with the contour lines of its arching. The splash, the
// window icon and the installed icon files are all drawn by this one routine.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace quorvel {

// Draws the logo centred in box, as tall as the box allows.
void paintProgramLogo(QPainter& painter, const QRectF& box);

QPixmap makeSplashLogo(QSize size);

// The logo at the usual icon sizes, for the windows' title bars and task switchers.
QIcon programIcon();

}  // namespace quorvel
