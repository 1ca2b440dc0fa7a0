#pragma once

#include "core/change_counters.h"
#include "core/document_state.h"
#include "core/outline.h"

#include <QObject>

class Clock;
class OutlineModel;
class Prompts;

// The document and its file commands, without widgets: the current file, the change counters and
// the caption they make, New / Open / Save / Save As and the unsaved-work side file. The window shows the
// caption it is told and forwards its handlers here.
//
// Methods that read or write a file throw Failure (the file's full path and the reason); the
// window runs them through the command guard, which shows the failure and lets the program go on.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // How the question about unsaved changes ended.
    enum class UnsavedChanges {
        None,      // nothing was unsaved: no question
        Saved,     // Yes, and the save completed
        Discarded, // No
        Kept,      // Cancel, or a Yes whose save did not complete: the caller stops
    };

    DocumentCommands(OutlineModel& model, Prompts& prompts, const Clock& clock, QObject* parent = nullptr);

    const DocumentState& document() const { return m_document; }
    ChangeCounters& counters() { return m_counters; }
    const ChangeCounters& counters() const { return m_counters; }

    // The caption from the counters: recomputes Total first.
    void RefreshTitle();
    void ResetChangeCounters();
    // One edit of the given kind (&ChangeCounters::Renamed, ...), then the caption.
    void countEdit(std::int32_t ChangeCounters::*kind);

    // Reads the file and makes it the current document. An unreadable file leaves everything as
    // it was; a file broken half-way leaves the nodes read before the broken line, detached from
    // any file.
    void LoadOutlineFile(const QString& path);
    // Each returns true when the outline was written, false when the user cancelled the dialog;
    // a failed write keeps path, title and counters.
    bool SaveDocument();
    bool SaveDocumentAs();

    // When there are unsaved changes, asks whether to save them (Yes / No / Cancel) and saves on
    // Yes. A failed save is shown here, so the caller only has to stop on Kept.
    UnsavedChanges settleUnsavedChanges(const QString& title, const QString& question);

    // Where the open and save dialogs start: the current file's folder, else the folder of the
    // last file opened or chosen in this run, else the user's documents folder.
    QString dialogFolder() const;

    void newDocument();
    void openDocument();
    // One minute of the unsaved-work timer.
    void unsavedWorkTick();

signals:
    void captionChanged(const QString& caption);

private:
    void ReadOutline(const QString& path);
    void WriteOutline(const QString& path) const;

    OutlineModel& m_model;
    Prompts& m_prompts;
    const Clock& m_clock;
    DocumentState m_document;
    ChangeCounters m_counters;
    QString m_lastFolder; // of the last file opened or chosen in a dialog in this run
};
