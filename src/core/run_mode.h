#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// How this run keeps its settings, decided once when the main window is first shown.
enum class RunMode {
    Integrated,  // registered with the shell: settings in the registry
    PortableIni, // a settings file lies beside the program file
    Portable,    // neither: the window is placed by the screen size
};

RunMode chooseRunMode(bool integrated, bool settingsFileExists);

// The caption shown from start-up until the first title refresh.
QString runModeCaption(RunMode mode);

// The program file's path with its extension replaced by ".ini" (".ini" appended when it has none).
QString settingsFilePathFor(const QString& programFilePath);

// Portable mode's window bounds: two thirds of the screen high, a third wide, centred vertically
// and centred in the right half. Integer divisions truncate, each step using the one before.
QRect portablePlacement(QSize screen);
