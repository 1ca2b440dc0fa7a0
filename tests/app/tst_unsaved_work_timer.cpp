/*
 * Tests the main form's one-minute timer, which counts minutes of unsaved work and after an hour
 * writes the outline to a side file named after the document plus the day. Each test builds a
 * fixture, sets the edit counters and calls Timer1Timer directly once per simulated minute. It
 * then checks UnsavedMinutes, which files exist and which information or failure prompts appeared,
 * and that the document file itself is never rewritten. The fixture's fake clock fixes the day, so
 * the side file's path is known in advance.
 */
#include "main_form_fixture.h"

#include "app/document_commands.h"
#include "core/date_text.h"

#include <QDir>
#include <QTest>
#include <QTimer>

using Kind = PromptRecord::Kind;

class TestUnsavedWorkTimer : public QObject {
    Q_OBJECT
private slots:
    void timer() {
        MainFormFixture app;
        // An interval of 60000 ms is one tick a minute, which the other tests stand in for by
        // calling Timer1Timer once per minute.
        QCOMPARE(app.form().Timer1->interval(), 60000);
        QVERIFY(app.form().Timer1->isActive());
    }

    // Traced rows: 59 ticks leave the count at 59 and no file, while 60 ticks give 61 and one
    // file; with no edits the count stays 0, and with no loaded file it reaches 200 but nothing is
    // written.
    void sideFile_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("oldSideFile"); // one of the same day is already there
        QTest::addColumn<bool>("sideFile");
        QTest::addColumn<int>("minutesAfter");
        QTest::newRow("no changes for hours") << true << 0 << 200 << false << false << 0;
        QTest::newRow("59 minutes") << true << 2 << 59 << false << false << 59;
        QTest::newRow("one hour") << true << 2 << 60 << false << true << 61;
        QTest::newRow("hours: one side file") << true << 2 << 200 << false << true << 201;
        QTest::newRow("same-day side file replaced") << true << 2 << 60 << true << true << 61;
        QTest::newRow("no current file") << false << 2 << 200 << false << false << 200;
    }
    void sideFile() {
        QFETCH(bool, withFile);
        QFETCH(int, edits);
        QFETCH(int, ticks);
        QFETCH(bool, oldSideFile);
        QFETCH(bool, sideFile);
        MainFormFixture app;
        app.fake.clock->date = QDate(2013, 5, 21);
        const QByteArray docBytes = "\xEF\xBB\xBF"
                                    "b\r\n\tc\r\n";
        // The document is the only file in the program folder, so the entry count below is 1, or 2
        // once a side file is written.
        const QString doc = app.writeFile(QStringLiteral("b.med"), docBytes);
        const QString sidePath = doc + "2013-05-21";
        // A same-day file with other content must be overwritten, not kept beside the new one.
        if (oldSideFile)
            app.writeFile(QFileInfo(sidePath).fileName(), "an older copy");
        if (withFile)
            app.form().LoadOutlineFile(doc);
        // The inserted node is not counted; setting Renamed to edits gives the count the message
        // reports, and RefreshTitle updates the caption before it is recorded.
        app.form().model().insertNode(app.form().model().outline().root(), 0, QStringLiteral("new"));
        app.form().counters().Renamed = edits;
        app.form().RefreshTitle();
        const QString caption = app.form().windowTitle();

        for (int tick = 0; tick < ticks; ++tick)
            app.form().Timer1Timer();
        QTEST(app.form().counters().UnsavedMinutes, "minutesAfter");
        QCOMPARE(QFile::exists(sidePath), sideFile);
        const QStringList told = app.fake.prompts->texts(Kind::Information);
        QCOMPARE(told.size(), sideFile ? 1 : 0);
        QCOMPARE(QDir(app.fake.programFolder.path()).entryList(QDir::Files).size(), sideFile ? 2 : 1);
        QCOMPARE(fileBytes(doc), docBytes);
        if (!sideFile)
            return;
        // The message states the edit count and the fixed 60 minutes, and names the side file's
        // full path.
        QCOMPARE(told[0], "There are 2 changes made and not saved for 60 minutes,\nIn case of unplanned AFK "
                          "changes are once saved to additional file:\n" +
                              sidePath);
        QCOMPARE(app.fake.prompts->ofKind(Kind::Information).at(0).title, "Information");
        // The side file holds the current outline with the new node first, while the document
        // keeps its old bytes.
        QCOMPARE(fileBytes(sidePath), "\xEF\xBB\xBF"
                                      "new\r\nb\r\n\tc\r\n");
        // Nothing else changes: the outline still counts as unsaved under its own file.
        QCOMPARE(app.form().windowTitle(), caption);
        QCOMPARE(app.form().document().FilePath, doc);
        QCOMPARE(app.form().counters().Total, 2);
    }

    // A save at the 30th counted minute starts the count again: the side file comes an hour later.
    void saveStartsTheCountAgain() {
        MainFormFixture app;
        const QString doc = app.writeFile(QStringLiteral("b.med"), "\xEF\xBB\xBF"
                                                                   "b\r\n");
        app.form().LoadOutlineFile(doc);
        const QString sidePath = doc + LongDateText(app.fake.clock->today());
        app.form().documents().countEdit(&ChangeCounters::Moved);
        for (int tick = 0; tick < 30; ++tick)
            app.form().Timer1Timer();
        // A successful save after 30 counted minutes resets UnsavedMinutes to 0.
        QVERIFY(app.form().SaveDocument());
        QCOMPARE(app.form().counters().UnsavedMinutes, 0);

        for (int tick = 0; tick < 45; ++tick) // nothing unsaved: these don't count
            app.form().Timer1Timer();
        // Only after a new edit do ticks count again: 59 leave no side file and the 60th writes
        // it, an hour after this edit rather than after the first one.
        app.form().documents().countEdit(&ChangeCounters::Moved);
        for (int tick = 0; tick < 59; ++tick)
            app.form().Timer1Timer();
        QVERIFY(!QFile::exists(sidePath));
        app.form().Timer1Timer();
        QVERIFY(QFile::exists(sidePath));
        QCOMPARE(app.fake.prompts->texts(Kind::Information).size(), 1);
    }

    // A side file that can't be written is reported once, naming it; no retry in that cycle and
    // no other file appears.
    void sideFileFails() {
        MainFormFixture app;
        const QString doc = app.writeFile(QStringLiteral("b.med"), "\xEF\xBB\xBF"
                                                                   "b\r\n");
        app.form().LoadOutlineFile(doc);
        const QString sidePath = doc + LongDateText(app.fake.clock->today());
        // A folder at the side file's path makes the write fail.
        QVERIFY(QDir().mkpath(sidePath)); // a folder in the way
        app.form().counters().Inserted = 1;
        app.form().RefreshTitle();
        const QStringList entriesBefore =
            QDir(app.fake.programFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        // 59 direct ticks bring the count to the hour's edge; the timer then runs at zero
        // interval, and QTRY_VERIFY's event loop lets it tick at least six more times, past the
        // failing write and after it.
        for (int tick = 0; tick < 59; ++tick)
            app.form().Timer1Timer();
        app.form().Timer1->start(0); // the real ticks, through the command guard
        QTRY_VERIFY(app.form().counters().UnsavedMinutes >= 65);
        app.form().Timer1->stop();
        // One failure prompt for the whole run, naming the side file; no information prompt, no
        // new entry in the folder and nothing written inside the blocking folder.
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(namesFileAndReason(failures[0], sidePath), qPrintable(failures[0]));
        QVERIFY(app.fake.prompts->texts(Kind::Information).isEmpty());
        QCOMPARE(QDir(app.fake.programFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 entriesBefore);
        QVERIFY(QDir(sidePath).isEmpty());
    }
};

QTEST_MAIN(TestUnsavedWorkTimer)
#include "tst_unsaved_work_timer.moc"
