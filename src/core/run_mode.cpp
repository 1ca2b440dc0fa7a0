/*
 * Works out the settings mode from two start-up facts, names each mode for the window caption,
 * derives the settings file path from the program path, and computes the portable window's bounds.
 * Integrated wins whenever it is set, whatever the file check found.
 */
#include "core/run_mode.h"

#include "core/document_state.h"

RunMode chooseRunMode(bool integrated, bool settingsFileExists) {
    if (integrated)
        return RunMode::Integrated;
    return settingsFileExists ? RunMode::PortableIni : RunMode::Portable;
}

QString runModeCaption(RunMode mode) {
    switch (mode) {
    case RunMode::Integrated:
        return QStringLiteral("Nodrix - integrated mode");
    case RunMode::PortableIni:
        return QStringLiteral("Nodrix - portable mode +ini");
    case RunMode::Portable:
        break;
    }
    return QStringLiteral("Nodrix - portable mode");
}

QString settingsFilePathFor(const QString& programFilePath) {
    // Only a dot in the file name starts the extension: a dot in a folder name does not.
    const qsizetype dot = programFilePath.lastIndexOf(QLatin1Char('.'));
    // A last dot that lies before the index fileNameStart gives is not taken as an extension, and
    // the whole path is kept before ".ini" is appended.
    const qsizetype keep = dot >= fileNameStart(programFilePath) ? dot : programFilePath.size();
    return programFilePath.left(keep) + QLatin1String(".ini");
}

QRect portablePlacement(QSize screen) {
    const int sw = screen.width();
    const int sh = screen.height();
    // Worked for 1920x1080: height 1080-360=720, width 640, top (1080-720)/2=180, left
    // (960-640)/2+960=1120.
    const int height = sh - sh / 3;
    const int width = sw / 3;
    const int top = (sh - height) / 2;
    const int left = (sw / 2 - width) / 2 + sw / 2;
    return QRect(left, top, width, height);
}
