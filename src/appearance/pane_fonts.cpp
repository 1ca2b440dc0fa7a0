/*
 * Font helpers for the panes. A once-per-run substitution lets the designed face draw in the
 * desktop's face when it is missing. Each setter copies the pane's font, changes one attribute and
 * sets the font back.
 */
#include "appearance/pane_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

const QString DesignedFace = QStringLiteral("Tahoma");

void installDesignedFaceFallback() {
    static bool installed = false;
    if (installed)
        return;
    // The flag is set before the family check, so a run where the face exists skips later checks
    // too.
    installed = true;
    if (QFontDatabase::hasFamily(DesignedFace))
        return;
    QString desktopFace = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // A substitute equal to the missing face would replace nothing, so a generic family is used
    // instead.
    if (desktopFace.isEmpty() || desktopFace == DesignedFace)
        desktopFace = QStringLiteral("Sans Serif");
    QFont::insertSubstitution(DesignedFace, desktopFace);
}

QFont designedFont(int points) {
    return QFont(DesignedFace, points);
}

void setFontFace(QWidget& pane, const QString& face) {
    if (face.isEmpty())
        return;
    QFont font = pane.font();
    font.setFamilies({face});
    pane.setFont(font);
}

void setFontPointSize(QWidget& pane, int points) {
    if (points <= 0)
        return; // Qt's font would keep its size too, with a warning
    QFont font = pane.font();
    font.setPointSize(points);
    pane.setFont(font);
}

QString FontDescription(const QFont& font) {
    return QStringLiteral("%1, %2").arg(font.family()).arg(font.pointSize());
}
