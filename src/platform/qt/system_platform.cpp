#include "platform/file_registry.h"
#include "platform/platform.h"
#include "platform/qt/qt_prompts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_WIN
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
    // Windows has the registry itself and names the program file with backslashes; every other
    // system keeps the registry in .reg files.
#ifdef Q_OS_WIN
    platform->programFile = std::make_unique<WinProgramFile>();
    platform->registry = std::make_unique<WinRegistry>();
#else
    platform->programFile = std::make_unique<SystemProgramFile>();
    platform->registry = std::make_unique<FileRegistry>();
#endif
    return platform;
}
