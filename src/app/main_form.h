#pragma once

#include "core/change_counters.h"
#include "core/document_state.h"

#include <QWidget>
#include <functional>

class MainMenu;
class OutlineModel;
class OutlineView;
class QPlainTextEdit;
class QSplitter;
class QTimer;
class TAboutForm;
class TDebug;
class TDesignForm;
class TEditForm;
class TIntegrate;
struct Platform;
enum class RunMode;

// The windows the main window works with; they are created after it.
struct SecondaryWindows {
    TDebug* debug = nullptr;
    TAboutForm* about = nullptr;
    TEditForm* edit = nullptr;
    TIntegrate* integrate = nullptr;
    TDesignForm* design = nullptr;
};

// The main window: the outline (tvMedis), the preview (mPreview) and the context menu (pmMeniu).
// It owns the outline, the document state and the change counters for the whole run.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // `commandLineFile`: the outline file named on the command line, opened on first show.
    explicit TMainForm(Platform& platform, QString commandLineFile = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    void setSecondaryWindows(const SecondaryWindows& windows);

    // Appends a line to the diagnostic log.
    void LogLine(const QString& text);

    // The caption from the counters: recomputes Total first.
    void RefreshTitle();
    void ResetChangeCounters();

    // Replaces the outline with the file's; throws Failure. An unreadable file leaves the outline
    // as it was; a file broken half-way leaves the nodes read before the broken line.
    void ReadOutline(const QString& path);
    void WriteOutline(const QString& path) const; // throws Failure; the old file stays on failure
    // Reads the file and makes it the current document; throws Failure.
    void LoadOutlineFile(const QString& path);
    // Each returns true when the outline was written, false when the user cancelled the dialog;
    // throws Failure when the file can't be written (path, title and counters are then unchanged).
    bool SaveDocument();
    bool SaveDocumentAs();

    // Menu handlers. Run from the menu through the command guard, so a failure is shown and the
    // program goes on; called directly they throw Failure.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();

    // Once a minute: after an hour of unsaved changes, one copy goes to a side file beside the
    // current file ("b.med" + "2013-05-21") and the user is told where.
    void Timer1Timer();

    ChangeCounters& counters() { return m_counters; }
    const DocumentState& document() const { return m_document; }
    OutlineModel& model() const { return *m_model; }
    bool isIntegrated() const { return m_integrated; }

    OutlineView* tvMedis;
    QSplitter* Splitter1;
    QPlainTextEdit* mPreview;
    MainMenu* pmMeniu;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    // Runs the closing steps; clears `canClose` to keep the window open.
    void FormClose(bool& canClose);
    void LoadSettings(RunMode mode);
    void SaveSettings();
    void placeWindow(const QRect& outerBounds);
    void connectMenu();
    void connectCommand(const QString& itemName, void (TMainForm::*handler)());
    // The handler run through the command guard: a failure is shown and the program goes on.
    std::function<void()> guarded(void (TMainForm::*handler)());

    Platform& m_platform;
    const QString m_commandLineFile;
    OutlineModel* m_model;
    DocumentState m_document;
    ChangeCounters m_counters;
    SecondaryWindows m_windows;
    bool m_integrated = false;
    bool m_shown = false;
};
