#pragma once

#include <QString>
#include <functional>

class AppearanceSettings;
class Prompts;
class Registry;

// The two stores of the twelve appearance values: the settings file beside the program and the
// registry key "Software\Nodrix\" of the current user. Each operation reads or writes them in one
// fixed order: the outline's font face, size, text colour and background, the same four of the
// preview, then the window's top, left, height and width.
class SettingsStore {
public:
    SettingsStore(AppearanceSettings& settings, Prompts& prompts, Registry& registry,
                  std::function<void(const QString&)> logLine);

    // Applies each value of the file as it is read; a missing key or a value that is not an
    // integer gives the default (for the window, its current value). Throws Failure naming the file
    // when it exists but can't be read.
    void LoadSettingsFromIni(const QString& path);
    // Writes the twelve values into the file, keeping its other sections and keys. Throws Failure
    // naming the file and the reason when it can't be written; the old file is then intact.
    void SaveSettingsToIni(const QString& path);
    // Without the key: an error message, and nothing is applied. A value that is missing or of
    // another type throws Failure naming it; the values read before it stay applied.
    void LoadSettingsFromRegistry();
    // Logs whether the key existed; a key that can't be created gives an error message.
    void SaveSettingsToRegistry();

private:
    AppearanceSettings& m_settings;
    Prompts& m_prompts;
    Registry& m_registry;
    std::function<void(const QString&)> m_logLine;
};
