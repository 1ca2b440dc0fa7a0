#pragma once

#include "platform/system_services.h"

#include <QStringList>

// Fixed stand-ins for the system services; tests set the public members.
class FakeClock : public Clock {
public:
    QDate date{2024, 3, 15};
    QDate today() const override { return date; }
};

class FakeScreen : public Screen {
public:
    QSize size{1920, 1080};
    QSize primarySize() const override { return size; }
};

class FakeKeyboard : public Keyboard {
public:
    Qt::KeyboardModifiers pressed = Qt::NoModifier;
    Qt::KeyboardModifiers modifiers() const override { return pressed; }
};

class FakeProgramFile : public ProgramFile {
public:
    QString path;
    QString filePath() const override { return path; }
};

// Records every text handed to the desktop's open action.
class FakeShellOpener : public ShellOpener {
public:
    QStringList opened;
    void open(const QString& text) override { opened.append(text); }
};
