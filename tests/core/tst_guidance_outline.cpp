/*
 * Tests the built-in guidance outline: its node count, its top-level shape and the exact lines
 * medBytes writes for it. Each node becomes one line, indented by one TAB per level below the top
 * node and ended with CR LF, and the bytes start with the UTF-8 byte-order mark.
 */
#include "core/guidance_outline.h"
#include "core/med_format.h"

#include <QTest>

class TestGuidanceOutline : public QObject {
    Q_OBJECT
private slots:
    void shape() {
        const Outline outline = GuidanceOutline();
        QCOMPARE(outline.nodeCount(), 46);
        QCOMPARE(outline.childCount(outline.root()), 1);
        const NodeId welcome = outline.child(outline.root(), 0);
        QCOMPARE(outline.text(welcome), "Welcome, press right to expand and continue guidance.");
        QCOMPARE(outline.childCount(welcome), 9);
        QCOMPARE(outline.text(outline.child(welcome, 8)),
                 "To clear this info - Just Delete the Welcome node with Delete key.");
    }

    void writtenLines_data() {
        QTest::addColumn<QByteArray>("line"); // a whole line as written, with its TABs
        QTest::newRow("organizing keeps its blank") << QByteArray("\r\n\t\t\tOrganizing \r\n");
        for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
            QTest::newRow(day) << "\r\n\t\t\t\t\t" + QByteArray(day) + "\r\n";
        // The web address line is matched only up to its prefix; its child follows one TAB deeper.
        QTest::newRow("web address") << QByteArray("\r\n\t\thttp://");
        QTest::newRow("its child") << QByteArray(
            "\t\t\tTo open website link given in parent node press F9 key\r\n");
        QTest::newRow("last node") << QByteArray(
            "\r\n\tTo clear this info - Just Delete the Welcome node with Delete key.\r\n");
    }
    void writtenLines() {
        QFETCH(QByteArray, line);
        const QByteArray bytes = medBytes(GuidanceOutline());
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFWelcome, press right to expand and continue guidance.\r\n"));
        QVERIFY2(bytes.contains(line), line.constData());
        // There is one CR LF per node, the last line included: 46 nodes give 46 line ends.
        QCOMPARE(bytes.count("\r\n"), 46);
    }
};

QTEST_GUILESS_MAIN(TestGuidanceOutline)
#include "tst_guidance_outline.moc"
