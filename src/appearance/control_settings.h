#pragma once

#include "appearance/appearance_settings.h"

#include <QList>

class QWidget;

// The twelve values on the main window's controls: the outline's and the preview's font and
// colours, and the window's outer bounds. Stored bounds are applied as far as they can be seen on
// one of `screens`.
class ControlSettings : public AppearanceSettings {
public:
    ControlSettings(QWidget& window, QWidget& outline, QWidget& preview, QList<QRect> screens);

    QString text(Setting setting) const override;
    void setText(Setting setting, const QString& value) override;
    qint32 number(Setting setting) const override;
    void setNumber(Setting setting, qint32 value) override;
    QRect windowBounds() const override;
    void setWindowBounds(const QRect& bounds) override;

private:
    QWidget& paneOf(Setting setting) const;

    QWidget& m_window;
    QWidget& m_outline;
    QWidget& m_preview;
    QList<QRect> m_screens;
};
