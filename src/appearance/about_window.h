#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The about window: the program's greeting, the contact address, the project page and the version,
// in read-only text that can be selected and copied.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // Shows the window centred over `mainWindow` on its screen, or only brings it to the front when
    // it is visible already.
    void showCentredOver(const QWidget& mainWindow);

    void btCloseClick();

    QFrame* pnAbout;
    QTextEdit* memAbout;
    QLabel* lbVersion;
    QPushButton* btClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Places the controls; the window grows where the text needs more room than designed.
    void layOut();
    // Gives the keyboard focus to the text, not to the Close button.
    void FormShow();
};
