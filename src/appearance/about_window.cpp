#include "appearance/about_window.h"

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Nodrix - Outlinery"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(306, 164);
}
