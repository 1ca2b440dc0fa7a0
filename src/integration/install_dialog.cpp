/*
 * Builds the install dialog's widgets at designed positions, widens captions where the font needs
 * more room, and wires the three buttons. Install runs an InstallSequence inside runGuarded, with
 * StepProgress as its step callback, so the bar and caption advance as the sequence goes; the
 * paths it settles stay in m_paths. Browse writes the chosen folder into the path field. The
 * window is centred on the primary screen only on its first show, tracked by m_placed.
 */
#include "integration/install_dialog.h"

#include "app/command_guard.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

namespace {

// The bar's maximum, and also the divisor for the caption's percentage, so each step is worth 5
// percent.
constexpr int progressSteps = 20; // a complete install

// Names, reparents and positions a widget, returning it with its own type so the constructor can
// store it straight in its field.
template <typename Widget>
Widget* place(Widget* widget, const char* name, QWidget* parent, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setParent(parent);
    widget->setGeometry(geometry);
    return widget;
}

// A caption wider than designed (another face than Tahoma) widens its control; one that would then
// reach past `right` moves leftwards instead, so it stays whole and off its neighbour.
void fitCaption(QWidget* widget, int right) {
    // Example with right 173 and a control at x 24, width 113: a hint of 110 keeps it at 24, width
    // 113; a hint of 170 moves it to x 3, width 170; a hint of 200 pins it at x 0 and cuts it to
    // width 173.
    const int width = std::max(widget->width(), widget->sizeHint().width());
    const int left = std::max(0, std::min(widget->x(), right - width));
    widget->setGeometry(left, widget->y(), std::min(width, right - left), widget->height());
}

} // namespace

TIntegrate::TIntegrate(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_platform(platform) {
    setObjectName(QStringLiteral("Integrate"));
    setWindowTitle(QStringLiteral("Integrate Nodrix - Install with prefered settings"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(384, 272);
    // The designed places fit Tahoma; where it is missing a narrow face keeps the captions whole.
    QFont tahoma;
    // setFamilies lists fallbacks in order, so the first of these faces that is installed is used.
    tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
    tahoma.setPixelSize(11);
    setFont(tahoma);

    GroupBox1 =
        place(new QGroupBox(QStringLiteral("Apply settings for:")), "GroupBox1", this, {8, 8, 177, 81});
    rbAllUsers = place(new QRadioButton(QStringLiteral("All Login Users")), "rbAllUsers", GroupBox1,
                       {24, 28, 113, 17});
    rbCurrentUser = place(new QRadioButton(QStringLiteral("Current Login User")), "rbCurrentUser", GroupBox1,
                          {24, 51, 113, 17});
    rbAllUsers->setChecked(true);

    // Shows which shortcuts an install makes; nothing reads these.
    gbShortcuts =
        place(new QGroupBox(QStringLiteral("Make shortcuts in:")), "gbShortcuts", this, {191, 8, 185, 81});
    cbStartMenuSC =
        place(new QCheckBox(QStringLiteral("Start Menu")), "cbStartMenuSC", gbShortcuts, {24, 24, 97, 17});
    cbDesktop = place(new QCheckBox(QStringLiteral("Desktop")), "cbDesktop", gbShortcuts, {24, 47, 58, 17});
    cbQuickLaunchSC = place(new QCheckBox(QStringLiteral("Quick Launch")), "cbQuickLaunchSC", gbShortcuts,
                            {98, 47, 81, 17});
    cbDesktop->setChecked(true);
    for (QCheckBox* box : {cbStartMenuSC, cbDesktop, cbQuickLaunchSC})
        box->setEnabled(false);

    lbInstallPath =
        place(new QLabel(QStringLiteral("Installation Path:")), "lbInstallPath", this, {32, 95, 85, 13});
    // adjustSize gives the label its text's own size; fitCaption then keeps it ending by x 116,
    // left of the bar at 120.
    lbInstallPath->adjustSize();
    for (QWidget* caption : {static_cast<QWidget*>(rbAllUsers), static_cast<QWidget*>(rbCurrentUser)})
        fitCaption(caption, GroupBox1->width() - 4);
    fitCaption(cbStartMenuSC, gbShortcuts->width() - 4);
    // Desktop must end before Quick Launch begins, so its limit is that box's left edge less a
    // two-pixel gap.
    fitCaption(cbDesktop, cbQuickLaunchSC->x() - 2);
    fitCaption(cbQuickLaunchSC, gbShortcuts->width() - 4);
    fitCaption(lbInstallPath, 116); // left of the bar
    pbProgress = place(new QProgressBar, "pbProgress", this, {120, 92, 257, 15});
    pbProgress->setRange(0, progressSteps);
    pbProgress->setValue(0);
    pbProgress->setTextVisible(false);
    edPath =
        place(new QLineEdit(platform.desktop->defaultInstallFolder()), "edPath", this, {8, 112, 289, 21});
    btBrowse = place(new QPushButton(QStringLiteral("Browse...")), "btBrowse", this, {303, 110, 75, 25});
    btInstall = place(new QPushButton(QStringLiteral("Install")), "btInstall", this, {222, 236, 75, 25});
    btClose = place(new QPushButton(QStringLiteral("Close")), "btClose", this, {303, 236, 75, 25});
    for (QPushButton* button : {btBrowse, btInstall, btClose})
        button->setAutoDefault(false);

    setTabOrder(rbAllUsers, edPath);
    setTabOrder(edPath, btBrowse);
    setTabOrder(btBrowse, btInstall);
    setTabOrder(btInstall, btClose);

    connect(btBrowse, &QPushButton::clicked, this, &TIntegrate::btBrowseClick);
    connect(btInstall, &QPushButton::clicked, this, &TIntegrate::btInstallClick);
    connect(btClose, &QPushButton::clicked, this, &TIntegrate::btCloseClick);
}

void TIntegrate::showDialog() {
    show();
    raise();
    activateWindow();
}

void TIntegrate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_placed makes the centring run once; later shows keep the position the window had when it
    // was hidden.
    if (m_placed)
        return;
    m_placed = true;
    // Centred on the desktop the first time; later where the user left it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar and frame, so the whole window is centred in the
        // screen's available area, not just its client part.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TIntegrate::btBrowseClick() {
    const QString folder =
        m_platform.prompts->folder(QStringLiteral("Select Folder for installation"), edPath->text());
    // An empty answer leaves the path as it was; a chosen folder is shown with the platform's own
    // separators.
    if (!folder.isEmpty())
        edPath->setText(QDir::toNativeSeparators(folder));
}

void TIntegrate::btInstallClick() {
    // The bar restarts at zero for each install; StepProgress then moves it up to 20 when every
    // step runs.
    pbProgress->setValue(0);
    bool done = false;
    // done is assigned only when run returns, so a throw out of the sequence leaves it false and
    // installed is not emitted.
    runGuarded(*m_platform.prompts, [&] {
        InstallSequence install(m_platform, [this] { StepProgress(); });
        done = install.run(edPath->text(), rbAllUsers->isChecked(), m_paths);
    });
    if (done)
        emit installed();
}

void TIntegrate::btCloseClick() {
    hide();
}

void TIntegrate::StepProgress() {
    pbProgress->setValue(std::min(pbProgress->value() + 1, pbProgress->maximum()));
    // Integer division: after 7 steps the caption reads 7 * 100 / 20 = 35%, and after 20 exactly
    // 100%.
    setWindowTitle(
        QStringLiteral("Integrate Nodrix - Install %1%").arg(pbProgress->value() * 100 / progressSteps));
}
