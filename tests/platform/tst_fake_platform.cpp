/*
 * Exercises the fake services that window tests run against. FakePlatform exposes both the
 * abstract Platform, through platform(), and its fake objects directly, through prompts, keyboard
 * and clock. A test primes or changes the fakes and reads the results back through the interface.
 * The prompts fake answers from queues and logs every call it receives.
 */
#include "fake_platform.h"
#include "platform/program_file_name.h"

#include <QFileInfo>
#include <QTest>

// The fakes every window test relies on.
class TestFakePlatform : public QObject {
    Q_OBJECT
private slots:
    // Questions and file dialogs draw from separate queues, so the No answer and the file name are
    // each consumed by their own kind of call.
    void promptsAnswerFromTheirQueues() {
        FakePlatform fake;
        Prompts& prompts = *fake.platform().prompts;
        fake.prompts->answers.enqueue(Prompts::Answer::No);
        fake.prompts->fileNames.enqueue("/tmp/a.med");
        QCOMPARE(prompts.question("Unsaved data can be saved or lost", "Save changes and exit?"),
                 Prompts::Answer::No);
        QCOMPARE(prompts.saveFileName({"Save As", "Med Files|*.med", "med", "2024-03-15.med"}),
                 QStringLiteral("/tmp/a.med"));
        prompts.error("Broken");
        QVERIFY(fake.prompts->unexpected.isEmpty());

        // Empty queues: Cancel and cancelled dialogs, each listed as unexpected.
        QCOMPARE(prompts.question("Title", "Again?"), Prompts::Answer::Cancel);
        QCOMPARE(prompts.openFileName({"Open", "Med Files|*.med", "med", ""}), QString());
        QCOMPARE(prompts.folder("Browse", "/opt"), QString());
        // Each of the three calls made on empty queues is logged as unexpected, in call order,
        // with the text passed to it.
        QCOMPARE(fake.prompts->unexpected.size(), 3);
        QCOMPARE(fake.prompts->unexpected.first().text, QStringLiteral("Again?"));

        // All six calls are logged, whether answered or not: question, saveFileName, error,
        // question, openFileName and folder.
        QCOMPARE(fake.prompts->requests.size(), 6);
        // Index 1 is the saveFileName call, so each record keeps the whole request struct.
        QCOMPARE(fake.prompts->requests[1].request.fileName, QStringLiteral("2024-03-15.med"));
        QCOMPARE(fake.prompts->texts(PromptRecord::Kind::Error), QStringList{"Broken"});
        // For a folder prompt the record's text holds the start folder that was passed, not the
        // title.
        QCOMPARE(fake.prompts->ofKind(PromptRecord::Kind::Folder).first().text, QStringLiteral("/opt"));
    }

    void servicesStartFromUsableDefaults() {
        FakePlatform fake;
        Platform& platform = fake.platform();
        QCOMPARE(platform.screen->primarySize(), QSize(1920, 1080));
        QCOMPARE(platform.keyboard->modifiers(), Qt::NoModifier);
        QVERIFY(platform.clock->today().isValid());
        const QFileInfo program(platform.programFile->filePath());
        QCOMPARE(program.fileName(), expectedProgramFileName());
        QVERIFY(QFileInfo(program.absolutePath()).isDir());
        // The fake registry starts with no keys.
        QVERIFY(!platform.registry->keyExists(RegistryRoot::CurrentUser, "Software\\Nodrix"));

        // The interface reads the fakes' fields at each call, so changes made after platform() was
        // taken show up in later calls.
        fake.keyboard->pressed = Qt::ControlModifier;
        fake.clock->date = QDate(2025, 1, 2);
        QCOMPARE(platform.keyboard->modifiers(), Qt::ControlModifier);
        QCOMPARE(platform.clock->today(), QDate(2025, 1, 2));
    }
};

QTEST_APPLESS_MAIN(TestFakePlatform)
#include "tst_fake_platform.moc"
