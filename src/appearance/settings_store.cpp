/*
 * Moves the appearance values between AppearanceSettings and two stores, an INI file and a
 * registry key, by walking one table of section, key, kind and default per Setting. Text entries
 * go through setText and text. Window numbers are collected by WindowValues on a copy of the
 * current bounds and set once, while other numbers go straight to setNumber. Registry value names
 * join section and key with a dash. Prompts report a key that can't be opened, and the log
 * callback records whether the key existed before a save.
 */
#include "appearance/settings_store.h"

#include "appearance/appearance_settings.h"
#include "core/colour_value.h"
#include "core/ini_file.h"
#include "platform/prompts.h"
#include "platform/registry.h"

namespace {

// One row of the table: isText picks string reading and writing, and fallback is the INI default
// for a number.
struct SettingKey {
    Setting setting;
    const char* section;
    const char* key;
    bool isText;
    qint32 fallback; // for the window: none, its current value is kept
};

const QString DefaultFace = QStringLiteral("Tahoma");
constexpr qint32 Black = ColourValue::fromRgb(0, 0, 0).value;
constexpr qint32 White = ColourValue::fromRgb(255, 255, 255).value;

// The rows' order is the order of every load and save.
constexpr SettingKey settingKeys[] = {
    {Setting::OutlineFontName, "Structure", "FontName", true, 0},
    {Setting::OutlineFontSize, "Structure", "FontSize", false, 10},
    {Setting::OutlineFontColor, "Structure", "FontColor", false, Black},
    {Setting::OutlineColor, "Structure", "Color", false, White},
    {Setting::PreviewFontName, "Preview", "FontName", true, 0},
    {Setting::PreviewFontSize, "Preview", "FontSize", false, 14},
    {Setting::PreviewFontColor, "Preview", "FontColor", false, Black},
    {Setting::PreviewColor, "Preview", "Color", false, White},
    {Setting::WindowTop, "Window", "Top", false, 0},
    {Setting::WindowLeft, "Window", "Left", false, 0},
    {Setting::WindowHeight, "Window", "Height", false, 0},
    {Setting::WindowWidth, "Window", "Width", false, 0},
};

const QString KeyPath = QStringLiteral("Software\\Nodrix\\");
// The existence test before a save spells the path its own way; key names ignore case.
const QString KeyPathAsTested = QStringLiteral("SOFTWARE\\Nodrix\\");

// For example, section "Preview" and key "FontSize" give "Preview-FontSize".
QString registryName(const SettingKey& entry) {
    return QLatin1String(entry.section) + u'-' + QLatin1String(entry.key);
}

// Relies on the window Settings coming last in the enum's order, from WindowTop on.
bool isWindowValue(Setting setting) {
    return setting >= Setting::WindowTop;
}

qint32 boundsValue(const QRect& bounds, Setting setting) {
    switch (setting) {
    case Setting::WindowTop:
        return bounds.top();
    case Setting::WindowLeft:
        return bounds.left();
    case Setting::WindowHeight:
        return bounds.height();
    default:
        // Any other Setting is read as the width; the callers here pass only window Settings.
        return bounds.width();
    }
}

// The window's four values are gathered and set together: each starts from the window's current
// bounds, and only the ones read change.
class WindowValues {
public:
    explicit WindowValues(AppearanceSettings& settings)
        : m_settings(settings), m_bounds(settings.windowBounds()) {}

    qint32 value(Setting setting) const { return boundsValue(m_bounds, setting); }
    // Top and Left move the rectangle without changing its size, while Height and Width keep its
    // top-left corner, so the four values can arrive in any order.
    void set(Setting setting, qint32 value) {
        m_read = true;
        switch (setting) {
        case Setting::WindowTop:
            m_bounds.moveTop(value);
            break;
        case Setting::WindowLeft:
            m_bounds.moveLeft(value);
            break;
        case Setting::WindowHeight:
            m_bounds.setHeight(value);
            break;
        default:
            m_bounds.setWidth(value);
            break;
        }
    }
    // Sets the values read so far on the window.
    void apply() {
        if (m_read)
            m_settings.setWindowBounds(m_bounds);
        // Cleared so that a second apply without new reads sets nothing.
        m_read = false;
    }

private:
    AppearanceSettings& m_settings;
    QRect m_bounds;
    bool m_read = false;
};

void setNumber(AppearanceSettings& settings, WindowValues& window, Setting setting, qint32 value) {
    if (isWindowValue(setting))
        window.set(setting, value);
    else
        settings.setNumber(setting, value);
}

qint32 numberOf(const AppearanceSettings& settings, Setting setting) {
    return isWindowValue(setting) ? boundsValue(settings.windowBounds(), setting) : settings.number(setting);
}

} // namespace

SettingsStore::SettingsStore(AppearanceSettings& settings, Prompts& prompts, Registry& registry,
                             std::function<void(const QString&)> logLine)
    : m_settings(settings), m_prompts(prompts), m_registry(registry), m_logLine(std::move(logLine)) {}

void SettingsStore::LoadSettingsFromIni(const QString& path) {
    const IniFile ini = IniFile::readFile(path);
    WindowValues window(m_settings);
    for (const SettingKey& entry : settingKeys) {
        const QString section = QLatin1String(entry.section);
        const QString key = QLatin1String(entry.key);
        if (entry.isText) {
            // Text keys fall back to the default face name, not to the table's fallback of 0.
            m_settings.setText(entry.setting, ini.readString(section, key, DefaultFace));
            continue;
        }
        // For the window the fallback is its current value, so a missing key leaves that side of
        // the bounds as it is.
        const qint32 fallback = isWindowValue(entry.setting) ? window.value(entry.setting) : entry.fallback;
        setNumber(m_settings, window, entry.setting, ini.readInteger(section, key, fallback));
    }
    window.apply();
}

void SettingsStore::SaveSettingsToIni(const QString& path) {
    // The existing file is read first, so sections and keys outside the table survive the write.
    IniFile ini = IniFile::readFile(path);
    for (const SettingKey& entry : settingKeys) {
        const QString section = QLatin1String(entry.section);
        const QString key = QLatin1String(entry.key);
        if (entry.isText)
            ini.writeString(section, key, m_settings.text(entry.setting));
        else
            ini.writeInteger(section, key, numberOf(m_settings, entry.setting));
    }
    ini.writeFile(path);
}

void SettingsStore::LoadSettingsFromRegistry() {
    const std::unique_ptr<RegistryKey> key =
        m_registry.openKey(RegistryRoot::CurrentUser, KeyPath, RegistryAccess::Read, false);
    if (!key) {
        m_prompts.error(QStringLiteral(
            "Unable to load main windows settings! Application havent been closed normaly yet."));
        return;
    }
    WindowValues window(m_settings);
    try {
        for (const SettingKey& entry : settingKeys) {
            const QString name = registryName(entry);
            if (entry.isText)
                m_settings.setText(entry.setting, key->hasValue(name) ? key->readString(name) : QString());
            else
                setNumber(m_settings, window, entry.setting, qint32(key->readDword(name)));
        }
    } catch (...) {
        window.apply(); // the values read before the failing one stay applied
        throw;
    }
    window.apply();
}

void SettingsStore::SaveSettingsToRegistry() {
    // The test runs before openKey may create the key, so "+" means the key was already there and
    // "-" that it was not.
    m_logLine(m_registry.keyExists(RegistryRoot::CurrentUser, KeyPathAsTested)
                  ? QStringLiteral("SOF-Nodrix +")
                  : QStringLiteral("SOF-Nodrix -"));
    const std::unique_ptr<RegistryKey> key =
        m_registry.openKey(RegistryRoot::CurrentUser, KeyPath, RegistryAccess::AllAccess, true);
    if (!key) {
        m_prompts.error(QStringLiteral("Unable to create registry key! Exiting."));
        return;
    }
    for (const SettingKey& entry : settingKeys) {
        const QString name = registryName(entry);
        if (entry.isText)
            key->writeString(name, m_settings.text(entry.setting));
        else
            key->writeDword(name, std::uint32_t(numberOf(m_settings, entry.setting)));
    }
    // The written values are flushed before the unique_ptr releases the key.
    key->flush();
}
