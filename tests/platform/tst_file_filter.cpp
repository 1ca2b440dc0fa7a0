/*
 * Checks toQtFilter. It turns a pipe-separated list of description and pattern pairs into Qt's
 * name filter: each pair becomes "Description (patterns)" with semicolons turned into spaces, and
 * pairs are joined by ";;".
 */
#include "platform/file_filter.h"

#include <QTest>

class TestFileFilter : public QObject {
    Q_OBJECT
private slots:
    void convertsToQtFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The "*.*" pattern becomes "*".
        QTest::newRow("the program's filter")
            << "Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*"
            << "Med Files (*.med);;Text Files (*.med *.txt *.inf *.ini);;All Files (*)";
        QTest::newRow("one filter") << "Med Files|*.med"
                                    << "Med Files (*.med)";
        // Blanks are trimmed and the empty pattern between ";;" is dropped.
        QTest::newRow("blanks and empty patterns") << " Text | *.txt ;; *.ini "
                                                   << "Text (*.txt *.ini)";
        // A description without patterns gets "(*)".
        QTest::newRow("description without patterns") << "Everything"
                                                      << "Everything (*)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void convertsToQtFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(toQtFilter(filter), expected);
    }
};

QTEST_APPLESS_MAIN(TestFileFilter)
#include "tst_file_filter.moc"
