#include "platform/file_registry.h"
#include "platform/platform.h"
#include "platform/qt/qt_prompts.h"
#include "platform/xdg_desktop_integration.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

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
};

class SystemKeyboard : public Keyboard {
public:
    Qt::KeyboardModifiers modifiers() const override { return QGuiApplication::queryKeyboardModifiers(); }
};

class SystemProgramFile : public ProgramFile {
public:
    QString filePath() const override { return QCoreApplication::applicationFilePath(); }
};

} // namespace

std::unique_ptr<Platform> makeSystemPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->prompts = std::make_unique<QtPrompts>();
    platform->clock = std::make_unique<SystemClock>();
    platform->screen = std::make_unique<SystemScreen>();
    platform->keyboard = std::make_unique<SystemKeyboard>();
    platform->programFile = std::make_unique<SystemProgramFile>();
    // The registry is the one service whose implementation differs by system. A Windows build
    // would choose a registry over the Win32 API here; every other system keeps it in .reg files.
    platform->registry = std::make_unique<FileRegistry>();
    // Likewise the desktop's side of an install: a Windows build would choose one that writes
    // shortcuts through the shell; freedesktop.org desktops get their files and databases.
    platform->desktop = std::make_unique<XdgDesktopIntegration>();
    return platform;
}
