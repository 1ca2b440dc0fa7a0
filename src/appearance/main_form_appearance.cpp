// The main window's appearance: its designed fonts, the settings store's load and save, the colour
// schemes, the view commands, and the fonts and colours dialog and about window it opens.
#include "app/main_form.h"

#include "app/main_menu.h"
#include "app/outline_view.h"
#include "appearance/about_window.h"
#include "appearance/colour_schemes.h"
#include "appearance/control_settings.h"
#include "appearance/design_form.h"
#include "appearance/pane_colours.h"
#include "appearance/pane_fonts.h"
#include "appearance/settings_store.h"
#include "appearance/view_commands.h"
#include "core/run_mode.h"
#include "platform/platform.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSplitter>

// The fallback face is installed before any font is built, so the designed fonts below can use it.
void TMainForm::applyDesignedLook() {
    installDesignedFaceFallback();
    setFont(designedFont(8));
    tvMedis->setFont(designedFont(12));
    mPreview->setFont(designedFont(14));
    Splitter1->setAutoFillBackground(true); // the bar between the panes in their window colour
    // The splitter bar takes the outline's window colour and keeps following it when the outline's
    // palette changes.
    followPaneWindowColour(*Splitter1, *tvMedis);
}

void TMainForm::connectAppearanceMenu() {
    // Each menu command is looked up by its action name and tied to its handler here.
    connectCommand(QStringLiteral("White1"), &TMainForm::White1Click);
    connectCommand(QStringLiteral("Fruit1"), &TMainForm::Fruit1Click);
    connectCommand(QStringLiteral("Black1"), &TMainForm::Black1Click);
    connectCommand(QStringLiteral("BlueXP1"), &TMainForm::BlueXP1Click);
    connectCommand(QStringLiteral("Unix1"), &TMainForm::Unix1Click);
    connectCommand(QStringLiteral("IncreaseIndent1"), &TMainForm::IncreaseIndent1Click);
    connectCommand(QStringLiteral("DecreaseIndent1"), &TMainForm::DecreaseIndent1Click);
    connectCommand(QStringLiteral("extsize1"), &TMainForm::extsize1Click);
    connectCommand(QStringLiteral("extsize2"), &TMainForm::extsize2Click);
    connectCommand(QStringLiteral("OnTop1"), &TMainForm::OnTop1Click);
    connectCommand(QStringLiteral("FullScreen1"), &TMainForm::FullScreen1Click);
    connectCommand(QStringLiteral("FontsColors1"), &TMainForm::FontsColors1Click);
    connectCommand(QStringLiteral("AboutNodrix1"), &TMainForm::AboutNodrix1Click);
}

// The controls view and the store exist only for this call, so each load or save reads the screens
// afresh.
void TMainForm::withSettingsStore(const std::function<void(SettingsStore&)>& use) {
    ControlSettings controls(*this, *tvMedis, *mPreview, m_platform.screen->screenBounds());
    SettingsStore store(controls, *m_platform.prompts, *m_platform.registry,
                        [this](const QString& line) { LogLine(line); });
    use(store);
}

void TMainForm::LoadSettings(RunMode mode) {
    // The ini path is derived from the program file's path, for loads and saves alike.
    const QString path = settingsFilePathFor(m_platform.programFile->filePath());
    withSettingsStore([&](SettingsStore& store) {
        // Load picks its source from the mode it is given, save picks its target from
        // m_integrated.
        if (mode == RunMode::Integrated)
            store.LoadSettingsFromRegistry();
        else
            store.LoadSettingsFromIni(path);
    });
}

void TMainForm::SaveSettings() {
    const QString path = settingsFilePathFor(m_platform.programFile->filePath());
    withSettingsStore([&](SettingsStore& store) {
        if (m_integrated)
            store.SaveSettingsToRegistry();
        else
            store.SaveSettingsToIni(path);
    });
}

void TMainForm::White1Click() {
    // Each scheme handler recolours both panes in one step; fonts stay as they are.
    applyScheme(Schemes::White, *tvMedis, *mPreview);
}

void TMainForm::Fruit1Click() {
    applyScheme(Schemes::Fruit, *tvMedis, *mPreview);
}

void TMainForm::Black1Click() {
    applyScheme(Schemes::Black, *tvMedis, *mPreview);
}

void TMainForm::BlueXP1Click() {
    applyScheme(Schemes::BlueXP, *tvMedis, *mPreview);
}

void TMainForm::Unix1Click() {
    applyScheme(Schemes::Unix, *tvMedis, *mPreview);
}

void TMainForm::IncreaseIndent1Click() {
    // Indent and text size change by one step, on the outline pane only.
    changeIndent(*tvMedis, +1);
}

void TMainForm::DecreaseIndent1Click() {
    changeIndent(*tvMedis, -1);
}

void TMainForm::extsize1Click() {
    changeTextSize(*tvMedis, +1);
}

void TMainForm::extsize2Click() {
    changeTextSize(*tvMedis, -1);
}

void TMainForm::OnTop1Click() {
    // The item has toggled its own check mark before this runs.
    setStayOnTop(*this, pmMeniu->item(QStringLiteral("OnTop1"))->isChecked());
}

void TMainForm::FullScreen1Click() {
    // Toggles between maximized and normal.
    toggleMaximized(*this);
}

void TMainForm::FontsColors1Click() {
    // Does nothing until the dialog has been created; the dialog itself decides whether to show or
    // only raise.
    if (m_windows.design)
        m_windows.design->showOrRaise();
}

void TMainForm::AboutNodrix1Click() {
    // Centres the about window over the main window, or only raises it when it is already shown.
    if (m_windows.about)
        m_windows.about->showCentredOver(*this);
}
