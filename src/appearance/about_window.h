#pragma once

#include <QDialog>

// The about window: the version and the program's note to the user (contents to come).
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};
