/*
 * Tests the date texts and the date stamp kept at the end of a node's text. In these rows a stamp
 * is a blank followed by a seven-character group in braces. HasDateStamp, WithoutDateStamp and
 * WithDateStamp agree on where it is: a stamped text loses exactly those eight characters and gets
 * the new stamp in their place, and an unstamped text gets the stamp appended.
 */
#include "core/date_text.h"

#include <QTest>

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    void dateTexts_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("stamp");
        // The long text is year, month and day with leading zeros; the stamp keeps only month and
        // day, in braces.
        QTest::newRow("may") << QDate(2013, 5, 21) << "2013-05-21"
                             << "{05-21}";
        QTest::newRow("leading zeros") << QDate(2024, 1, 3) << "2024-01-03"
                                       << "{01-03}";
        QTest::newRow("december") << QDate(1999, 12, 31) << "1999-12-31"
                                  << "{12-31}";
    }
    void dateTexts() {
        QFETCH(QDate, date);
        QTEST(LongDateText(date), "longText");
        QTEST(DateStampText(date), "stamp");
    }

    void stampedTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("made"); // Make DateStamp on 3 June 2013
        QTest::newRow("plain") << "Call the plumber" << false << "Call the plumber"
                               << "Call the plumber {06-03}";
        QTest::newRow("stamped") << "Call the plumber {05-21}" << true << "Call the plumber"
                                 << "Call the plumber {06-03}";
        // A stamp needs at least one character before its blank. Nine characters qualify; exactly
        // eight, the blank and the stamp alone, do not.
        QTest::newRow("nine characters") << "x {05-21}" << true << "x"
                                         << "x {06-03}";
        QTest::newRow("exactly eight") << " {05-21}" << false << " {05-21}"
                                       << " {05-21} {06-03}";
        // The characters between the braces are not checked, so letters still count as a stamp.
        QTest::newRow("inner characters unexamined") << "Task {ab-cd}" << true << "Task"
                                                     << "Task {06-03}";
        QTest::newRow("stamp not at the end") << "Call {05-21} later" << false << "Call {05-21} later"
                                              << "Call {05-21} later {06-03}";
        QTest::newRow("trailing blank") << "Task " << false << "Task "
                                        << "Task  {06-03}";
        // Removing takes off only the last eight characters, so the blank that stood before the
        // stamp stays.
        QTest::newRow("stamp on trailing blank") << "Task  {06-03}" << true << "Task "
                                                 << "Task  {06-03}";
        QTest::newRow("no blank before") << "Task{05-21}" << false << "Task{05-21}"
                                         << "Task{05-21} {06-03}";
        QTest::newRow("empty") << "" << false << ""
                               << " {06-03}";
    }
    void stampedTexts() {
        QFETCH(QString, text);
        QTEST(HasDateStamp(text), "stamped");
        QTEST(WithoutDateStamp(text), "removed");
        QTEST(WithDateStamp(text, QDate(2013, 6, 3)), "made");
    }
};

QTEST_APPLESS_MAIN(TestDateText)
#include "tst_date_text.moc"
