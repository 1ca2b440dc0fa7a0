/*
 * Tests the window caption built from a file title, the change counters and the node count. It
 * also tests how ChangeCounters keeps its Total and how a path is cut down to its file title.
 * Total is a stored field that only recomputeTotal refreshes, so every caption row calls it before
 * the text is built.
 */
#include "core/caption.h"
#include "core/document_state.h"

#include <QDir>
#include <QTest>

class TestCaption : public QObject {
    Q_OBJECT
private slots:
    void captionText_data() {
        QTest::addColumn<QString>("fileTitle");
        QTest::addColumn<QList<int>>("edits"); // inserted, renamed, deleted, moved
        QTest::addColumn<qint64>("nodeCount");
        QTest::addColumn<QString>("caption");
        // The change count is the sum of the four counters, here 2 + 1 + 1 + 1 = 5. The single
        // counts follow in the order inserted, renamed, deleted, moved.
        QTest::newRow("after edits") << "b.med" << QList<int>{2, 1, 1, 1} << qint64(41)
                                     << "b.med - 5ch : 2ins 1ren 1del 1mov - 41 Nodes";
        QTest::newRow("just opened") << "notes.med" << QList<int>{0, 0, 0, 0} << qint64(12)
                                     << "notes.med - 0ch : 0ins 0ren 0del 0mov - 12 Nodes";
        QTest::newRow("guidance") << "New Med File" << QList<int>{1, 0, 0, 0} << qint64(47)
                                  << "New Med File - 1ch : 1ins 0ren 0del 0mov - 47 Nodes";
        QTest::newRow("empty outline") << "a.med" << QList<int>{0, 0, 1, 0} << qint64(0)
                                       << "a.med - 1ch : 0ins 0ren 1del 0mov - 0 Nodes";
        // 1000000 + 20 + 3 + 4 = 1000027, and the 64-bit node count is written out in full.
        QTest::newRow("large numbers") << "x.med" << QList<int>{1000000, 20, 3, 4} << qint64(1234567)
                                       << "x.med - 1000027ch : 1000000ins 20ren 3del 4mov - 1234567 Nodes";
        // Percent signs in the title come out as they are, so placeholders in the title are never
        // filled with the numbers.
        QTest::newRow("percent in title") << "100%1 %2.med" << QList<int>{0, 1, 0, 0} << qint64(3)
                                          << "100%1 %2.med - 1ch : 0ins 1ren 0del 0mov - 3 Nodes";
    }
    void captionText() {
        QFETCH(QString, fileTitle);
        QFETCH(QList<int>, edits);
        QFETCH(qint64, nodeCount);
        ChangeCounters counters;
        counters.Inserted = edits[0];
        counters.Renamed = edits[1];
        counters.Deleted = edits[2];
        counters.Moved = edits[3];
        counters.recomputeTotal();
        QTEST(::captionText(fileTitle, counters, nodeCount), "caption");
    }

    void totalIsStoredUntilRecomputed() {
        ChangeCounters counters;
        counters.Moved = 3;
        QCOMPARE(counters.Total, 0);
        counters.recomputeTotal();
        QCOMPARE(counters.Total, 3);
        // Total still reading 3 after clearEdits shows that only recomputeTotal changes it.
        counters.clearEdits();
        QCOMPARE(counters.Total, 3); // the reader sees the last refresh's value
    }

    void fileTitleOf_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        const QString native = QDir::separator();
        QTest::newRow("folders") << "/home/a/b.med"
                                 << "b.med";
        QTest::newRow("native separator") << "a" + native + "b" + native + "c.med"
                                          << "c.med";
        QTest::newRow("bare name") << "b.med"
                                   << "b.med";
        QTest::newRow("empty") << ""
                               << "";
        // The title is everything after the last separator, so a path ending in one gives an empty
        // title, and an extension stays on the title.
        QTest::newRow("trailing separator") << "/home/a/"
                                            << "";
        QTest::newRow("no extension") << "/tmp/notes"
                                      << "notes";
    }
    void fileTitleOf() {
        QFETCH(QString, path);
        QTEST(FileTitleOf(path), "title");
    }
};

QTEST_GUILESS_MAIN(TestCaption)
#include "tst_caption.moc"
