#pragma once

#include <QDialog>

// The value entry dialog for inserting and renaming nodes: a small, sizeable tool window that
// stays on top and does not block the main window (contents to come).
class TEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditForm(QWidget* parent = nullptr);
};
