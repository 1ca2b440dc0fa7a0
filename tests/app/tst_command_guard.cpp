/*
 * Checks how thrown exceptions reach the user. runGuarded runs a callable and returns false with
 * one failure prompt for anything thrown. reportFatalException writes the message to a stream, and
 * to the prompts when given, and returns a non-zero status. FakePrompts records every request, so
 * shown texts can be compared with all requests made.
 */
#include "app/command_guard.h"
#include "core/failure.h"
#include "fake_prompts.h"

#include <QTest>
#include <cstdio>
#include <stdexcept>

class TestCommandGuard : public QObject {
    Q_OBJECT
private slots:
    void guard_data() {
        QTest::addColumn<int>("thrown"); // 0 nothing, 1 Failure, 2 std::exception, 3 something else
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("completes") << 0 << true << QStringList();
        QTest::newRow("failure") << 1 << false << QStringList{"Cannot open file \"/x.med\". No such file"};
        QTest::newRow("standard exception") << 2 << false << QStringList{"out of range"};
        // A throw that is not an exception class still stops the command and gives one failure
        // prompt, with empty text.
        QTest::newRow("not an exception class") << 3 << false << QStringList{QString()};
    }
    void guard() {
        QFETCH(int, thrown);
        FakePrompts prompts;
        const bool completed = runGuarded(prompts, [thrown] {
            switch (thrown) {
            case 1:
                throw Failure(QStringLiteral("Cannot open file \"/x.med\". No such file"));
            case 2:
                throw std::out_of_range("out of range");
            case 3:
                throw 42;
            }
        });
        QTEST(completed, "completed");
        QTEST(prompts.texts(PromptRecord::Kind::Failure), "shown");
        // Every request the guard makes must be a failure prompt; a question or any other kind
        // would break this equality.
        QCOMPARE(prompts.requests.size(), prompts.texts(PromptRecord::Kind::Failure).size());
    }

    // A failure that stops the program is shown in the box and on standard error, with a non-zero
    // status; without prompts (the system services failed) standard error still tells.
    void fatalFailure_data() {
        QTest::addColumn<bool>("withPrompts");
        QTest::newRow("box and stream") << true;
        QTest::newRow("stream only") << false;
    }
    void fatalFailure() {
        QFETCH(bool, withPrompts);
        FakePrompts prompts;
        std::FILE* stream = std::tmpfile();
        QVERIFY(stream);
        int status = 0;
        try {
            throw Failure(QStringLiteral("Cannot open file \"/x.med\". No such file"));
        } catch (...) {
            // It takes no exception argument, so it is called while the exception is still being
            // handled. With a null prompts pointer, the stream is its only output.
            status = reportFatalException(withPrompts ? &prompts : nullptr, stream);
        }
        QVERIFY(status != 0);
        // Rewinds the temporary file so fgets reads what was written from the start; only the
        // first line is compared.
        std::rewind(stream);
        char written[256] = {};
        QVERIFY(std::fgets(written, sizeof written, stream));
        std::fclose(stream);
        QCOMPARE(QString::fromLocal8Bit(written),
                 "Nodrix could not run: Cannot open file \"/x.med\". No such file\n");
        QCOMPARE(prompts.texts(PromptRecord::Kind::Failure),
                 withPrompts ? QStringList{"Cannot open file \"/x.med\". No such file"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
