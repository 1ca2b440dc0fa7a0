#include "main_form_fixture.h"

#include "core/date_text.h"
#include "core/med_format.h"

#include <QDir>
#include <QTest>
#include <QTimer>

using Kind = PromptRecord::Kind;

class TestUnsavedWorkTimer : public QObject {
    Q_OBJECT
private slots:
    void timer() {
        MainFormFixture app;
        QCOMPARE(app.form().Timer1->interval(), 60000);
        QVERIFY(app.form().Timer1->isActive());
    }

    void sideFile_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("sideFile");
        QTest::addColumn<int>("minutesAfter");
        QTest::newRow("no changes for hours") << true << 0 << 200 << false << 0;
        QTest::newRow("59 minutes") << true << 2 << 59 << false << 59;
        QTest::newRow("one hour") << true << 2 << 60 << true << 61;
        QTest::newRow("hours: one side file") << true << 2 << 200 << true << 201;
        QTest::newRow("no current file") << false << 2 << 200 << false << 200;
    }
    void sideFile() {
        QFETCH(bool, withFile);
        QFETCH(int, edits);
        QFETCH(int, ticks);
        QFETCH(bool, sideFile);
        MainFormFixture app;
        app.fake.clock->date = QDate(2013, 5, 21);
        const QString doc = app.writeFile(QStringLiteral("b.med"), "\xEF\xBB\xBF"
                                                                   "b\r\n");
        if (withFile)
            app.form().LoadOutlineFile(doc);
        app.form().counters().Renamed = edits;
        app.form().RefreshTitle();

        for (int tick = 0; tick < ticks; ++tick)
            app.form().Timer1Timer();
        QTEST(app.form().counters().UnsavedMinutes, "minutesAfter");
        const QString sidePath = doc + "2013-05-21";
        QCOMPARE(QFile::exists(sidePath), sideFile);
        const QStringList told = app.fake.prompts->texts(Kind::Information);
        QCOMPARE(told.size(), sideFile ? 1 : 0);
        if (sideFile) {
            QCOMPARE(told[0],
                     "There are 2 changes made and not saved for 60 minutes,\nIn case of unplanned AFK "
                     "changes are once saved to additional file:\n" +
                         sidePath);
            QFile written(sidePath);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), medBytes(app.form().model().outline()));
            QCOMPARE(app.form().windowTitle(), "b.med - 2ch : 0ins 2ren 0del 0mov - 1 Nodes");
            QCOMPARE(app.form().document().FilePath, doc);
        }
    }

    void saveStartsTheCountAgain() {
        MainFormFixture app;
        const QString doc = app.writeFile(QStringLiteral("b.med"), "\xEF\xBB\xBF"
                                                                   "b\r\n");
        app.form().LoadOutlineFile(doc);
        app.form().counters().Moved = 1;
        app.form().RefreshTitle();
        for (int tick = 0; tick < 30; ++tick)
            app.form().Timer1Timer();
        QVERIFY(app.form().SaveDocument());
        QCOMPARE(app.form().counters().UnsavedMinutes, 0);
    }

    // A side file that can't be written is reported once; no retry in that cycle.
    void sideFileFails() {
        MainFormFixture app;
        const QString doc = app.writeFile(QStringLiteral("b.med"), "\xEF\xBB\xBF"
                                                                   "b\r\n");
        app.form().LoadOutlineFile(doc);
        QVERIFY(QDir().mkpath(doc + LongDateText(app.fake.clock->today()))); // a folder in the way
        app.form().counters().Inserted = 1;
        app.form().RefreshTitle();

        for (int tick = 0; tick < 59; ++tick)
            app.form().Timer1Timer();
        app.form().Timer1->start(0); // the real ticks, through the command guard
        QTRY_VERIFY(app.form().counters().UnsavedMinutes >= 65);
        app.form().Timer1->stop();
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].contains("b.med2024-03-15"), qPrintable(failures[0]));
        QVERIFY(app.fake.prompts->texts(Kind::Information).isEmpty());
    }
};

QTEST_MAIN(TestUnsavedWorkTimer)
#include "tst_unsaved_work_timer.moc"
