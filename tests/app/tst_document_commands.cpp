/*
 * Drives the main form's file commands through its menu items and keys, against a fake clock, fake
 * prompts and a temporary program folder. Session builds each scenario by writing files and
 * loading one, then queues the answers and file names the fake prompts will hand out. Snapshot
 * captures caption, file path, change total, outline bytes and the current file's bytes, so a
 * command that stops can be shown to leave them equal. Each test runs one command, then checks the
 * recorded prompts, the files on disk and the form's state.
 */
#include "main_form_fixture.h"

#include "app/document_commands.h"
#include "app/main_menu.h"
#include "core/med_format.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

using Kind = PromptRecord::Kind;
using Answer = Prompts::Answer;

namespace {

// UTF-8 byte-order mark that starts every outline file written here; saved files are expected to
// begin with it too.
const QByteArray bom = "\xEF\xBB\xBF";
// Two nodes: a top node with one child, one TAB per level and CR LF after each line.
const QByteArray docBytes = bom + "doc\r\n\tchild\r\n";
// Three nodes, each one level deeper than the last; once opened, the caption counts 3 Nodes.
const QByteArray otherBytes = bom + "o1\r\n\to2\r\n\t\to3\r\n";
// After a level jump: the lines before it, under a caption that names no file.
const QString jumpCaption = QStringLiteral("New Med File - 1ch : 1ins 0ren 0del 0mov - 1 Nodes");

// The program on 21 May 2013 with "doc.med" (two nodes) opened, or the guidance outline when
// `withFile` is false, and `insertions` nodes "added" at the top, each counted. Beside it lie
// "other.med" (three nodes) and a folder "folder.med".
struct Session : MainFormFixture {
    // The clock is set and the files are written before the form is shown or loads anything. Each
    // insertion changes the model and then bumps Inserted through countEdit, so outline and
    // counters both show the unsaved edit.
    Session(bool withFile, int insertions) {
        fake.clock->date = QDate(2013, 5, 21);
        docPath = writeFile(QStringLiteral("doc.med"), docBytes);
        writeFile(QStringLiteral("other.med"), otherBytes);
        // A folder named like an outline file, so saving onto it or opening it fails on the file
        // system.
        QDir(fake.programFolder.path()).mkdir(QStringLiteral("folder.med"));
        form().show();
        // Without a file, the form keeps the guidance outline it shows on first show, and FilePath
        // stays empty.
        if (withFile)
            form().LoadOutlineFile(docPath);
        OutlineModel& model = form().model();
        for (int inserted = 0; inserted < insertions; ++inserted) {
            model.insertNode(model.outline().root(), 0, QStringLiteral("added"));
            form().documents().countEdit(&ChangeCounters::Inserted);
        }
    }
    // Triggers the menu action looked up by its object name; the fake prompts answer any question
    // or dialog it raises.
    void run(const QString& item) { form().pmMeniu->item(item)->trigger(); }
    QString path(const QString& name) const { return fake.programFolder.filePath(name); }
    // A dialog's answer: "" cancels it, any other name is a path beside the program.
    void answerDialog(const QString& name) {
        // Must be queued before run(): the fake prompts hand out file names in the order the
        // command opens dialogs.
        fake.prompts->fileNames.enqueue(name.isEmpty() ? "" : path(name));
    }

    QString docPath;
};

// Everything a command that stopped must leave as it was.
struct Snapshot {
    // The outline is captured as medBytes output, so any node or text change shows as a
    // difference. doc holds doc.med's bytes on disk, so a save written over it is caught.
    explicit Snapshot(Session& app)
        : caption(app.form().windowTitle()), filePath(app.form().document().FilePath),
          total(app.form().counters().Total), outline(medBytes(app.form().model().outline())),
          doc(fileBytes(app.docPath)) {}
    // Defaulted member-wise comparison: two snapshots match only when all five fields are equal.
    bool operator==(const Snapshot&) const = default;

    QString caption;
    QString filePath;
    int total;
    QByteArray outline;
    QByteArray doc;
};

} // namespace

class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    // New and Open ask the same way before they drop unsaved changes; a Yes whose save does not
    // complete stops them.
    void unsavedChanges_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("insertions");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("saveAs"); // "-": no save dialog expected, "": cancelled
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<bool>("failure");
        // Each scenario runs once for New and once for Open; the row name is prefixed with the
        // menu item, so a failing row says which.
        for (const QString item : {"New1", "Open1"}) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(item + ": " + name));
            };
            row("no changes") << item << false << 0 << QList<Answer>{} << "-" << false << true << false;
            row("no") << item << false << 3 << QList<Answer>{Answer::No} << "-" << false << true << false;
            // Cancel stops the command before any save, so no save dialog is queued and nothing
            // may change.
            row("cancel") << item << false << 3 << QList<Answer>{Answer::Cancel} << "-" << false << false
                          << false;
            row("yes, save as") << item << false << 3 << QList<Answer>{Answer::Yes} << "kept.med" << true
                                << true << false;
            // With a current file, Yes writes to it directly and no save dialog is shown.
            row("yes, direct save") << item << true << 3 << QList<Answer>{Answer::Yes} << "-" << true << true
                                    << false;
            row("yes, save as cancelled")
                << item << false << 3 << QList<Answer>{Answer::Yes} << "" << false << false << false;
            // folder.med is a folder, so the write fails. One failure prompt names the path, and
            // the command stops as on Cancel.
            row("yes, write fails") << item << false << 3 << QList<Answer>{Answer::Yes} << "folder.med"
                                    << false << false << true;
        }
    }
    void unsavedChanges() {
        QFETCH(QString, item);
        QFETCH(int, insertions);
        QFETCH(QString, saveAs);
        QFETCH(bool, saved);
        QFETCH(bool, proceeds);
        QFETCH(bool, withFile);
        Session app(withFile, insertions);
        QFETCH(QList<Answer>, answers);
        // All answers are queued up front; leftover file names and unexpected prompts are checked
        // afterwards, so a command that asks more or less than the row expects fails.
        app.fake.prompts->answers.append(answers);
        if (saveAs != "-")
            app.answerDialog(saveAs);
        const bool opening = item == "Open1";
        // Open asks for the file to open only after the unsaved-changes question is settled, so
        // this name is queued after the save-as name.
        if (opening && proceeds)
            app.answerDialog("other.med");
        // Taken after queueing but before the command runs, so it holds the outline that a Yes
        // must write.
        const Snapshot before(app);
        // Where a Yes saves: the loaded file when there is one, else the name chosen in the save
        // dialog.
        const QString savedTo = withFile ? app.docPath : app.path(saveAs);

        app.run(item);
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        QVERIFY(app.fake.prompts->fileNames.isEmpty());
        const QList<PromptRecord> questions = app.fake.prompts->ofKind(Kind::Question);
        QCOMPARE(questions.size(), insertions > 0 ? 1 : 0);
        if (insertions > 0) {
            QCOMPARE(questions[0].title,
                     opening ? "Unsaved data can be saved or lost" : "Unsaved data can saved or lost");
            QCOMPARE(questions[0].text, opening ? "Save changes before opening another file?"
                                                : "Save changes before starting new file?");
        }
        QFETCH(bool, failure);
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), failure ? 1 : 0);
        if (failure)
            QVERIFY2(namesFileAndReason(failures[0], app.path(saveAs)), qPrintable(failures[0]));
        // The bytes written must equal the outline as it stood before the command, unsaved inserts
        // included.
        if (saved)
            QCOMPARE(fileBytes(savedTo), before.outline);
        QCOMPARE(app.fake.prompts->ofKind(Kind::OpenFile).size(), opening && proceeds ? 1 : 0);

        // A stopped command must leave caption, path, counters, outline and doc.med untouched.
        if (!proceeds) {
            QVERIFY(Snapshot(app) == before);
            return;
        }
        if (opening) {
            // Opening zeroes the change counts and names the new file in the caption.
            QCOMPARE(app.form().windowTitle(), "other.med - 0ch : 0ins 0ren 0del 0mov - 3 Nodes");
            QCOMPARE(app.form().document().FilePath, app.path("other.med"));
            return;
        }
        // New empties the outline, clears FilePath and shows the plain new-file caption with no
        // counts.
        QCOMPARE(app.nodeCount(), 0);
        QCOMPARE(app.form().windowTitle(), "New Med File");
        QVERIFY(app.form().document().FilePath.isEmpty());
        // New keeps the counters: the edits not saved still count at the next refresh.
        app.form().documents().countEdit(&ChangeCounters::Inserted);
        // Worked numbers: three inserts answered No give 3 + 1 = 4. After a Yes that saved, the
        // save has reset the counters, so it is 0 + 1 = 1.
        const int total = (saved ? 0 : insertions) + 1;
        QCOMPARE(app.form().windowTitle(),
                 QStringLiteral("New Med File - %1ch : %1ins 0ren 0del 0mov - 0 Nodes").arg(total));
    }

    // Open with nothing unsaved: the dialog, and what each kind of file does. A file that can't
    // be read leaves the document as it was; one broken half-way leaves its first lines detached
    // from any file. No file on disk changes.
    void open_data() {
        QTest::addColumn<QString>("chosen");   // "": cancelled; "folder.med" is a folder
        QTest::addColumn<QByteArray>("bytes"); // null: the program creates nothing under that name
        QTest::addColumn<QString>("caption");  // empty: unchanged
        QTest::addColumn<QString>("reason");   // empty: no failure
        // A readable file replaces the outline and becomes the current file, with counts at zero.
        QTest::newRow("opened") << "x.med" << bom + "a\r\n\tb\r\n"
                                << "x.med - 0ch : 0ins 0ren 0del 0mov - 2 Nodes"
                                << "";
        QTest::newRow("cancelled") << "" << QByteArray() << ""
                                   << "";
        // missing.med is never written, so the read fails with the system's reason and the
        // document stays as it was.
        QTest::newRow("missing") << "missing.med" << QByteArray() << ""
                                 << "No such file or directory";
        QTest::newRow("a folder") << "folder.med" << QByteArray() << ""
                                  << "directory";
        // Invalid UTF-8 fails the whole read and the caption stays, unlike the level jump below.
        QTest::newRow("broken UTF-8") << "broken.med" << bom + "ok\r\n\xC3\x28\r\n"
                                      << ""
                                      << "is not valid UTF-8";
        // A child two levels below its parent stops the read at that line. The one node before it
        // stays, detached, and the caption still carries the session's one counted insert.
        QTest::newRow("level jump") << "jump.med" << bom + "a\r\n\t\tb\r\n"
                                    << jumpCaption << "Invalid level (2) for item \"b\"";
        // Text after a NUL is not read: the part before it is shown, detached from the file.
        QTest::newRow("NUL, text after it") << "nul.med" << QByteArray("A\r\n\tB\0hidden\r\n\tC\r\nD\r\n", 21)
                                            << "New Med File - 1ch : 1ins 0ren 0del 0mov - 2 Nodes"
                                            << "NUL character on line 2";
        // NUL bytes after the last line are not a fault: the file opens normally with two nodes.
        // The explicit lengths here and above keep the embedded NULs in the QByteArray.
        QTest::newRow("NUL, nothing after it") << "nulpad.med" << QByteArray("A\r\n\tB\r\n\0\0", 9)
                                               << "nulpad.med - 0ch : 0ins 0ren 0del 0mov - 2 Nodes"
                                               << "";
    }
    void open() {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, reason);
        // Every row starts from doc.med loaded plus one counted insert, so Open first asks the
        // unsaved question, answered No below.
        Session app(true, 1);
        // A null bytes value means the row names something the test never writes: a missing file,
        // the folder, or a cancelled dialog.
        if (!bytes.isNull())
            app.writeFile(chosen, bytes);
        app.fake.prompts->answers.enqueue(Answer::No);
        app.answerDialog(chosen);
        const Snapshot before(app);

        app.run("Open1");
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        const QList<PromptRecord> dialogs = app.fake.prompts->ofKind(Kind::OpenFile);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].request.title, "Open a Med File to Load");
        // Description and pattern pairs separated by pipes; Save As expects the same filter.
        QCOMPARE(dialogs[0].request.filter,
                 "Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");
        QCOMPARE(dialogs[0].request.defaultSuffix, "med");
        QCOMPARE(app.form().windowTitle(), caption.isEmpty() ? before.caption : caption);
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), reason.isEmpty() ? 0 : 1);
        if (!reason.isEmpty()) {
            QVERIFY2(namesFileAndReason(failures[0], app.path(chosen)), qPrintable(failures[0]));
            QVERIFY2(failures[0].contains(reason), qPrintable(failures[0]));
        }
        // No row may change doc.med or the chosen file on disk: Open only reads.
        QCOMPARE(fileBytes(app.docPath), docBytes);
        if (!bytes.isNull())
            QCOMPARE(fileBytes(app.path(chosen)), bytes);

        const bool opened = !chosen.isEmpty() && reason.isEmpty();
        // Detached rows expect a caption starting with the new-file title. Part of the file is
        // shown, but FilePath is cleared so Save cannot overwrite anything.
        const bool detached = caption.startsWith(newFileTitle());
        QCOMPARE(app.form().document().FilePath,
                 opened ? app.path(chosen) : (detached ? QString() : app.docPath));
        // Total drops to 0 only when the open succeeds; otherwise the session's one counted insert
        // remains.
        QCOMPARE(app.form().counters().Total, opened ? 0 : 1);
        // Detached rows replace the outline, so only a failed or cancelled open that showed
        // nothing must keep the whole snapshot.
        if (!opened && !detached)
            QVERIFY(Snapshot(app) == before);
    }

    // Rows cover a direct save, Save with no file falling back to a dialog, and Save As onto new,
    // existing and impossible targets. written false with a non-empty name means a failure prompt.
    void save_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("saveAs"); // "-": no dialog expected; "": cancelled
        QTest::addColumn<bool>("written");
        QTest::newRow("save to the current file") << true << "Save1"
                                                  << "-" << true;
        QTest::newRow("save without a file asks") << false << "Save1"
                                                  << "new.med" << true;
        QTest::newRow("save as another file") << true << "SaveAs1"
                                              << "new.med" << true;
        QTest::newRow("save as onto an existing file") << true << "SaveAs1"
                                                       << "other.med" << true;
        QTest::newRow("save as cancelled") << true << "SaveAs1"
                                           << "" << false;
        QTest::newRow("save as onto a folder") << true << "SaveAs1"
                                               << "folder.med" << false;
        // doc.med/x.med puts a file under a regular file, so the path cannot be created.
        QTest::newRow("save as under a file") << true << "SaveAs1"
                                              << "doc.med/x.med" << false;
        // The folder none does not exist, and this row expects the save to fail rather than create
        // it.
        QTest::newRow("save as in no folder") << false << "SaveAs1"
                                              << "none/x.med" << false;
    }
    void save() {
        QFETCH(bool, withFile);
        QFETCH(QString, item);
        QFETCH(QString, saveAs);
        QFETCH(bool, written);
        Session app(withFile, 1);
        if (saveAs != "-")
            app.answerDialog(saveAs);
        const Snapshot before(app);
        // Target of the write: doc.med for a direct save, otherwise the name queued for the
        // dialog.
        const QString target = saveAs == "-" ? app.docPath : app.path(saveAs);

        app.run(item);
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        QVERIFY(app.fake.prompts->fileNames.isEmpty());
        const QList<PromptRecord> dialogs = app.fake.prompts->ofKind(Kind::SaveFile);
        QCOMPARE(dialogs.size(), saveAs == "-" ? 0 : 1);
        if (!dialogs.isEmpty()) {
            QCOMPARE(dialogs[0].request.title, "Save Data as a New Med File");
            QCOMPARE(dialogs[0].request.filter,
                     "Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");
            QCOMPARE(dialogs[0].request.defaultSuffix, "med");
            // The suggested name is a fixed prefix joined to the fake clock's date in
            // year-month-day order, with no extension.
            QCOMPARE(dialogs[0].request.fileName, "DuvuVizi_2013-05-21");
        }
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        // A cancelled dialog, with an empty name, is a quiet stop; only a name that could not be
        // written shows a failure.
        const bool failed = !written && !saveAs.isEmpty();
        QCOMPARE(failures.size(), failed ? 1 : 0);
        if (failed)
            QVERIFY2(namesFileAndReason(failures[0], target), qPrintable(failures[0]));

        if (!written) {
            // A failed or cancelled save leaves everything as it was, including the file it would
            // have overwritten and the folder in its way.
            QVERIFY(Snapshot(app) == before);
            QCOMPARE(fileBytes(app.path("other.med")), otherBytes);
            QVERIFY(QFileInfo(app.path("folder.med")).isDir());
            return;
        }
        // Byte-order mark, one TAB per level, CR LF after every line.
        QCOMPARE(fileBytes(target), withFile ? bom + "added\r\ndoc\r\n\tchild\r\n" : before.outline);
        // A successful save makes the target the current file and zeroes the counts; the caption
        // then shows the target's file name and the node count.
        QCOMPARE(app.form().document().FilePath, target);
        QCOMPARE(app.form().counters().Total, 0);
        QCOMPARE(app.form().windowTitle(), QStringLiteral("%1 - 0ch : 0ins 0ren 0del 0mov - %2 Nodes")
                                               .arg(QFileInfo(target).fileName())
                                               .arg(app.nodeCount()));
    }

    // F10 and F11 on the selected node of the real view.
    // The open and save dialogs start in the current file's folder, else in the folder last
    // used in this run, else in the user's documents folder.
    void dialogFolders_data() {
        QTest::addColumn<QString>("before"); // what happened before the dialogs were shown
        QTest::addColumn<QString>("folder"); // "documents", "program" (the test's folder), "sub"
        QTest::newRow("nothing opened yet") << ""
                                            << "documents";
        QTest::newRow("a file open") << "open sub/a.med"
                                     << "sub";
        QTest::newRow("after New") << "open sub/a.med, New"
                                   << "sub";
        // A read that fails still leaves its folder as the one the dialogs start in next.
        QTest::newRow("after a read that failed") << "open sub/missing.med"
                                                  << "sub";
        // Save As to b.med in the test's own folder moves the remembered folder there. New then
        // drops the current file, so the dialogs fall back to that folder.
        QTest::newRow("after a Save As elsewhere, then New") << "open sub/a.med, save as b.med, New"
                                                             << "program";
    }
    void dialogFolders() {
        QFETCH(QString, before);
        QFETCH(QString, folder);
        Session app(false, 0);
        // sub holds a.med, while the test's folder holds doc.med, which is why "program" expects
        // doc.med's folder.
        QVERIFY(QDir(app.fake.programFolder.path()).mkdir("sub"));
        const QString a = app.writeFile("sub/a.med", docBytes);
        // Each step queues the dialog answer, then runs its command; no step leaves unsaved
        // changes, so no question needs an answer.
        for (const QString& step : before.split(", ", Qt::SkipEmptyParts)) {
            if (step.startsWith("open ")) {
                app.answerDialog(step.mid(5));
                app.run("Open1");
            } else if (step.startsWith("save as ")) {
                app.answerDialog(step.mid(8));
                app.run("SaveAs1");
            } else {
                app.run("New1");
            }
        }
        // Resets the fake prompts before the probe, so at(0) below is the probe's dialog, not one
        // from a setup step.
        app.fake.prompts->clear();
        // Both probe dialogs are cancelled, so neither command changes what the other one sees.
        app.answerDialog("");
        app.run("Open1");
        app.answerDialog("");
        app.run("SaveAs1");

        // documents is the platform's writable documents location, sub is a.med's folder, and
        // program is the test's folder, where doc.med lies.
        const QString expected = folder == "documents"
                                     ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 : folder == "sub" ? QFileInfo(a).absolutePath()
                                                   : QFileInfo(app.docPath).absolutePath();
        QCOMPARE(app.fake.prompts->ofKind(Kind::OpenFile).at(0).request.folder, expected);
        QCOMPARE(app.fake.prompts->ofKind(Kind::SaveFile).at(0).request.folder, expected);
    }

    void dateStamps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("textAfter");
        // F10 makes or renews the date stamp on the selected node; F11 removes it.
        const int make = Qt::Key_F10;
        const int remove = Qt::Key_F11;
        const QDate may21(2013, 5, 21);
        const QDate june3(2013, 6, 3);
        QTest::newRow("make") << "Call the plumber" << make << may21 << "Call the plumber {05-21}";
        QTest::newRow("renew") << "Call the plumber {05-21}" << make << june3 << "Call the plumber {06-03}";
        QTest::newRow("make twice a day")
            << "Call the plumber {05-21}" << make << may21 << "Call the plumber {05-21}";
        QTest::newRow("remove") << "Call the plumber {06-03}" << remove << june3 << "Call the plumber";
        // Nine characters is the shortest stamped text: the stamp is the last eight characters,
        // leading space included.
        QTest::newRow("nine characters") << "x {05-21}" << remove << may21 << "x";
        QTest::newRow("inner characters unchecked") << "Task {ab-cd}" << remove << may21 << "Task";
        QTest::newRow("stamp not at the end")
            << "Call {05-21} later" << make << may21 << "Call {05-21} later {05-21}";
        QTest::newRow("ends in a blank") << "Task " << make << may21 << "Task  {05-21}";
        QTest::newRow("keeps the blank") << "Task  {05-21}" << remove << may21 << "Task ";
        // At exactly eight characters the text is not taken as a stamp, so F10 appends another one
        // and F11 does nothing.
        QTest::newRow("eight characters: make") << " {05-21}" << make << may21 << " {05-21} {05-21}";
        QTest::newRow("eight characters: remove") << " {05-21}" << remove << may21 << "";
        // Without a trailing stamp, F11 leaves the text and counters alone; the empty textAfter
        // marks this.
        QTest::newRow("unstamped: remove") << "Task" << remove << may21 << "";
    }
    void dateStamps() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, textAfter); // empty: nothing happens
        MainFormFixture app;
        QFETCH(QDate, today);
        app.fake.clock->date = today;
        OutlineModel& model = app.form().model();
        // Cleared first, so the test node and its sibling are the only two nodes, as the caption's
        // count of 2 Nodes needs.
        model.clear();
        const NodeId node = model.insertNode(model.outline().root(), 0, text);
        // The sibling shows that only the selected node's text changes.
        model.insertNode(model.outline().root(), 1, QStringLiteral("other"));
        app.showActive();
        app.form().tvMedis->setCurrentIndex(model.indexOf(node));
        // The preview is filled by hand so the test can show that the key does not rewrite it.
        app.form().mPreview->setPlainText(text);
        const QString captionBefore = app.form().windowTitle();

        QTest::keyClick(app.form().tvMedis, Qt::Key(key));
        QCOMPARE(model.outline().text(node), textAfter.isEmpty() ? text : textAfter);
        // Each handled key counts as one rename, even when the text comes out the same, as in the
        // make-twice-a-day row.
        QCOMPARE(app.form().counters().Renamed, textAfter.isEmpty() ? 0 : 1);
        QCOMPARE(app.form().windowTitle(),
                 textAfter.isEmpty() ? captionBefore : "New Med File - 1ch : 0ins 1ren 0del 0mov - 2 Nodes");
        QCOMPARE(app.form().mPreview->toPlainText(), text); // the preview keeps the old text
        QCOMPARE(model.outline().text(model.outline().child(model.outline().root(), 1)), "other");
    }

    void dateStampsWithoutSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("emptyOutline");
        for (const int key : {Qt::Key_F10, Qt::Key_F11}) {
            const QString name = QKeySequence(key).toString();
            QTest::newRow(qPrintable(name + ", nothing selected")) << key << false;
            QTest::newRow(qPrintable(name + ", empty outline")) << key << true;
        }
    }
    void dateStampsWithoutSelection() {
        QFETCH(int, key);
        QFETCH(bool, emptyOutline);
        MainFormFixture app;
        app.fake.clock->date = QDate(2013, 5, 21);
        // New1Click leaves an empty outline, so the view has no node at all to act on.
        if (emptyOutline)
            app.form().New1Click();
        app.showActive();
        app.form().tvMedis->clearSelection();
        const QByteArray outlineBefore = medBytes(app.form().model().outline());
        const QString captionBefore = app.form().windowTitle();

        QTest::keyClick(app.form().tvMedis, Qt::Key(key));
        QCOMPARE(medBytes(app.form().model().outline()), outlineBefore);
        QCOMPARE(app.form().windowTitle(), captionBefore);
        QCOMPARE(app.form().counters().Renamed, 0);
        // No prompt of any kind is raised when there is nothing to stamp.
        QVERIFY(app.fake.prompts->requests.isEmpty());
    }
};

QTEST_MAIN(TestDocumentCommands)
#include "tst_document_commands.moc"
