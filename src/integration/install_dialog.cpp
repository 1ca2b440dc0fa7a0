#include "integration/install_dialog.h"

TIntegrate::TIntegrate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Integrate"));
    setWindowTitle(QStringLiteral("Integrate Nodrix - Install with prefered settings"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(384, 272);
}
