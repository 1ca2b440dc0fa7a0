#include "app/application.h"

#include "app/app_windows.h"
#include "app/bench_hook.h"
#include "app/command_guard.h"
#include "app/main_form.h"
#include "app/outline_view.h"
#include "platform/platform.h"

#include <QApplication>

namespace {

// Shows a failure that escapes an event handler in the failure box; the loop goes on.
class NodrixApplication : public QApplication {
public:
    using QApplication::QApplication;

    void setPrompts(Prompts* prompts) { m_prompts = prompts; }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!m_prompts)
                throw;
            reportCurrentException(*m_prompts);
            return false;
        }
    }

private:
    Prompts* m_prompts = nullptr;
};

} // namespace

int runNodrix(int argc, char* argv[]) {
    NodrixApplication app(argc, argv);
    // The title of the error boxes. Set as the application name, not the display name, which
    // the platform would append to every window caption.
    QApplication::setApplicationName(QStringLiteral("Nodrix - Outlinery"));

    std::unique_ptr<Platform> platform;
    try {
        platform = makeSystemPlatform();
        app.setPrompts(platform->prompts.get());
        const QStringList arguments = QApplication::arguments();
        AppWindows windows(*platform, arguments.size() > 1 ? arguments.at(1) : QString());
        installBenchHook(windows.mainForm.get(), windows.mainForm->tvMedis->viewport());
        windows.mainForm->show();
        QApplication::exec();
    } catch (...) {
        if (platform)
            reportCurrentException(*platform->prompts);
        else
            qCritical("Nodrix could not start: the system services are not available.");
    }
    app.setPrompts(nullptr);
    return 0;
}
