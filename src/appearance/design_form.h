#pragma once

#include <QDialog>

// The fonts and colours dialog: both panes' fonts and colours chosen on samples (contents to come).
class TDesignForm : public QDialog {
    Q_OBJECT
public:
    explicit TDesignForm(QWidget* parent = nullptr);
};
