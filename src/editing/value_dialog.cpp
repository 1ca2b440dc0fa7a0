#include "editing/value_dialog.h"

TEditForm::TEditForm(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("EditForm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(344, 86);
}
