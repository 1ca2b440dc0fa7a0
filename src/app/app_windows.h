#pragma once

#include <QString>
#include <memory>

class TAboutForm;
class TDebug;
class TDesignForm;
class TEditForm;
class TIntegrate;
class TMainForm;
struct Platform;

// The program's six windows, created in this order and kept for the whole run; all but the main
// window start hidden.
struct AppWindows {
    AppWindows(Platform& platform, const QString& commandLineFile);
    ~AppWindows();

    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TDebug> debug;
    std::unique_ptr<TAboutForm> about;
    std::unique_ptr<TEditForm> edit;
    std::unique_ptr<TIntegrate> integrate;
    std::unique_ptr<TDesignForm> design;
};
