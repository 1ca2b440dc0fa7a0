#pragma once

#include "integration/install_sequence.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
struct Platform;

// The install dialog: the user picks a folder and whether the file type is registered for all
// users or the current one, and presses Install; the progress shows in the bar and the caption.
// Modeless, fixed in size, hidden (not destroyed) by Close; nothing is reset when it is shown
// again. The install itself is InstallSequence.
class TIntegrate : public QDialog {
    Q_OBJECT
public:
    explicit TIntegrate(Platform& platform, QWidget* parent = nullptr);

    // Shows the dialog without blocking the main window, or brings it to the front.
    void showDialog();

    void btBrowseClick();
    // Runs a whole install; its failures are shown and the dialog stays usable.
    void btInstallClick();
    void btCloseClick();
    // One step of an install: the bar moves on by one (at most to its end) and the caption shows
    // the percentage.
    void StepProgress();

    const InstallPaths& paths() const { return m_paths; }

    QGroupBox* GroupBox1;
    QRadioButton* rbAllUsers;
    QRadioButton* rbCurrentUser;
    QGroupBox* gbShortcuts;
    QCheckBox* cbStartMenuSC;
    QCheckBox* cbDesktop;
    QCheckBox* cbQuickLaunchSC;
    QLabel* lbInstallPath;
    QProgressBar* pbProgress;
    QLineEdit* edPath;
    QPushButton* btBrowse;
    QPushButton* btInstall;
    QPushButton* btClose;

signals:
    // An install got past the program copy and ran to its last step.
    void installed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Platform& m_platform;
    InstallPaths m_paths;
    bool m_placed = false;
};
