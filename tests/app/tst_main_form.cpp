/*
 * Tests the main form's start-up, window placement, program-name notice, command-line loading,
 * Save As, close and in-place editing, using the fakes of MainFormFixture. Each test builds a
 * fixture and may write a settings file, registry key or outline file into the fake program folder
 * before showing the form, because start-up runs on the first show. When a file must exist before
 * the form starts with it, a second fixture is built with that path. Checks read the caption, the
 * fixture's log, the change counters and the prompts the fake recorded.
 */
#include "main_form_fixture.h"

#include "app/outline_view.h"
#include "core/failure.h"
#include "platform/program_file_name.h"

#include <QLineEdit>
#include <QTest>

using Kind = PromptRecord::Kind;

namespace {

// Byte-order mark that begins each outline file these tests write.
const QByteArray bom = "\xEF\xBB\xBF";
const QString nameNoticeTitle = QStringLiteral("Application name of file");
// Exact text of the information prompt shown when the program file's name is unexpected; it is
// compared in full.
const QString nameNoticeText = QStringLiteral(
    "Application original filename is Nodrix.exe,\n you could rename current file to be original.");

// Creates a per-user class key under the registry root; with it present, the form starts in
// integrated mode.
void markIntegrated(MemoryRegistry& registry) {
    registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med"),
                     RegistryAccess::AllAccess, true);
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void startUp_data() {
        QTest::addColumn<bool>("integrated");
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("registeredLine");
        // Without the class key the mode is portable, and a settings file beside the program adds
        // a marker to the caption.
        QTest::newRow("portable") << false << false << "Nodrix - portable mode"
                                  << "N not registered.";
        QTest::newRow("settings file") << false << true << "Nodrix - portable mode +ini"
                                       << "N not registered.";
        QTest::newRow("integrated") << true << false << "Nodrix - integrated mode"
                                    << "N registered.";
        // In integrated mode the settings file changes neither the caption nor the log.
        QTest::newRow("integrated with a file") << true << true << "Nodrix - integrated mode"
                                                << "N registered.";
    }
    void startUp() {
        QFETCH(bool, integrated);
        QFETCH(bool, settingsFile);
        MainFormFixture app;
        if (integrated)
            markIntegrated(*app.fake.registry);
        if (settingsFile)
            app.writeFile(QStringLiteral("Nodrix.ini"), {});
        // Before show, the caption is only the program name, since start-up has not run yet.
        QCOMPARE(app.form().windowTitle(), "Nodrix");

        app.form().show();
        QTEST(app.form().windowTitle(), "caption");
        QCOMPARE(app.form().isIntegrated(), integrated);
        QFETCH(QString, registeredLine);
        QCOMPARE(app.log(),
                 QStringList({app.fake.programFile->path, registeredLine, "Application name original."}));
        QCOMPARE(app.form().document().FileTitle, "New Med File");
        QVERIFY(app.form().document().FilePath.isEmpty());
        // With no file given, the form shows the 46-node guidance outline.
        QCOMPARE(app.nodeCount(), 46);
        // Integrated, the settings key is missing until the first close has written it.
        const QStringList errors = app.fake.prompts->texts(Kind::Error);
        QCOMPARE(errors.size(), integrated ? 1 : 0);
        // The settings error is the only prompt; a portable start-up raises none.
        QCOMPARE(app.fake.prompts->requests.size(), errors.size());

        // The start-up steps run on the first show only.
        app.form().hide();
        app.form().show();
        // Still three log lines after hiding and showing again, so nothing ran twice.
        QCOMPARE(app.log().size(), 3);
    }

    // Portable mode places the window's outer bounds; otherwise it keeps its designed place and
    // client size until the settings move it.
    void placement_data() {
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("outerTopLeft");
        QTest::addColumn<QSize>("outerSize"); // invalid: the client size stays 350 x 406
        QTest::newRow("portable, 1920x1080")
            << false << QSize(1920, 1080) << QPoint(1120, 180) << QSize(640, 720);
        QTest::newRow("portable, 1366x768")
            << false << QSize(1366, 768) << QPoint(797, 128) << QSize(455, 512);
        // With a settings file, the designed top-left at the origin is kept.
        QTest::newRow("settings file: as designed") << true << QSize(1920, 1080) << QPoint(0, 0) << QSize();
    }
    void placement() {
        QFETCH(bool, settingsFile);
        QFETCH(QSize, screen);
        QFETCH(QSize, outerSize);
        MainFormFixture app;
        app.fake.screen->size = screen;
        if (settingsFile)
            app.writeFile(QStringLiteral("Nodrix.ini"), {});
        app.form().show();
        QTEST(app.form().frameGeometry().topLeft(), "outerTopLeft");
        // An invalid QSize marks rows where the client size, not the outer frame, is checked.
        if (outerSize.isValid())
            QCOMPARE(app.form().frameGeometry().size(), outerSize);
        else
            QCOMPARE(app.form().size(), QSize(350, 406));
    }

    void nameNotice_data() {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<bool>("notice");
        const QString expected = expectedProgramFileName();
        QTest::newRow("expected name") << expected << false;
        // The check is case-sensitive and accepts any name that ends in the expected one.
        QTest::newRow("longer name ending in it") << "My" + expected << false;
        QTest::newRow("other case") << expected.toLower() << true;
        QTest::newRow("other name") << "Outliner" << true;
    }
    void nameNotice() {
        QFETCH(QString, programName);
        QFETCH(bool, notice);
        MainFormFixture app;
        app.fake.programFile->path = app.fake.programFolder.filePath(programName);
        app.form().show();
        const QList<PromptRecord> shown = app.fake.prompts->ofKind(Kind::Information);
        QCOMPARE(shown.size(), notice ? 1 : 0);
        if (notice) {
            QCOMPARE(shown[0].title, nameNoticeTitle);
            QCOMPARE(shown[0].text, nameNoticeText);
        }
        // The log records the name line only when no notice was shown.
        QCOMPARE(app.log().contains("Application name original."), !notice);
    }

    void commandLineFile() {
        MainFormFixture app;
        const QString path = app.writeFile(QStringLiteral("x.med"), bom + "a\r\n\tb\r\n\tc\r\n");
        // The first fixture only writes the file; the second starts the form with that path, as a
        // command-line argument would.
        MainFormFixture started(path);
        started.form().show();
        QCOMPARE(started.form().windowTitle(), "x.med - 0ch : 0ins 0ren 0del 0mov - 3 Nodes");
        QCOMPARE(started.form().document().FilePath, path);
        QCOMPARE(started.form().document().FileTitle, "x.med");
        QVERIFY(started.fake.prompts->requests.isEmpty());

        ChangeCounters& counters = started.form().counters();
        // Counts set by hand: 2 + 1 + 1 + 1 = 5, which RefreshTitle sums into Total and the
        // caption.
        counters.Inserted = 2;
        counters.Renamed = counters.Deleted = counters.Moved = 1;
        started.form().RefreshTitle();
        QCOMPARE(started.form().windowTitle(), "x.med - 5ch : 2ins 1ren 1del 1mov - 3 Nodes");
        QCOMPARE(counters.Total, 5);
        // ResetChangeCounters also zeroes the unsaved minutes, not only the four counts shown.
        counters.UnsavedMinutes = 30;
        started.form().ResetChangeCounters();
        QCOMPARE(started.form().windowTitle(), "x.med - 0ch : 0ins 0ren 0del 0mov - 3 Nodes");
        QCOMPARE(counters.Total, 0);
        QCOMPARE(counters.UnsavedMinutes, 0);
    }

    void brokenCommandLineFile_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes"); // null: no such file
        QTest::addColumn<QString>("failurePart");
        QTest::addColumn<int>("nodesAfter");
        QTest::addColumn<QString>("caption");
        const QString runMode = QStringLiteral("Nodrix - portable mode");
        // A file that cannot be read at all leaves the 46-node guidance outline and the run-mode
        // caption.
        QTest::newRow("missing") << "missing.med" << QByteArray() << "No such file or directory" << 46
                                 << runMode;
        QTest::newRow("broken UTF-8") << "broken.med" << bom + "ok\r\n\xC3\x28\r\n"
                                      << "not valid UTF-8" << 46 << runMode;
        // The first lines are shown, under a caption that names no file.
        QTest::newRow("level jump") << "jump.med" << bom + "a\r\n\t\tb\r\n"
                                    << "Invalid level (2) for item \"b\"" << 1
                                    << "New Med File - 0ch : 0ins 0ren 0del 0mov - 1 Nodes";
        // The failure text names the NUL's line and says the rest was not loaded; the two nodes
        // before it are shown.
        QTest::newRow("NUL, text after it")
            << "nul.med" << QByteArray("A\r\n\tB\0hidden\r\n\tC\r\nD\r\n", 21)
            << "A NUL character on line 2 ends the text: everything after it was not loaded." << 2
            << "New Med File - 0ch : 0ins 0ren 0del 0mov - 2 Nodes";
    }
    void brokenCommandLineFile() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failurePart);
        MainFormFixture app;
        const QString path =
            bytes.isNull() ? app.fake.programFolder.filePath(fileName) : app.writeFile(fileName, bytes);
        MainFormFixture started(path);
        started.form().show();

        const QStringList failures = started.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(namesFileAndReason(failures[0], path), qPrintable(failures[0]));
        QVERIFY2(failures[0].contains(failurePart), qPrintable(failures[0]));
        QTEST(int(started.nodeCount()), "nodesAfter");
        QTEST(started.form().windowTitle(), "caption");
        // No broken file becomes the current file, and counts start at zero even after a partial
        // load.
        QVERIFY(started.form().document().FilePath.isEmpty());
        QCOMPARE(started.form().counters().Total, 0);
    }

    // A file broken half-way leaves part of it on screen; Save must then ask for a name rather
    // than write that part over the file that was current before.
    void partialReadDetachesTheCurrentFile_data() {
        QTest::addColumn<QByteArray>("brokenBytes");
        QTest::addColumn<int>("nodesRead");
        QTest::newRow("level jump") << bom + "x\r\n\t\ty\r\n" << 1;
        QTest::newRow("NUL") << QByteArray("A\r\n\tB\0hidden\r\n\tC\r\nD\r\n", 21) << 2;
    }
    void partialReadDetachesTheCurrentFile() {
        QFETCH(QByteArray, brokenBytes);
        MainFormFixture app;
        const QByteArray goodBytes = bom + "good\r\n";
        const QString good = app.writeFile(QStringLiteral("good.med"), goodBytes);
        const QString broken = app.writeFile(QStringLiteral("broken.med"), brokenBytes);
        // good.med becomes the current file first, so the test can show that the broken load
        // clears FilePath instead of keeping good.med.
        app.form().LoadOutlineFile(good);
        // For a broken file, LoadOutlineFile throws Failure after keeping the nodes read before
        // the fault.
        QVERIFY_THROWS_EXCEPTION(Failure, app.form().LoadOutlineFile(broken));
        QTEST(int(app.nodeCount()), "nodesRead");
        QVERIFY(app.form().document().FilePath.isEmpty());

        // Ctrl+S asks for a name; cancelled, neither file changes.
        app.showActive();
        // An empty name answers the save dialog as Cancel.
        app.fake.prompts->fileNames.enqueue(QString());
        QTest::keyClick(app.form().tvMedis, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(app.fake.prompts->ofKind(Kind::SaveFile).size(), 1);
        QCOMPARE(fileBytes(good), goodBytes);
        QCOMPARE(fileBytes(broken), brokenBytes);
    }

    void saveDocumentAs() {
        MainFormFixture app;
        app.fake.clock->date = QDate(2013, 5, 21);
        const QString target = app.fake.programFolder.filePath(QStringLiteral("saved.med"));
        app.fake.prompts->fileNames.enqueue(target);
        // One counted insert puts a change in the caption before the save, so its reset to zero is
        // visible.
        app.form().counters().Inserted = 1;
        app.form().RefreshTitle();

        QVERIFY(app.form().SaveDocumentAs());
        const FileDialogRequest request = app.fake.prompts->ofKind(Kind::SaveFile).at(0).request;
        QCOMPARE(request.title, "Save Data as a New Med File");
        QCOMPARE(request.filter, "Med Files|*.med|Text Files|*.med;*.txt;*.inf;*.ini|All Files|*.*");
        QCOMPARE(request.defaultSuffix, "med");
        QCOMPARE(request.fileName, "DuvuVizi_2013-05-21");
        QCOMPARE(app.form().document().FilePath, target);
        QCOMPARE(app.form().windowTitle(), "saved.med - 0ch : 0ins 0ren 0del 0mov - 46 Nodes");
        // Forty-six nodes give forty-six lines, each ending in CR LF.
        QCOMPARE(fileBytes(target).count("\r\n"), 46);
    }

    void close_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QString>("saveAs"); // "-": no dialog expected, "": cancelled, "/": a folder
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("failure");
        using A = Prompts::Answer;
        QTest::newRow("no changes") << false << false << QList<A>{} << "-" << true << false;
        QTest::newRow("cancel") << true << false << QList<A>{A::Cancel} << "-" << false << false;
        QTest::newRow("no") << true << false << QList<A>{A::No} << "-" << true << false;
        QTest::newRow("yes, direct save") << true << true << QList<A>{A::Yes} << "-" << true << false;
        QTest::newRow("yes, save as") << true << false << QList<A>{A::Yes} << "saved.med" << true << false;
        QTest::newRow("yes, save as cancelled") << true << false << QList<A>{A::Yes} << "" << false << false;
        // A folder as the target makes the write fail: one failure prompt, and the window stays
        // open.
        QTest::newRow("yes, write fails") << true << false << QList<A>{A::Yes} << "/" << false << true;
    }
    void close() {
        QFETCH(bool, edited);
        QFETCH(bool, hasFile);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(bool, closed);
        MainFormFixture files;
        const QString current =
            hasFile ? files.writeFile(QStringLiteral("doc.med"), bom + "doc\r\n") : QString();
        // With hasFile the form starts on doc.med, so Yes saves without a dialog; otherwise
        // current is empty and the guidance outline is shown.
        MainFormFixture app(current);
        app.form().show();
        if (edited) {
            // Adds a node and counts it, so close has unsaved data to ask about.
            app.form().model().insertNode(app.form().model().outline().root(), 0, QStringLiteral("added"));
            app.form().counters().Inserted += 1;
            app.form().RefreshTitle();
        }
        for (Prompts::Answer answer : answers)
            app.fake.prompts->answers.enqueue(answer);
        QString target; // a cancelled dialog answers an empty name
        if (saveAs == "/")
            target = app.fake.programFolder.path(); // a folder is in the way: the write fails
        else if (saveAs.endsWith(".med"))
            target = app.fake.programFolder.filePath(saveAs);
        if (saveAs != "-")
            app.fake.prompts->fileNames.enqueue(target);
        const QString captionBefore = app.form().windowTitle();

        // QWidget::close returns whether the window accepted the close; a refused close keeps it
        // visible.
        QCOMPARE(app.form().close(), closed);
        QCOMPARE(app.form().isVisible(), !closed);
        QVERIFY(app.fake.prompts->unexpected.isEmpty());
        // Every queued answer and file name must be used, so a close that asks fewer questions
        // fails here.
        QVERIFY(app.fake.prompts->answers.isEmpty() && app.fake.prompts->fileNames.isEmpty());
        const QList<PromptRecord> questions = app.fake.prompts->ofKind(Kind::Question);
        QCOMPARE(questions.size(), edited ? 1 : 0);
        if (edited) {
            QCOMPARE(questions[0].title, "Unsaved data can be saved or lost");
            QCOMPARE(questions[0].text, "Save changes and exit?");
        }
        QFETCH(bool, failure);
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), failure ? 1 : 0);
        if (failure)
            QVERIFY2(namesFileAndReason(failures[0], target), qPrintable(failures[0]));
        // Only a plain No discards the edits, and only then is the log's last line the
        // exit-without-saving notice.
        const bool discarded = answers == QList<Prompts::Answer>{Prompts::Answer::No};
        QCOMPARE(app.log().last() == "exiting without saving data.", discarded);

        // Where a save should have landed: the current file, else a .med target from the dialog. A
        // folder or a cancel leaves none.
        const QString written = hasFile ? current : (target.endsWith(".med") ? target : QString());
        if (!written.isEmpty()) {
            QVERIFY(fileBytes(written).startsWith(bom + "added\r\n"));
            QCOMPARE(app.form().counters().Total, 0);
        } else if (!closed) {
            QCOMPARE(app.form().windowTitle(), captionBefore); // nothing saved, still counted as unsaved
            QCOMPARE(app.form().counters().Total, 1);
            QCOMPARE(app.form().document().FilePath, current);
        }
    }

    // An in-place edit through the view: a click on the selected node opens the editor.
    void inPlaceEdit() {
        MainFormFixture app;
        app.form().show();
        // Waits until the window is exposed, so the view has laid out its rows and visualRect
        // gives a usable point.
        QVERIFY(QTest::qWaitForWindowExposed(&app.form()));
        OutlineView* view = app.form().tvMedis;
        const QModelIndex first = app.form().model().index(0, 0);
        const QPoint onText = view->visualRect(first).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onText); // selects
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onText); // opens the editor
        QLineEdit* editor = nullptr;
        // The editor appears after a turn of the event loop, so the lookup is retried until a
        // visible line edit is found.
        QTRY_VERIFY((editor = view->viewport()->findChild<QLineEdit*>()) && editor->isVisible());

        // Selects all first, so the typed text replaces the old name instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Renamed in place"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(first.data().toString(), "Renamed in place"); // the delegate commits from the loop
        // Counted as a rename, so closing asks before the edit is lost.
        QCOMPARE(app.form().windowTitle(), "New Med File - 1ch : 0ins 1ren 0del 0mov - 46 Nodes");
        QCOMPARE(app.form().counters().Renamed, 1);
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
