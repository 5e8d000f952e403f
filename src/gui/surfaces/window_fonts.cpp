// Font substitutes and the two designed faces.
#include "surfaces/window_fonts.h"

#include <QStringList>

namespace quorvel {

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont arialFont(double points) {
    installFontSubstitutes();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

QFont sansSerifFont(double points, bool bold) {
    // The dialogs may be made before start-up installs the stand-ins (tests do); adding the same
    // stand-ins again leaves Qt's table as it is.
    installFontSubstitutes();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace quorvel
