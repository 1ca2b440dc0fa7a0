#include "app/main_form.h"

#include "app/command_guard.h"
#include "app/debug_window.h"
#include "app/main_menu.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/caption.h"
#include "core/date_text.h"
#include "core/failure.h"
#include "core/guidance_outline.h"
#include "core/med_format.h"
#include "core/run_mode.h"
#include "integration/integration_state.h"
#include "platform/platform.h"
#include "platform/program_file_name.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int previewHeight = 89;
constexpr int splitterWidth = 5;

constexpr int unsavedWorkInterval = 60000; // one minute
constexpr int unsavedMinutesBeforeSideFile = 60;

const QString medFileFilter =
    QStringLiteral("Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");

FileDialogRequest openRequest() {
    return {QStringLiteral("Open a Med File to Load"), medFileFilter, QStringLiteral("med"), QString()};
}

FileDialogRequest saveAsRequest(const QDate& today) {
    return {QStringLiteral("Save Data as a New Med File"), medFileFilter, QStringLiteral("med"),
            QStringLiteral("DuvuVizi_") + LongDateText(today)};
}

} // namespace

TMainForm::TMainForm(Platform& platform, QString commandLineFile, QWidget* parent)
    : QWidget(parent), tvMedis(new OutlineView), Splitter1(new QSplitter(Qt::Vertical)),
      mPreview(new QPlainTextEdit), pmMeniu(new MainMenu(this)), Timer1(new QTimer(this)),
      m_platform(platform), m_commandLineFile(std::move(commandLineFile)), m_model(new OutlineModel(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Nodrix"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowOpacity(235.0 / 255.0);

    m_model->replaceOutline(GuidanceOutline());
    tvMedis->setObjectName(QStringLiteral("tvMedis"));
    tvMedis->setModel(m_model);
    tvMedis->setContextMenu(pmMeniu);
    pmMeniu->bindShortcutsTo(tvMedis);

    mPreview->setObjectName(QStringLiteral("mPreview"));
    mPreview->setFrameShape(QFrame::NoFrame);
    mPreview->setFont(QFont(QStringLiteral("Tahoma"), 14));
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
    Splitter1->setSizes({height() - previewHeight - splitterWidth, previewHeight});
    connectMenu();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, guarded(&TMainForm::Timer1Timer));
    Timer1->start(unsavedWorkInterval);
}

TMainForm::~TMainForm() = default;

void TMainForm::setSecondaryWindows(const SecondaryWindows& windows) {
    m_windows = windows;
}

void TMainForm::connectMenu() {
    connectCommand(QStringLiteral("New1"), &TMainForm::New1Click);
    connectCommand(QStringLiteral("Open1"), &TMainForm::Open1Click);
    connectCommand(QStringLiteral("Save1"), &TMainForm::Save1Click);
    connectCommand(QStringLiteral("SaveAs1"), &TMainForm::SaveAs1Click);
    connectCommand(QStringLiteral("Exit1"), &TMainForm::Exit1Click);
}

void TMainForm::connectCommand(const QString& itemName, void (TMainForm::*handler)()) {
    connect(pmMeniu->item(itemName), &QAction::triggered, this, guarded(handler));
}

std::function<void()> TMainForm::guarded(void (TMainForm::*handler)()) {
    return [this, handler] { runGuarded(*m_platform.prompts, [this, handler] { (this->*handler)(); }); };
}

void TMainForm::LogLine(const QString& text) {
    if (m_windows.debug)
        m_windows.debug->LogLine(text);
}

void TMainForm::RefreshTitle() {
    m_counters.recomputeTotal();
    setWindowTitle(captionText(m_document.FileTitle, m_counters, m_model->outline().nodeCount()));
}

void TMainForm::ResetChangeCounters() {
    m_counters.clearEdits();
    RefreshTitle();
    m_counters.UnsavedMinutes = 0;
}

void TMainForm::ReadOutline(const QString& path) {
    MedReadResult read = readMedFile(path); // an unreadable file throws here, the outline untouched
    m_model->replaceOutline(std::move(read.outline));
    if (read.failure.isEmpty())
        return;
    // Only the part before the broken line is on screen: it is no longer the current file's
    // content, so a later Save must ask for a name instead of overwriting that file with it.
    m_document.FilePath.clear();
    m_document.FileTitle = newFileTitle();
    throw Failure(read.failure);
}

void TMainForm::WriteOutline(const QString& path) const {
    writeMedFile(m_model->outline(), path);
}

void TMainForm::LoadOutlineFile(const QString& path) {
    ReadOutline(path);
    // The path becomes current only once its content is on screen, so a failed read never
    // makes Save write the old outline over the file that failed.
    m_document.FilePath = path;
    m_document.FileTitle = FileTitleOf(path);
    ResetChangeCounters();
}

bool TMainForm::SaveDocument() {
    if (m_document.FilePath.isEmpty())
        return SaveDocumentAs();
    WriteOutline(m_document.FilePath);
    ResetChangeCounters();
    return true;
}

bool TMainForm::SaveDocumentAs() {
    const QString path = m_platform.prompts->saveFileName(saveAsRequest(m_platform.clock->today()));
    if (path.isEmpty())
        return false;
    WriteOutline(path); // a failed write keeps path, title and counters: the outline stays unsaved
    m_document.FilePath = path;
    m_document.FileTitle = FileTitleOf(path);
    ResetChangeCounters();
    return true;
}

void TMainForm::New1Click() {
    if (m_counters.Total > 0) {
        switch (m_platform.prompts->question(QStringLiteral("Unsaved data can saved or lost"),
                                             QStringLiteral("Save changes before starting new file?"))) {
        case Prompts::Answer::Yes:
            // A cancelled Save As keeps the outline: a Yes never drops the user's notes.
            if (!SaveDocument())
                return;
            break;
        case Prompts::Answer::No:
            break;
        default:
            return;
        }
    }
    // The counters stay as they are: the next title refresh still shows the edits not saved.
    m_document.FilePath.clear();
    m_document.FileTitle = newFileTitle();
    setWindowTitle(newFileTitle());
    m_model->clear();
}

void TMainForm::Open1Click() {
    const QString path = m_platform.prompts->openFileName(openRequest());
    if (!path.isEmpty())
        LoadOutlineFile(path);
}

void TMainForm::Save1Click() {
    SaveDocument();
}

void TMainForm::SaveAs1Click() {
    SaveDocumentAs();
}

void TMainForm::Exit1Click() {
    close();
}

void TMainForm::Timer1Timer() {
    if (m_counters.Total > 0)
        ++m_counters.UnsavedMinutes;
    // Exactly at the threshold: the count passes it at the next counted tick, so this runs once
    // per cycle, also when there is no file or the side file could not be written.
    if (m_counters.UnsavedMinutes != unsavedMinutesBeforeSideFile || m_document.FilePath.isEmpty())
        return;
    const QString sideFile = m_document.FilePath + LongDateText(m_platform.clock->today());
    WriteOutline(sideFile);
    m_platform.prompts->information(
        QStringLiteral("Information"),
        QStringLiteral("There are ") + QString::number(m_counters.Total) +
            QStringLiteral(
                " changes made and not saved for 60 minutes,\nIn case of unplanned AFK changes are once "
                "saved to additional file:\n") +
            sideFile);
    ++m_counters.UnsavedMinutes; // past the threshold: no second side file until the next reset
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    runGuarded(*m_platform.prompts, [this] { FormShow(); });
}

void TMainForm::FormShow() {
    m_document.FileTitle = newFileTitle();
    m_integrated = IsIntegrated(*m_platform.registry);

    const QString programFile = m_platform.programFile->filePath();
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

    if (!m_commandLineFile.isEmpty())
        LoadOutlineFile(m_commandLineFile);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // A failed save stops the closing steps and keeps the window open.
    if (!runGuarded(*m_platform.prompts, [&] { FormClose(canClose); }))
        canClose = false;
    event->setAccepted(canClose);
}

void TMainForm::FormClose(bool& canClose) {
    if (m_counters.Total > 0) {
        switch (m_platform.prompts->question(QStringLiteral("Unsaved data can be saved or lost"),
                                             QStringLiteral("Save changes and exit?"))) {
        case Prompts::Answer::Yes:
            // A cancelled Save As keeps the window open: a Yes never drops the user's notes.
            canClose = SaveDocument();
            break;
        case Prompts::Answer::No:
            LogLine(QStringLiteral("exiting without saving data."));
            break;
        default:
            canClose = false;
            break;
        }
    }
    SaveSettings();
}

// The settings store's load: LoadSettingsFromRegistry in integrated mode, LoadSettingsFromIni
// with a settings file. The store is not built yet, so nothing is loaded here for now.
void TMainForm::LoadSettings(RunMode) {}

// The settings store's save at every close: SaveSettingsToRegistry in integrated mode, else
// SaveSettingsToIni. The store is not built yet, so nothing is written here for now.
void TMainForm::SaveSettings() {}

void TMainForm::placeWindow(const QRect& outerBounds) {
    // The bounds include the frame; before the window is mapped the frame may still be unknown (0).
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outerBounds.size() - frame);
    move(outerBounds.topLeft());
}
