// The designed dialog font with its stand-ins.
#include "dialogs/dialog_font.h"

#include <QStringList>

namespace quorvel {

QFont msSansSerif(double pointSize, bool bold) {
    const QString family = QStringLiteral("MS Sans Serif");
    // Adding the same stand-ins again leaves Qt's table as it is.
    QFont::insertSubstitutions(family,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace quorvel
