#include "platform/file_registry.h"
#include "platform/platform.h"
#include "platform/qt/qt_prompts.h"
#include "platform/shell_target.h"
#include "platform/xdg_desktop_integration.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#ifdef Q_OS_WIN
#include "platform/win/win_desktop_integration.h"
#include "platform/win/win_program_file.h"
#include "platform/win/win_registry.h"
#endif

namespace {

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

class SystemScreen : public Screen {
public:
    // In Qt's pixels, the unit window geometry is set in, so sizes derived from it fit the screen.
    QSize primarySize() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    }
    QList<QRect> screenBounds() const override {
        QList<QRect> bounds;
        for (const QScreen* screen : QGuiApplication::screens())
            bounds.append(screen->geometry());
        return bounds;
    }
};

class SystemKeyboard : public Keyboard {
public:
    Qt::KeyboardModifiers modifiers() const override { return QGuiApplication::queryKeyboardModifiers(); }
};

class SystemProgramFile : public ProgramFile {
public:
    QString filePath() const override { return QCoreApplication::applicationFilePath(); }
};

class SystemShellOpener : public ShellOpener {
public:
    // Handed over as an address, never through a shell command line.
    void open(const QString& text) override {
        const QUrl url = shellTarget(text);
        if (url.isValid())
            QDesktopServices::openUrl(url);
    }
};

} // namespace

std::unique_ptr<Platform> makeSystemPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->prompts = std::make_unique<QtPrompts>();
    platform->clock = std::make_unique<SystemClock>();
    platform->screen = std::make_unique<SystemScreen>();
    platform->keyboard = std::make_unique<SystemKeyboard>();
    // Windows has the registry itself, names the program file with backslashes and makes shortcuts
    // as shell links. Every other system keeps the registry in .reg files, and freedesktop.org
    // desktops get the file type's files and databases.
#ifdef Q_OS_WIN
    platform->programFile = std::make_unique<WinProgramFile>();
    platform->registry = std::make_unique<WinRegistry>();
    platform->desktop = std::make_unique<WinDesktopIntegration>();
#else
    platform->programFile = std::make_unique<SystemProgramFile>();
    platform->registry = std::make_unique<FileRegistry>();
    platform->desktop = std::make_unique<XdgDesktopIntegration>();
#endif
    platform->shell = std::make_unique<SystemShellOpener>();
    return platform;
}
