/*
 * Creates the main window from the platform and the command-line file, then the five other
 * windows, and hands those to the main window as plain pointers while the unique_ptr members keep
 * ownership.
 */
#include "app/app_windows.h"

#include "app/debug_window.h"
#include "app/main_form.h"
#include "appearance/about_window.h"
#include "appearance/design_form.h"
#include "editing/value_dialog.h"
#include "integration/install_dialog.h"

AppWindows::AppWindows(Platform& platform, const QString& commandLineFile)
    : mainForm(std::make_unique<TMainForm>(platform, commandLineFile)), debug(std::make_unique<TDebug>()),
      about(std::make_unique<TAboutForm>()), edit(std::make_unique<TEditForm>()),
      integrate(std::make_unique<TIntegrate>(platform)), design(std::make_unique<TDesignForm>()) {
    mainForm->setSecondaryWindows({debug.get(), about.get(), edit.get(), integrate.get(), design.get()});
}

// Defined here, where the windows' types are complete, as unique_ptr's destructor needs.
AppWindows::~AppWindows() = default;
