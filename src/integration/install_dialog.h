#pragma once

#include <QDialog>

// The install dialog: copies the program into a chosen folder and registers it with the shell
// (contents to come). Its size is fixed.
class TIntegrate : public QDialog {
    Q_OBJECT
public:
    explicit TIntegrate(QWidget* parent = nullptr);
};
