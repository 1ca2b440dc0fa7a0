/*
 * Builds the main window and routes its commands to the objects that carry them out. The
 * constructor lays out the outline view above the preview in a splitter and fills the model with
 * the guidance outline. It also wires the menu items and the minute timer through the command
 * guard and forwards every file command to DocumentCommands, whose caption signal sets the window
 * title. The first show picks the run mode from the registration and the settings file, places the
 * window or loads settings, and then opens the command-line file. Closing settles unsaved changes,
 * then saves settings. A Failure in any of these steps is shown by the guard instead of escaping a
 * Qt event.
 */
#include "app/main_form.h"

#include "app/command_guard.h"
#include "app/debug_window.h"
#include "app/document_commands.h"
#include "app/main_menu.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "appearance/window_bounds.h"
#include "core/guidance_outline.h"
#include "core/run_mode.h"
#include "editing/view_display.h"
#include "integration/install_dialog.h"
#include "integration/integration_state.h"
#include "platform/platform.h"
#include "platform/program_file_name.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int previewHeight = 89;
constexpr int splitterWidth = 5;

constexpr int unsavedWorkInterval = 60000; // one minute

} // namespace

TMainForm::TMainForm(Platform& platform, QString commandLineFile, QWidget* parent)
    : QWidget(parent), tvMedis(new OutlineView), Splitter1(new QSplitter(Qt::Vertical)),
      mPreview(new QPlainTextEdit), pmMeniu(new MainMenu(this)), Timer1(new QTimer(this)),
      m_platform(platform), m_commandLineFile(std::move(commandLineFile)), m_model(new OutlineModel(this)),
      m_documents(new DocumentCommands(*m_model, *platform.prompts, *platform.clock, this)) {
    setObjectName(QStringLiteral("MainForm"));
    // A placeholder caption: FormShow replaces it with the run mode's caption on the first show,
    // and captionChanged replaces it after that.
    setWindowTitle(QStringLiteral("Nodrix"));
    applyDesignedLook();
    setWindowOpacity(235.0 / 255.0);
    // The program's own icon; pmMeniu, made above, has registered the resources.
    setWindowIcon(QIcon(QStringLiteral(":/icons/program/application.png")));

    // The window starts on the guidance outline; a file named on the command line replaces it only
    // in FormShow.
    m_model->replaceOutline(GuidanceOutline());
    connect(m_documents, &DocumentCommands::captionChanged, this, &QWidget::setWindowTitle);
    tvMedis->setObjectName(QStringLiteral("tvMedis"));
    tvMedis->setModel(m_model);
    // Every shortcut key lives on the menu's actions. Binding them to tvMedis makes them work
    // while the outline or one of its children has focus, even when the menu is closed.
    tvMedis->setContextMenu(pmMeniu);
    pmMeniu->bindShortcutsTo(tvMedis);

    mPreview->setObjectName(QStringLiteral("mPreview"));
    mPreview->setFrameShape(QFrame::NoFrame);
    mPreview->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The outline takes every change of the window's height; the preview keeps its own.
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(splitterWidth);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(tvMedis);
    Splitter1->addWidget(mPreview);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);

    setTabOrder(tvMedis, mPreview);
    resize(350, 406);
    move(0, 0);
    // Gives the preview its fixed height and the rest to the outline: with the height of 406 set
    // above, the outline gets 406 - 89 - 5 = 312 pixels.
    Splitter1->setSizes({height() - previewHeight - splitterWidth, previewHeight});
    connectMenu();
    setUpEditing();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Through the guard, a side file that can't be written is shown once, and the timer keeps
    // firing each minute.
    connect(Timer1, &QTimer::timeout, this, guarded(&TMainForm::Timer1Timer));
    Timer1->start(unsavedWorkInterval);
}

TMainForm::~TMainForm() {
    // The outline and its editor outlive this part of the window while the QWidget part is torn
    // down: an in-place edit still open then is dropped, and no signal reaches the handlers here.
    tvMedis->setLabelCommitter([](const QModelIndex&, const QString&) {});
    tvMedis->disconnect(this);
    tvMedis->selectionModel()->disconnect(this);
    m_model->disconnect(this);
}

void TMainForm::setSecondaryWindows(const SecondaryWindows& windows) {
    m_windows = windows;
    connectValueDialog();
    // Only an install that reports `installed` sets the flag; the run mode chosen at start-up is
    // left as it is.
    if (windows.integrate)
        connect(windows.integrate, &TIntegrate::installed, this, [this] { m_installedThisRun = true; });
}

void TMainForm::connectMenu() {
    connectCommand(QStringLiteral("New1"), &TMainForm::New1Click);
    connectCommand(QStringLiteral("Open1"), &TMainForm::Open1Click);
    connectCommand(QStringLiteral("Save1"), &TMainForm::Save1Click);
    connectCommand(QStringLiteral("SaveAs1"), &TMainForm::SaveAs1Click);
    connectCommand(QStringLiteral("Exit1"), &TMainForm::Exit1Click);
    connectAppearanceMenu();
    connectCommand(QStringLiteral("InstallNodrix1"), &TMainForm::InstallNodrix1Click);
}

void TMainForm::connectCommand(const QString& itemName, void (TMainForm::*handler)()) {
    connect(pmMeniu->item(itemName), &QAction::triggered, this, guarded(handler));
}

std::function<void()> TMainForm::guarded(void (TMainForm::*handler)()) {
    // The member pointer is captured by value, so one helper serves every handler. runGuarded
    // shows a thrown Failure instead of letting it leave the Qt slot.
    return [this, handler] { runGuarded(*m_platform.prompts, [this, handler] { (this->*handler)(); }); };
}

void TMainForm::LogLine(const QString& text) {
    if (m_windows.debug)
        m_windows.debug->LogLine(text);
}

NodeId TMainForm::selectedNode() const {
    const QModelIndexList selected = tvMedis->selectionModel()->selectedRows();
    // With several rows selected, only the first counts; with none, callers get NoNode and the
    // editing commands do nothing.
    return selected.isEmpty() ? NoNode : m_model->nodeAt(selected.first());
}

ChangeCounters& TMainForm::counters() {
    return m_documents->counters();
}

const DocumentState& TMainForm::document() const {
    return m_documents->document();
}

void TMainForm::RefreshTitle() {
    m_documents->RefreshTitle();
}

void TMainForm::ResetChangeCounters() {
    m_documents->ResetChangeCounters();
}

void TMainForm::LoadOutlineFile(const QString& path) {
    m_documents->LoadOutlineFile(path);
}

bool TMainForm::SaveDocument() {
    return m_documents->SaveDocument();
}

bool TMainForm::SaveDocumentAs() {
    return m_documents->SaveDocumentAs();
}

void TMainForm::New1Click() {
    m_documents->newDocument();
}

void TMainForm::Open1Click() {
    m_documents->openDocument();
}

void TMainForm::Save1Click() {
    SaveDocument();
}

void TMainForm::SaveAs1Click() {
    SaveDocumentAs();
}

void TMainForm::Exit1Click() {
    // Goes through closeEvent, so unsaved changes are still settled and the close can be refused.
    close();
}

void TMainForm::InstallNodrix1Click() {
    // Relies on setSecondaryWindows having supplied the install window.
    m_windows.integrate->showDialog();
}

void TMainForm::Timer1Timer() {
    m_documents->unsavedWorkTick();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the window is shown again, for example after being
    // minimized; the start-up steps must run once only.
    if (m_shown)
        return;
    m_shown = true;
    runGuarded(*m_platform.prompts, [this] { FormShow(); });
}

void TMainForm::FormShow() {
    m_integrated = IsIntegrated(*m_platform.registry);

    const QString programFile = m_platform.programFile->filePath();
    // The run mode depends on two facts: whether the program is registered, and whether a settings
    // file exists beside the program file.
    const RunMode mode = chooseRunMode(m_integrated, QFileInfo(settingsFilePathFor(programFile)).isFile());
    setWindowTitle(runModeCaption(mode));
    if (mode == RunMode::Portable)
        placeWindow(portablePlacement(m_platform.screen->primarySize()));
    else
        LoadSettings(mode);

    LogLine(programFile);
    LogLine(m_integrated ? QStringLiteral("N registered.") : QStringLiteral("N not registered."));
    if (HasExpectedFileName(programFile, expectedProgramFileName()))
        LogLine(QStringLiteral("Application name original."));
    else
        m_platform.prompts->information(QStringLiteral("Application name of file"),
                                        QStringLiteral("Application original filename is Nodrix.exe,\n you "
                                                       "could rename current file to be original."));

    // The file opens last, after the window is placed. A Failure thrown by an earlier step ends
    // FormShow before this line is reached.
    if (!m_commandLineFile.isEmpty())
        LoadOutlineFile(m_commandLineFile);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // A failed save stops the closing steps and keeps the window open.
    if (!runGuarded(*m_platform.prompts, [&] { FormClose(canClose); }))
        canClose = false;
    // canClose is false when FormClose cleared it or when a Failure escaped the closing steps; a
    // false value keeps the window open.
    event->setAccepted(canClose);
}

void TMainForm::FormClose(bool& canClose) {
    // None and Saved fall through to the default case and let the window close.
    switch (m_documents->settleUnsavedChanges(QStringLiteral("Unsaved data can be saved or lost"),
                                              QStringLiteral("Save changes and exit?"))) {
    case DocumentCommands::UnsavedChanges::Discarded:
        LogLine(QStringLiteral("exiting without saving data."));
        break;
    case DocumentCommands::UnsavedChanges::Kept:
        canClose = false; // Cancel, or a save that did not complete: the notes stay on screen
        break;
    default:
        break;
    }
    // A settings file that can't be written is reported, and the window closes all the same: the
    // settings are lost either way, and the user could otherwise never close the program.
    runGuarded(*m_platform.prompts, [this] { SaveSettings(); });
}

void TMainForm::placeWindow(const QRect& outerBounds) {
    setOuterBounds(*this, outerBounds);
}
