#include "app/command_guard.h"
#include "core/failure.h"
#include "fake_prompts.h"

#include <QTest>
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
        QCOMPARE(prompts.requests.size(), prompts.texts(PromptRecord::Kind::Failure).size());
    }
};

QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
