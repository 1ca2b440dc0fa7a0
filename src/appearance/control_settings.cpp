/*
 * Maps the twelve kept values onto the main window's controls. Font faces and sizes are read from
 * and set on a pane's font, colours go through the pane colour properties, and the four window
 * values through the window's outer bounds. The enum's order decides which pane a value belongs
 * to. The screen list is taken when the object is built, so a store made for one load or save
 * checks bounds against the screens of that moment.
 */
#include "appearance/control_settings.h"

#include "appearance/pane_colours.h"
#include "appearance/pane_fonts.h"
#include "appearance/window_bounds.h"

#include <QWidget>

ControlSettings::ControlSettings(QWidget& window, QWidget& outline, QWidget& preview, QList<QRect> screens)
    : m_window(window), m_outline(outline), m_preview(preview), m_screens(std::move(screens)) {}

QWidget& ControlSettings::paneOf(Setting setting) const {
    // Relies on the enum order: the four outline values come before PreviewFontName, so
    // OutlineColor picks the outline and PreviewFontSize the preview.
    return setting < Setting::PreviewFontName ? m_outline : m_preview;
}

QString ControlSettings::text(Setting setting) const {
    return paneOf(setting).font().family();
}

void ControlSettings::setText(Setting setting, const QString& value) {
    setFontFace(paneOf(setting), value);
}

qint32 ControlSettings::number(Setting setting) const {
    QWidget& pane = paneOf(setting);
    switch (setting) {
    case Setting::OutlineFontColor:
    case Setting::PreviewFontColor:
        return textColour(pane).value;
    case Setting::OutlineColor:
    case Setting::PreviewColor:
        return backgroundColour(pane).value;
    default:
        // Only the two font sizes reach this branch among the pane values, read in points.
        return pane.font().pointSize();
    }
}

void ControlSettings::setNumber(Setting setting, qint32 value) {
    QWidget& pane = paneOf(setting);
    switch (setting) {
    case Setting::OutlineFontColor:
    case Setting::PreviewFontColor:
        setTextColour(pane, {value});
        break;
    case Setting::OutlineColor:
    case Setting::PreviewColor:
        setBackgroundColour(pane, {value});
        break;
    default:
        setFontPointSize(pane, value);
        break;
    }
}

QRect ControlSettings::windowBounds() const {
    return outerBounds(m_window);
}

void ControlSettings::setWindowBounds(const QRect& bounds) {
    // The stored bounds are not applied as given: acceptedBounds weighs them against the current
    // outer bounds and the screens taken at construction.
    setOuterBounds(m_window, acceptedBounds(outerBounds(m_window), bounds, m_screens));
}
