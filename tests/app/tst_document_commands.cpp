#include "main_form_fixture.h"

#include "app/main_menu.h"

#include <QAction>
#include <QTest>

using Kind = PromptRecord::Kind;
using Answer = Prompts::Answer;

namespace {

const QByteArray bom = "\xEF\xBB\xBF";

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with "doc.med" (two nodes) opened, or the guidance outline when `withFile` is false,
// and `insertions` edits counted.
struct Session : MainFormFixture {
    Session(bool withFile, int insertions) {
        docPath = writeFile(QStringLiteral("doc.med"), bom + "doc\r\n\tchild\r\n");
        form().show();
        if (withFile)
            form().LoadOutlineFile(docPath);
        form().counters().Inserted = insertions;
        form().RefreshTitle();
    }
    void run(const char* item) { form().pmMeniu->item(QLatin1String(item))->trigger(); }
    QString path(const QString& name) const { return fake.programFolder.filePath(name); }

    QString docPath;
};

} // namespace

class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void newFile_data() {
        QTest::addColumn<int>("insertions");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("saveAs"); // answer of the save dialog, when one is expected
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("totalAfter");
        QTest::newRow("no changes") << 0 << QList<Answer>{} << QString() << true << 0;
        QTest::newRow("no") << 3 << QList<Answer>{Answer::No} << QString() << true << 3;
        QTest::newRow("cancel") << 3 << QList<Answer>{Answer::Cancel} << QString() << false << 3;
        QTest::newRow("yes, saved") << 3 << QList<Answer>{Answer::Yes} << "kept.med" << true << 0;
        QTest::newRow("yes, save as cancelled") << 3 << QList<Answer>{Answer::Yes} << "" << false << 3;
    }
    void newFile() {
        QFETCH(int, insertions);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(bool, cleared);
        Session app(false, insertions);
        app.fake.prompts->answers.append(answers);
        if (answers == QList<Answer>{Answer::Yes})
            app.fake.prompts->fileNames.enqueue(saveAs.isEmpty() ? QString() : app.path(saveAs));
        const QString captionBefore = app.form().windowTitle();

        app.run("New1");
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        QVERIFY(app.fake.prompts->fileNames.isEmpty());
        const QList<PromptRecord> questions = app.fake.prompts->ofKind(Kind::Question);
        QCOMPARE(questions.size(), insertions > 0 ? 1 : 0);
        if (!questions.isEmpty()) {
            QCOMPARE(questions[0].title, "Unsaved data can saved or lost");
            QCOMPARE(questions[0].text, "Save changes before starting new file?");
        }
        QTEST(app.form().counters().Total, "totalAfter");
        if (!saveAs.isEmpty())
            QCOMPARE(fileBytes(app.path(saveAs)).count("\r\n"), 46);
        QCOMPARE(app.nodeCount(), cleared ? 0 : 46);
        QCOMPARE(app.form().windowTitle(), cleared ? "New Med File" : captionBefore);
        if (!cleared)
            return;
        QVERIFY(app.form().document().FilePath.isEmpty());
        // The edits not saved still count at the next refresh.
        app.form().counters().Inserted += 1;
        app.form().RefreshTitle();
        QCOMPARE(app.form().windowTitle(),
                 QStringLiteral("New Med File - %1ch : %1ins 0ren 0del 0mov - 0 Nodes")
                     .arg(app.form().counters().Inserted));
    }

    void open_data() {
        QTest::addColumn<QString>("chosen"); // "": cancelled
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("failure");
        QTest::newRow("opened") << "doc.med"
                                << "doc.med - 0ch : 0ins 0ren 0del 0mov - 2 Nodes" << false;
        QTest::newRow("cancelled") << ""
                                   << "New Med File - 2ch : 2ins 0ren 0del 0mov - 46 Nodes" << false;
        QTest::newRow("missing file") << "missing.med"
                                      << "New Med File - 2ch : 2ins 0ren 0del 0mov - 46 Nodes" << true;
    }
    void open() {
        QFETCH(QString, chosen);
        Session app(false, 2);
        app.fake.prompts->fileNames.enqueue(chosen.isEmpty() ? QString() : app.path(chosen));
        app.run("Open1");
        const QList<PromptRecord> dialogs = app.fake.prompts->ofKind(Kind::OpenFile);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].request.title, "Open a Med File to Load");
        QCOMPARE(dialogs[0].request.filter,
                 "Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");
        QVERIFY(app.fake.prompts->ofKind(Kind::Question).isEmpty()); // Open asks nothing
        QTEST(app.form().windowTitle(), "caption");
        QTEST(app.fake.prompts->ofKind(Kind::Failure).size() == 1, "failure");
    }

    void save_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("saveAs"); // "-": no dialog expected; "": cancelled; "/": a folder
        QTest::addColumn<QString>("writtenTo");
        QTest::addColumn<QString>("filePathAfter");
        QTest::newRow("save to the current file") << true << "Save1"
                                                  << "-"
                                                  << "doc.med"
                                                  << "doc.med";
        QTest::newRow("save without a file asks") << false << "Save1"
                                                  << "new.med"
                                                  << "new.med"
                                                  << "new.med";
        QTest::newRow("save as another file") << true << "SaveAs1"
                                              << "other.med"
                                              << "other.med"
                                              << "other.med";
        QTest::newRow("save as cancelled") << true << "SaveAs1"
                                           << ""
                                           << ""
                                           << "doc.med";
        QTest::newRow("save as fails") << true << "SaveAs1"
                                       << "/"
                                       << ""
                                       << "doc.med";
    }
    void save() {
        QFETCH(bool, withFile);
        QFETCH(QString, item);
        QFETCH(QString, saveAs);
        QFETCH(QString, writtenTo);
        QFETCH(QString, filePathAfter);
        Session app(withFile, 1);
        app.form().model().insertNode(app.form().model().outline().root(), 0, QStringLiteral("added"));
        if (saveAs == "/")
            app.fake.prompts->fileNames.enqueue(app.fake.programFolder.path()); // a folder is in the way
        else if (saveAs != "-")
            app.fake.prompts->fileNames.enqueue(saveAs.isEmpty() ? QString() : app.path(saveAs));
        const QString captionBefore = app.form().windowTitle();

        app.run(item.toLatin1());
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        QVERIFY(app.fake.prompts->fileNames.isEmpty());
        QCOMPARE(app.fake.prompts->ofKind(Kind::SaveFile).size(), saveAs == "-" ? 0 : 1);
        QCOMPARE(app.fake.prompts->ofKind(Kind::Failure).size(), saveAs == "/" ? 1 : 0);
        QCOMPARE(app.form().document().FilePath,
                 filePathAfter.isEmpty() ? QString() : app.path(filePathAfter));
        if (writtenTo.isEmpty()) {
            QCOMPARE(app.form().windowTitle(), captionBefore);
            QCOMPARE(app.form().counters().Total, 1);
            QCOMPARE(fileBytes(app.docPath), bom + "doc\r\n\tchild\r\n");
        } else {
            QVERIFY(fileBytes(app.path(writtenTo)).startsWith(bom + "added\r\n"));
            QCOMPARE(app.form().counters().Total, 0);
            QVERIFY(app.form().windowTitle().startsWith(writtenTo + " - 0ch : "));
        }
    }
};

QTEST_MAIN(TestDocumentCommands)
#include "tst_document_commands.moc"
