#pragma once

#include <QRect>
#include <QString>

// The twelve values kept between runs, in the order the settings stores read and write them.
enum class Setting {
    OutlineFontName,
    OutlineFontSize,
    OutlineFontColor,
    OutlineColor,
    PreviewFontName,
    PreviewFontSize,
    PreviewFontColor,
    PreviewColor,
    WindowTop,
    WindowLeft,
    WindowHeight,
    WindowWidth,
};

// Where the twelve values live: the controls themselves. The settings stores read them from here
// when saving and set them here when loading.
class AppearanceSettings {
public:
    virtual ~AppearanceSettings() = default;

    // The two font faces. Setting an empty face leaves the font's face as it is.
    virtual QString text(Setting setting) const = 0;
    virtual void setText(Setting setting, const QString& value) = 0;
    // Font sizes in points and colours as ColourValue numbers.
    virtual qint32 number(Setting setting) const = 0;
    virtual void setNumber(Setting setting, qint32 value) = 0;
    // The main window's outer bounds, frame included. The four window values are set together, so
    // they can be checked together.
    virtual QRect windowBounds() const = 0;
    virtual void setWindowBounds(const QRect& bounds) = 0;
};
