// Font stand-ins, the two designed faces of the windows and the face of the drawings.
#include "surfaces/window_fonts.h"

#include <QStringList>

namespace quorvel {
namespace {

// The faces drawn to Arial's metrics, the one Debian installs with the program first.
QStringList arialStandIns() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

}  // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Arial"), arialStandIns());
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

QFont drawingFont(double points) {
    const QStringList families = arialStandIns()
                                 << QStringLiteral("Arial") << QStringLiteral("Helvetica");
    QFont font(families.front());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points > 0.0 ? points : 1.0);
    return font;
}

}  // namespace quorvel
