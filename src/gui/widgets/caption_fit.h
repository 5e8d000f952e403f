// Growing a label's box until its caption shows whole in the font it is drawn in: the designed
// boxes were measured in fonts the stand-ins are wider than.
#pragma once

#include <QSize>
#include <limits>

class QLabel;

namespace quorvel {

// The size the label's lines take when broken at the given width (one line without word wrap).
QSize captionSize(const QLabel& label, int width);

// Makes the box at least as wide as the caption's longest word and as wide as the lines its
// height holds need (one line at the least, the box growing to that line's height when lower).
// Centred text grows on both sides, other text away from the side it is aligned to; the box then
// moves, where it can, to stay between minLeft and maxRight of its parent.
void fitCaption(QLabel& label, int minLeft = std::numeric_limits<int>::min(),
                int maxRight = std::numeric_limits<int>::max());

}  // namespace quorvel
