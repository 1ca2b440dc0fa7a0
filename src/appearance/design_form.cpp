#include "appearance/design_form.h"

TDesignForm::TDesignForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DesignForm"));
    setWindowTitle(QStringLiteral("Change Appearance ")); // the trailing blank is part of the caption
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(561, 436);
}
