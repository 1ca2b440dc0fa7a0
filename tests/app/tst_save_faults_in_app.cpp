/*
 * Drives the main form through Save and Save As while a fault is in force, and checks what the
 * user sees and what is left on disk. Session builds the starting state: a notes folder holding
 * the open doc.med and a folder named dir.med, plus 300 counted inserts so the outline is unsaved.
 * failedSave picks a fault per data row and records the caption, the outline bytes and the folder
 * listing. It then triggers the menu item inside a block that holds the fault guard, compares
 * everything afterwards, and ends with a Save As to a good path. The other two slots cover the
 * hourly side file on a full disk, and Save after the current file was deleted.
 */
#include "main_form_fixture.h"

#include "app/document_commands.h"
#include "app/main_menu.h"
#include "core/date_text.h"
#include "core/med_format.h"
#include "fault_injection.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <optional>

// What the user meets when the system stops a save: the failure box names the file and the
// system's reason; the outline, the caption and the counters stay as they were, so the notes
// still count as unsaved; the old file is intact and no temporary file is left; and a save to a
// good place then works.

using Kind = PromptRecord::Kind;

namespace {

// Each value picks how failedSave breaks the save: a file size limit, a locked folder, the notes
// folder deleted, or a Save As path that names a folder or runs through a file.
enum class Fault { DiskFull, ReadOnlyFolder, FolderRemoved, TargetIsAFolder, ParentIsAFile };

// The file's bytes before any save; failedSave checks the file still holds them after a failed
// save, and their size plus 100 sets the disk limit.
const QByteArray OldBytes = "\xEF\xBB\xBF"
                            "doc\r\n\tchild\r\n";

// Lists a folder as name:size sorted by name, hidden entries included, with -1 for subfolders, so
// a leftover temporary file or a changed size makes the before and after lists differ.
QStringList contents(const QString& folder) {
    QStringList entries;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        entries << info.fileName() + QStringLiteral(":%1").arg(info.isDir() ? -1 : info.size());
    return entries;
}

// The program with "notes/doc.med" open and 300 nodes added, about 20 KB to save.
struct Session : MainFormFixture {
    // Adds execute permission for group and others on the program folder before building notes
    // inside it. Each inserted node is paired with countEdit, so the counters reach 300 inserts
    // and the document counts as unsaved.
    Session() {
        QFile::setPermissions(fake.programFolder.path(), QFile::permissions(fake.programFolder.path()) |
                                                             QFile::ExeOther | QFile::ExeGroup);
        QDir(fake.programFolder.path()).mkpath(QStringLiteral("notes/dir.med"));
        notes = fake.programFolder.filePath(QStringLiteral("notes"));
        doc = writeFile(QStringLiteral("notes/doc.med"), OldBytes);
        form().show();
        form().LoadOutlineFile(doc);
        OutlineModel& model = form().model();
        for (int added = 0; added < 300; ++added) {
            model.insertNode(model.outline().root(), 0, QStringLiteral("a note added to the outline"));
            form().documents().countEdit(&ChangeCounters::Inserted);
        }
    }
    // The outline serialised as medBytes gives it; the recovery save below is expected to write
    // exactly these bytes.
    QByteArray outlineBytes() { return medBytes(form().model().outline()); }

    QString notes;
    QString doc;
};

} // namespace

class TestSaveFaultsInApp : public QObject {
    Q_OBJECT
private slots:
    // Rows with an empty reason rely on the name-and-reason check alone; their paths fail because
    // a folder stands at the target, or because a file stands where a folder is needed.
    void failedSave_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("saveAs"); // empty: Save to the current file
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk fills up") << Fault::DiskFull << ""
                                       << "File too large";
        QTest::newRow("disk fills up, Save As") << Fault::DiskFull << "notes/new.med"
                                                << "File too large";
        QTest::newRow("folder without write permission") << Fault::ReadOnlyFolder << ""
                                                         << "Permission denied";
        QTest::newRow("folder removed") << Fault::FolderRemoved << ""
                                        << "No such file or directory";
        QTest::newRow("Save As onto a folder") << Fault::TargetIsAFolder << "notes/dir.med"
                                               << "";
        QTest::newRow("Save As below a file") << Fault::ParentIsAFile << "notes/doc.med/x.med"
                                              << "";
    }
    void failedSave() {
        QFETCH(Fault, fault);
        QFETCH(QString, saveAs);
        QFETCH(QString, reason);
        Session app;
        // Save writes to the open document; Save As rows name a path under the program folder,
        // which is queued below as the file dialog's answer.
        const QString target = saveAs.isEmpty() ? app.doc : app.fake.programFolder.filePath(saveAs);
        // Deletes the notes folder with the open file inside and points the listing at a new empty
        // sibling, so the before and after listings still have a folder to read.
        if (fault == Fault::FolderRemoved) {
            QVERIFY(QDir(app.notes).removeRecursively());
            QVERIFY(QDir(app.fake.programFolder.path()).mkdir("notes-elsewhere"));
            app.notes = app.fake.programFolder.filePath("notes-elsewhere");
        }
        const QString caption = app.form().windowTitle();
        const QByteArray outline = app.outlineBytes();
        const QStringList before = contents(app.notes);
        if (!saveAs.isEmpty())
            app.fake.prompts->fileNames.enqueue(target);

        {
            // Both guards live only inside this block, so the fault ends before the recovery save;
            // a limit of the old size plus 100 bytes is far below the roughly 20 KB the outline
            // needs.
            std::optional<FileSizeLimit> disk;
            std::optional<ReadOnlyFolder> locked;
            if (fault == Fault::DiskFull)
                disk.emplace(OldBytes.size() + 100);
            if (fault == Fault::ReadOnlyFolder)
                locked.emplace(app.notes);
            // Skips the row instead of failing it when the platform cannot set the size limit or
            // lock the folder.
            if ((disk && !disk->available()) || (locked && !locked->available()))
                QSKIP("the system can't inject this fault");
            app.form().pmMeniu->item(saveAs.isEmpty() ? "Save1" : "SaveAs1")->trigger();
        }

        // Exactly one failure prompt must name the target and the system's reason; on rows with an
        // empty reason the contains check always passes.
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(namesFileAndReason(failures[0], target), qPrintable(failures[0]));
        QVERIFY2(failures[0].contains(reason), qPrintable(failures[0]));
        QVERIFY2(!failures[0].contains("Unknown error"), qPrintable(failures[0]));
        // Caption, counters, file path and outline bytes must match the state before the save, so
        // the notes still count as 300 unsaved inserts.
        QCOMPARE(app.form().windowTitle(), caption);
        QCOMPARE(app.form().counters().Inserted, 300);
        QCOMPARE(app.form().counters().Total, 300);
        QCOMPARE(app.form().document().FilePath, app.doc);
        QCOMPARE(app.outlineBytes(), outline);
        QCOMPARE(contents(app.notes), before);
        // With the folder deleted the old file is gone as well, so only the other rows can compare
        // it with OldBytes.
        if (fault != Fault::FolderRemoved)
            QCOMPARE(fileBytes(app.doc), OldBytes);

        // A save to a good place then works and counts as saved.
        const QString good = app.fake.programFolder.filePath("good.med");
        // The recovery Save As must write the outline, clear Total and switch the document path to
        // the new file.
        app.fake.prompts->fileNames.enqueue(good);
        app.form().pmMeniu->item("SaveAs1")->trigger();
        QCOMPARE(fileBytes(good), outline);
        QCOMPARE(app.form().counters().Total, 0);
        QCOMPARE(app.form().document().FilePath, good);
    }

    // The hour's side file on a full disk: reported with its name and reason, nothing left behind,
    // the outline still unsaved.
    void sideFileOnAFullDisk() {
        Session app;
        // The fake clock fixes the day, and the side file's name is the document path with that
        // day's text appended.
        app.fake.clock->date = QDate(2013, 5, 21);
        const QString side = app.doc + "2013-05-21";
        const QStringList before = contents(app.notes);
        {
            FileSizeLimit disk(OldBytes.size() + 100);
            if (!disk.available())
                QSKIP("the system can't inject this fault");
            // 59 ticks stay below the hour; the 60th tries the side file, and because the tick is
            // called directly its Failure is caught here rather than shown as a prompt.
            for (int tick = 0; tick < 59; ++tick)
                app.form().Timer1Timer();
            try {
                app.form().Timer1Timer();
                QFAIL("the side file was reported written");
            } catch (const Failure& failure) {
                QVERIFY2(namesFileAndReason(failure.text(), side), qPrintable(failure.text()));
                QVERIFY2(failure.text().contains("File too large"), qPrintable(failure.text()));
            }
        }
        // Afterwards: no information prompt, Total still 300, an unchanged listing and no side
        // file left behind.
        QVERIFY(app.fake.prompts->texts(Kind::Information).isEmpty());
        QCOMPARE(app.form().counters().Total, 300);
        QCOMPARE(contents(app.notes), before);
        QVERIFY(!QFile::exists(side));
    }

    // A file removed after it was opened: Save writes it anew.
    void currentFileRemoved() {
        Session app;
        // Deleting the open file first checks that Save creates it again without a failure prompt,
        // writes the outline's bytes and clears Total.
        QVERIFY(QFile::remove(app.doc));
        app.form().pmMeniu->item("Save1")->trigger();
        QVERIFY(app.fake.prompts->texts(Kind::Failure).isEmpty());
        QCOMPARE(fileBytes(app.doc), app.outlineBytes());
        QCOMPARE(app.form().counters().Total, 0);
    }
};

QTEST_MAIN(TestSaveFaultsInApp)
#include "tst_save_faults_in_app.moc"
