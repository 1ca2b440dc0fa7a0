#include "app/document_commands.h"

#include "app/command_guard.h"
#include "app/outline_model.h"
#include "core/caption.h"
#include "core/date_text.h"
#include "core/file_failure.h"
#include "core/med_format.h"
#include "platform/prompts.h"
#include "platform/system_services.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr int unsavedMinutesBeforeSideFile = 60;

const QString medFileFilter =
    QStringLiteral("Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");

FileDialogRequest openRequest(const QString& folder) {
    return {QStringLiteral("Open a Med File to Load"), medFileFilter, QStringLiteral("med"), QString(),
            folder};
}

FileDialogRequest saveAsRequest(const QDate& today, const QString& folder) {
    return {QStringLiteral("Save Data as a New Med File"), medFileFilter, QStringLiteral("med"),
            QStringLiteral("DuvuVizi_") + LongDateText(today), folder};
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

DocumentCommands::DocumentCommands(OutlineModel& model, Prompts& prompts, const Clock& clock, QObject* parent)
    : QObject(parent), m_model(model), m_prompts(prompts), m_clock(clock) {
    m_document.FileTitle = newFileTitle();
}

void DocumentCommands::RefreshTitle() {
    m_counters.recomputeTotal();
    emit captionChanged(captionText(m_document.FileTitle, m_counters, m_model.outline().nodeCount()));
}

void DocumentCommands::ResetChangeCounters() {
    m_counters.clearEdits();
    RefreshTitle();
    m_counters.UnsavedMinutes = 0;
}

void DocumentCommands::countEdit(std::int32_t ChangeCounters::*kind) {
    m_counters.*kind += 1;
    RefreshTitle();
}

void DocumentCommands::ReadOutline(const QString& path) {
    MedReadResult read = readMedFile(path); // an unreadable file throws here, the outline untouched
    m_model.replaceOutline(std::move(read.outline));
    if (read.failure.isEmpty())
        return;
    // Only the part before the broken line is on screen: it is no longer the current file's
    // content, so a later Save must ask for a name instead of overwriting that file with it.
    m_document.FilePath.clear();
    m_document.FileTitle = newFileTitle();
    RefreshTitle(); // the caption must name no file and count the nodes now shown
    throw fileFailure(QStringLiteral("Cannot read file"), path,
                      read.failure +
                          QStringLiteral(" The file was left as it is; Save asks for a new name."));
}

void DocumentCommands::WriteOutline(const QString& path) const {
    writeMedFile(m_model.outline(), path);
}

QString DocumentCommands::dialogFolder() const {
    if (!m_document.FilePath.isEmpty())
        return folderOf(m_document.FilePath);
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void DocumentCommands::LoadOutlineFile(const QString& path) {
    m_lastFolder = folderOf(path);
    ReadOutline(path);
    // The path becomes current only once its content is on screen, so a failed read never
    // makes Save write the old outline over the file that failed.
    m_document.FilePath = path;
    m_document.FileTitle = FileTitleOf(path);
    ResetChangeCounters();
}

bool DocumentCommands::SaveDocument() {
    if (m_document.FilePath.isEmpty())
        return SaveDocumentAs();
    WriteOutline(m_document.FilePath);
    ResetChangeCounters();
    return true;
}

bool DocumentCommands::SaveDocumentAs() {
    const QString path = m_prompts.saveFileName(saveAsRequest(m_clock.today(), dialogFolder()));
    if (path.isEmpty())
        return false;
    m_lastFolder = folderOf(path);
    WriteOutline(path); // a failed write keeps path, title and counters: the outline stays unsaved
    m_document.FilePath = path;
    m_document.FileTitle = FileTitleOf(path);
    ResetChangeCounters();
    return true;
}

DocumentCommands::UnsavedChanges DocumentCommands::settleUnsavedChanges(const QString& title,
                                                                        const QString& question) {
    if (m_counters.Total <= 0)
        return UnsavedChanges::None;
    switch (m_prompts.question(title, question)) {
    case Prompts::Answer::Yes: {
        // A Yes never drops the user's notes: a cancelled or failed save stops the caller.
        bool saved = false;
        runGuarded(m_prompts, [&] { saved = SaveDocument(); });
        return saved ? UnsavedChanges::Saved : UnsavedChanges::Kept;
    }
    case Prompts::Answer::No:
        return UnsavedChanges::Discarded;
    default:
        return UnsavedChanges::Kept;
    }
}

void DocumentCommands::newDocument() {
    if (settleUnsavedChanges(QStringLiteral("Unsaved data can saved or lost"),
                             QStringLiteral("Save changes before starting new file?")) ==
        UnsavedChanges::Kept)
        return;
    // The counters stay as they are: the next title refresh still shows the edits not saved.
    m_document.FilePath.clear();
    m_document.FileTitle = newFileTitle();
    emit captionChanged(newFileTitle());
    m_model.clear();
}

void DocumentCommands::openDocument() {
    if (settleUnsavedChanges(QStringLiteral("Unsaved data can be saved or lost"),
                             QStringLiteral("Save changes before opening another file?")) ==
        UnsavedChanges::Kept)
        return;
    const QString path = m_prompts.openFileName(openRequest(dialogFolder()));
    if (!path.isEmpty())
        LoadOutlineFile(path);
}

void DocumentCommands::unsavedWorkTick() {
    if (m_counters.Total > 0)
        ++m_counters.UnsavedMinutes;
    // Exactly at the threshold: the count passes it at the next counted tick, so this runs once
    // per cycle, also when there is no file or the side file could not be written.
    if (m_counters.UnsavedMinutes != unsavedMinutesBeforeSideFile || m_document.FilePath.isEmpty())
        return;
    const QString sideFile = m_document.FilePath + LongDateText(m_clock.today());
    WriteOutline(sideFile);
    m_prompts.information(
        QStringLiteral("Information"),
        QStringLiteral("There are ") + QString::number(m_counters.Total) +
            QStringLiteral(
                " changes made and not saved for 60 minutes,\nIn case of unplanned AFK changes are "
                "once saved to additional file:\n") +
            sideFile);
    ++m_counters.UnsavedMinutes; // past the threshold: no second side file until the next reset
}
