#pragma once

#include "core/change_counters.h"
#include "core/document_state.h"
#include "core/outline.h"
#include "editing/value_kind.h"

#include <QWidget>
#include <functional>
#include <memory>

class DocumentCommands;
class EditCommands;
class MainMenu;
class OutlineModel;
class OutlineView;
class QPlainTextEdit;
class QSplitter;
class QTimer;
class SettingsStore;
class TAboutForm;
class TDebug;
class TDesignForm;
class TEditForm;
class TIntegrate;
class ViewDisplay;
struct OutlineHit;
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
// It owns the outline and, through DocumentCommands, the document state and the change counters.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // `commandLineFile`: the outline file named on the command line, opened on first show.
    explicit TMainForm(Platform& platform, QString commandLineFile = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    void setSecondaryWindows(const SecondaryWindows& windows);

    // Appends a line to the diagnostic log.
    void LogLine(const QString& text);

    // The document's operations, kept here under their own names; the logic lives in
    // DocumentCommands. Those that read or write a file throw Failure when called directly.
    void RefreshTitle();
    void ResetChangeCounters();
    void LoadOutlineFile(const QString& path);
    // True when the outline was written, false when the user cancelled the dialog.
    bool SaveDocument();
    bool SaveDocumentAs();

    // Menu handlers. Run from the menu through the command guard, so a failure is shown and the
    // program goes on; called directly they throw Failure. New and Open first offer to save
    // unsaved changes; a save there that fails is shown at once and stops the command.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();

    // The editing commands (defined in main_form_editing.cpp). Each acts on the node selected when
    // it runs; those that need one do nothing without it. The changes go through EditCommands.
    void InsertAbove1Click();
    void InsertInside1Click();
    void InsertBelow1Click();
    void Rename1Click();
    void Delete1Click();
    // The value dialog's OK: an insert or rename at the node selected now.
    void ApplyValue(ValueKind kind, const QString& text);
    void MoveUp1Click();
    void MoveDown1Click();
    void MakeParentCtrlLeft1Click();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void MoveSelectedToParent();
    void ExpandNodes1Click();
    void CollapseNodes1Click();
    void SearchOnline1Click();
    void OpenURL1Click();
    void MakeDateStamp1Click();
    void RemoveDateStamp1Click();
    // The outline's events: selection change, double click, Ctrl+Up/Down/Left, and a drag over
    // the outline, its drop and its end.
    void tvMedisChange();
    void tvMedisDblClick();
    void tvMedisKeyDown(int key);
    void tvMedisDragOver(const OutlineHit& hit);
    void tvMedisDragDrop(const OutlineHit& hit);
    void tvMedisEndDrag();

    // The host Search Online asks ("http://" + host + "/search?q=" + text).
    void setSearchHost(const QString& host) { m_searchHost = host; }
    const QString& searchHost() const { return m_searchHost; }

    // Colour schemes: the outline's and the preview's background and text colours.
    void White1Click();
    void Fruit1Click();
    void Black1Click();
    void BlueXP1Click();
    void Unix1Click();
    // View commands: the outline's indent (8 to 64 pixels) and text size, stay on top, maximized.
    void IncreaseIndent1Click();
    void DecreaseIndent1Click();
    void extsize1Click();
    void extsize2Click();
    void OnTop1Click();
    void FullScreen1Click();
    // The fonts and colours dialog and the about window, shown beside the main window.
    void FontsColors1Click();
    void AboutNodrix1Click();
    // Shows the install dialog without blocking this window.
    void InstallNodrix1Click();

    // Once a minute: after an hour of unsaved changes, one copy goes to a side file beside the
    // current file ("b.med" + "2013-05-21") and the user is told where.
    void Timer1Timer();

    DocumentCommands& documents() { return *m_documents; }
    EditCommands& edits() { return *m_edits; }
    ChangeCounters& counters();
    const DocumentState& document() const;
    OutlineModel& model() const { return *m_model; }
    bool isIntegrated() const { return m_integrated; }
    // Set when an install in this run got past the program copy. The run mode stays as start-up
    // chose it; the next start finds the registration and runs integrated.
    bool installedThisRun() const { return m_installedThisRun; }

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
    // The fonts the windows are designed with; the colours start as the desktop's.
    void applyDesignedLook();
    void connectAppearanceMenu();
    // LoadSettingsFromRegistry in integrated mode, else LoadSettingsFromIni.
    void LoadSettings(RunMode mode);
    // SaveSettingsToRegistry in integrated mode, else SaveSettingsToIni.
    void SaveSettings();
    void withSettingsStore(const std::function<void(SettingsStore&)>& use);
    void placeWindow(const QRect& outerBounds);
    void connectMenu();
    void setUpEditing();
    void connectValueDialog();
    void connectCommand(const QString& itemName, void (TMainForm::*handler)());
    // The handler run through the command guard: a failure is shown and the program goes on.
    std::function<void()> guarded(void (TMainForm::*handler)());
    NodeId selectedNode() const;

    Platform& m_platform;
    const QString m_commandLineFile;
    OutlineModel* m_model;
    DocumentCommands* m_documents;
    std::unique_ptr<ViewDisplay> m_display;
    EditCommands* m_edits = nullptr;
    QString m_searchHost;
    SecondaryWindows m_windows;
    bool m_integrated = false;
    bool m_installedThisRun = false;
    bool m_shown = false;
};
