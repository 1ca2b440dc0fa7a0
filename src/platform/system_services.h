#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

// Today's local date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

// The primary screen's size in pixels, and where every screen lies on the desktop.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize primarySize() const = 0;
    // Each screen's bounds in desktop pixels; the primary screen alone at the origin unless told.
    virtual QList<QRect> screenBounds() const { return {QRect(QPoint(0, 0), primarySize())}; }
};

// The live keyboard state, read at the moment it is asked for.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual Qt::KeyboardModifiers modifiers() const = 0;
};

// Facts about the running program file.
class ProgramFile {
public:
    virtual ~ProgramFile() = default;
    virtual QString filePath() const = 0; // full path of the running program file
};

// The desktop's open action for a text: a web address opens in the browser, a path like a double
// click on it. What became of it is not reported.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(const QString& text) = 0;
};
