#include "appearance/pane_colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

constexpr char TextProperty[] = "nodrixTextColour";
constexpr char BackgroundProperty[] = "nodrixBackgroundColour";

// The desktop palette's role nearest to each system colour index (0 to 30).
constexpr std::array<QPalette::ColorRole, 31> systemRoles = {
    QPalette::Button,          // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active caption
    QPalette::Mid,             // inactive caption
    QPalette::Window,          // menu
    QPalette::Base,            // window background
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // caption text
    QPalette::Window,          // active border
    QPalette::Window,          // inactive border
    QPalette::Dark,            // application workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive caption text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3D dark shadow
    QPalette::Midlight,        // 3D light
    QPalette::ToolTipText,     // tooltip text
    QPalette::ToolTipBase,     // tooltip background
    QPalette::Window,          // (unused index)
    QPalette::Link,            // hot-tracked item
    QPalette::Highlight,       // active caption gradient
    QPalette::Mid,             // inactive caption gradient
    QPalette::Highlight,       // menu highlight
    QPalette::Window,          // menu bar
};

QPalette::ColorRole systemRole(int index) {
    return index < int(systemRoles.size()) ? systemRoles[std::size_t(index)] : QPalette::Window;
}

ColourValue colourProperty(const QWidget& pane, const char* name, int designedIndex) {
    const QVariant value = pane.property(name);
    return value.isValid() ? ColourValue{value.toInt()} : ColourValue::system(designedIndex);
}

bool isDark(const QColor& color) {
    return color.lightnessF() < 0.5;
}

int luma(const QColor& color) {
    return (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

void applyPaneColours(QWidget& pane) {
    pane.setPalette(panePalette(backgroundColour(pane), textColour(pane), QApplication::palette(&pane)));
}

class WindowColourFollower : public QObject {
public:
    WindowColourFollower(QWidget& follower, QWidget& pane) : QObject(&follower), m_follower(follower) {
        pane.installEventFilter(this);
        follow(pane);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            follow(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void follow(const QWidget& pane) {
        QPalette palette; // follows the desktop unless the pane has a window colour of its own
        if (pane.palette().isBrushSet(QPalette::Active, QPalette::Window))
            palette.setColor(QPalette::Window, pane.palette().color(QPalette::Window));
        m_follower.setPalette(palette);
    }

    QWidget& m_follower;
};

} // namespace

void followPaneWindowColour(QWidget& follower, QWidget& pane) {
    new WindowColourFollower(follower, pane);
}

QColor toColor(ColourValue colour, const QPalette& desktop) {
    if (colour.isSystem())
        return desktop.color(QPalette::Active, systemRole(colour.systemIndex()));
    return QColor(colour.red(), colour.green(), colour.blue());
}

ColourValue toColourValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return ColourValue::fromRgb(rgb.red(), rgb.green(), rgb.blue());
}

ColourValue textColour(const QWidget& pane) {
    return colourProperty(pane, TextProperty, ColourValue::WindowText);
}

ColourValue backgroundColour(const QWidget& pane) {
    return colourProperty(pane, BackgroundProperty, ColourValue::WindowBackground);
}

void setTextColour(QWidget& pane, ColourValue colour) {
    pane.setProperty(TextProperty, colour.value);
    applyPaneColours(pane);
}

void setBackgroundColour(QWidget& pane, ColourValue colour) {
    pane.setProperty(BackgroundProperty, colour.value);
    applyPaneColours(pane);
}

QPalette panePalette(ColourValue background, ColourValue text, const QPalette& desktop) {
    QPalette palette; // no role set: each follows the desktop until it is set here
    const auto set = [&](QPalette::ColorRole role, ColourValue colour) {
        if (!(colour.isSystem() && systemRole(colour.systemIndex()) == role))
            palette.setColor(role, toColor(colour, desktop));
    };
    set(QPalette::Base, background);
    set(QPalette::Text, text);

    const QColor base = toColor(background, desktop);
    const QColor ink = toColor(text, desktop);
    if (isDark(base) != isDark(desktop.color(QPalette::Base))) {
        palette.setColor(QPalette::Window, mixed(base, ink, 0.10));
        palette.setColor(QPalette::Button, mixed(base, ink, 0.14));
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::ButtonText, ink);
        palette.setColor(QPalette::Light, mixed(base, ink, 0.35));
        palette.setColor(QPalette::Midlight, mixed(base, ink, 0.25));
        palette.setColor(QPalette::Mid, mixed(base, ink, 0.20));
        palette.setColor(QPalette::Dark, mixed(base, ink, 0.05));
        palette.setColor(QPalette::Shadow, mixed(base, Qt::black, 0.5));
        palette.setColor(QPalette::AlternateBase, mixed(base, ink, 0.05));
        palette.setColor(QPalette::PlaceholderText, mixed(base, ink, 0.5));
    }
    // A selection that would hardly show on the background is drawn in the text's colour instead.
    if (std::abs(luma(desktop.color(QPalette::Highlight)) - luma(base)) < 48) {
        palette.setColor(QPalette::Highlight, ink);
        palette.setColor(QPalette::HighlightedText, base);
    }
    return palette;
}
