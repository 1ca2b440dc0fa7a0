#include "app/application.h"

#include "app/app_windows.h"
#include "app/bench_hook.h"
#include "app/command_guard.h"
#include "app/main_form.h"
#include "app/outline_view.h"
#include "core/command_line.h"
#include "platform/platform.h"
#include "platform/program_arguments.h"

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
    // Qt would take arguments such as "-reverse" or "-style x" as options of its own and remove
    // them; every argument is the program's, so Qt is given the program's name alone.
    int qtArgc = 1;
    NodrixApplication app(qtArgc, argv);
    // The title of the error boxes. Set as the application name, not the display name, which
    // the platform would append to every window caption.
    QApplication::setApplicationName(QStringLiteral("Nodrix - Outlinery"));

    std::unique_ptr<Platform> platform;
    int status = 0;
    try {
        platform = makeSystemPlatform();
        app.setPrompts(platform->prompts.get());
        AppWindows windows(*platform, commandLineFile(programArguments(argc, argv)));
        installBenchHook(windows.mainForm.get(), windows.mainForm->tvMedis->viewport());
        windows.mainForm->show();
        QApplication::exec();
    } catch (...) {
        status = reportFatalException(platform ? platform->prompts.get() : nullptr);
    }
    app.setPrompts(nullptr);
    return status;
}
