/*
 * Tests the conversion between stored colour numbers and QColor, and the palettes that panes get.
 * Everything resolves against a fixed light desktop palette rather than the running desktop's. A
 * number with FF in its top byte names a system colour, resolved from the given palette; any other
 * number holds red in its lowest byte. panePalette sets only the roles the chosen colours need, so
 * the other roles resolve against the desktop.
 */
#include "appearance/colour_schemes.h"
#include "appearance/pane_colours.h"

#include <QApplication>
#include <QTest>

namespace {

// The desktop palette that every row resolves against, so results don't depend on the machine's
// theme.
QPalette lightDesktop() {
    QPalette palette(QColor(0xef, 0xef, 0xef)); // button and window
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

class TestPaneColours : public QObject {
    Q_OBJECT
private slots:
    void colours_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("color");
        const QPalette desktop = lightDesktop();
        QTest::newRow("red is the lowest byte") << 0x0000FF << QColor(255, 0, 0);
        // 0x4080FF reads from the lowest byte up as red FF, green 80, blue 40.
        QTest::newRow("orange") << 0x4080FF << QColor(0xff, 0x80, 0x40);
        QTest::newRow("window background") << int(0xFF000005) << desktop.color(QPalette::Base);
        QTest::newRow("window text") << int(0xFF000008) << desktop.color(QPalette::Text);
        QTest::newRow("button face") << int(0xFF00000F) << desktop.color(QPalette::Button);
        QTest::newRow("highlight") << int(0xFF00000D) << desktop.color(QPalette::Highlight);
        // A system index that has no mapping falls back to the palette's Window colour.
        QTest::newRow("unknown index") << int(0xFF0000FE) << desktop.color(QPalette::Window);
    }
    void colours() {
        QFETCH(int, value);
        QFETCH(QColor, color);
        QCOMPARE(toColor({value}, lightDesktop()), color);
        // Only non-negative values round-trip: system values are negative as an int, and
        // toColourValue always turns a colour back into an explicit value.
        if (value >= 0)
            QCOMPARE(toColourValue(color).value, value);
    }

    // The designed system colours leave the pane to the desktop; explicit colours are set, and a
    // dark pane on a light desktop gets dark scroll bars and frames.
    void palettes_data() {
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        QTest::addColumn<bool>("baseSet");
        QTest::addColumn<bool>("darkChrome");
        QTest::addColumn<QColor>("highlight");
        const QColor blue(0x30, 0x8c, 0xc6);
        // The designed pair is the system background 0xFF000005 and the system text 0xFF000008,
        // and the pane palette leaves both unset.
        QTest::newRow("designed") << int(0xFF000005) << int(0xFF000008) << false << false << blue;
        QTest::newRow("White") << Schemes::White.outlineBackground.value << Schemes::White.outlineText.value
                               << true << false << blue;
        QTest::newRow("Black") << Schemes::Black.outlineBackground.value << Schemes::Black.outlineText.value
                               << true << true << blue;
        // BlueXP's outline text is white, and this row expects white as the selection colour;
        // Black keeps the desktop's blue highlight.
        QTest::newRow("BlueXP: the selection takes the text colour")
            << Schemes::BlueXP.outlineBackground.value << Schemes::BlueXP.outlineText.value << true << true
            << QColor(Qt::white);
    }
    void palettes() {
        QFETCH(int, background);
        QFETCH(int, text);
        QFETCH(bool, darkChrome);
        const QPalette palette = panePalette({background}, {text}, lightDesktop());
        QTEST(palette.isBrushSet(QPalette::Active, QPalette::Base), "baseSet");
        // The Window brush is set only for the dark chrome rows, whose Button colour must also be
        // darker than the desktop's.
        QCOMPARE(palette.isBrushSet(QPalette::Active, QPalette::Window), darkChrome);
        if (darkChrome)
            QVERIFY(palette.color(QPalette::Button).lightnessF() <
                    lightDesktop().color(QPalette::Button).lightnessF());
        // resolve fills unset roles from the desktop, so the highlight check covers both set and
        // inherited highlights.
        QTEST(palette.resolve(lightDesktop()).color(QPalette::Highlight), "highlight");
    }
};

QTEST_MAIN(TestPaneColours)
#include "tst_pane_colours.moc"
