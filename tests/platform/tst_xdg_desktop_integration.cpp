/*
 * Exercises XdgDesktopIntegration. It registers a file type by writing icons, a MIME package, a
 * .desktop entry and mimeapps.list into the user's or the system's data folder, and it creates
 * desktop launchers. The Fixture passes temporary folders and a callback that records each tool
 * call instead of running it. After a registration, notifyAssociationsChanged runs the update
 * tools for the folder that was written.
 */
#include "core/failure.h"
#include "platform/xdg_desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One recorded tool run: the program and its argument list.
struct ToolCall {
    QString program;
    QStringList arguments;
};

FileTypeRegistration medType(bool allUsers) {
    FileTypeRegistration type;
    type.allUsers = allUsers;
    type.programPath = QStringLiteral("/opt/Nodrix/Nodrix");
    type.extension = QStringLiteral("med");
    type.contentType = QStringLiteral("text/NodrixOutlinery");
    type.description = QStringLiteral("Nodrix Outlinery");
    type.programName = QStringLiteral("Nodrix");
    // The icon contents are opaque bytes; the checks below expect them written unchanged.
    type.applicationIcon = QByteArray("\x89PNG application");
    type.documentIcon = QByteArray("\x89PNG document");
    return type;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Temporary user and system data folders and a desktop, with the tools recorded instead of run.
struct Fixture {
    // Declared before desktop, so members are initialised in that order and the folder exists when
    // desktop is built from its paths.
    QTemporaryDir root;
    QList<ToolCall> tools;
    // The folders are given in the order user data, system data, desktop.
    XdgDesktopIntegration desktop{{root.filePath("user"), root.filePath("system"), root.filePath("Desktop")},
                                  [this](const QString& program, const QStringList& arguments) {
                                      tools.append({program, arguments});
                                  }};

    QString path(const QString& relative) const { return root.filePath(relative); }
    // Lists only the top-level entries of the temporary root.
    QStringList allFiles() const {
        QStringList files;
        const QDir dir(root.path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            files << name;
        return files;
    }
};

} // namespace

class TestXdgDesktopIntegration : public QObject {
    Q_OBJECT
private slots:
    void fileTypeGoesToTheScopesDataFolder_data() {
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("other");
        QTest::newRow("current user") << false << "user"
                                      << "system";
        QTest::newRow("all users") << true << "system"
                                   << "user";
    }

    void fileTypeGoesToTheScopesDataFolder() {
        QFETCH(bool, allUsers);
        QFETCH(QString, folder);
        QFETCH(QString, other);
        Fixture f;
        f.desktop.registerFileType(medType(allUsers));

        // The trailing slash lets the relative paths below be appended directly.
        const QString data = f.path(folder) + u'/';
        // Icons are named after the program name, and after the content type with "/" turned into
        // "-".
        QCOMPARE(contentOf(data + "icons/hicolor/48x48/apps/Nodrix.png"), "\x89PNG application");
        QCOMPARE(contentOf(data + "icons/hicolor/48x48/mimetypes/text-NodrixOutlinery.png"),
                 "\x89PNG document");
        QVERIFY(contentOf(data + "mime/packages/Nodrix.xml").contains("pattern=\"*.med\""));
        const QByteArray entry = contentOf(data + "applications/Nodrix.desktop");
        // Exec quotes the program path and passes the opened file as %f.
        QVERIFY(entry.contains("Exec=\"/opt/Nodrix/Nodrix\" %f\n"));
        QVERIFY(entry.contains("MimeType=text/NodrixOutlinery;\n"));
        QVERIFY(contentOf(data + "applications/mimeapps.list")
                    .contains("text/NodrixOutlinery=Nodrix.desktop;\n"));
        // The other scope and the desktop are untouched, and registering runs no tools.
        QVERIFY(!QFileInfo::exists(f.path(other)));
        QVERIFY(!QFileInfo::exists(f.path("Desktop")));
        QVERIFY(f.tools.isEmpty());

        // The databases of that folder are refreshed once, with argument lists.
        f.desktop.notifyAssociationsChanged();
        QCOMPARE(f.tools.size(), 2);
        QCOMPARE(f.tools[0].program, "update-mime-database");
        QCOMPARE(f.tools[0].arguments, QStringList{data + "mime"});
        QCOMPARE(f.tools[1].program, "update-desktop-database");
        QCOMPARE(f.tools[1].arguments, QStringList{data + "applications"});
        // A second notify with no new registration runs nothing.
        f.desktop.notifyAssociationsChanged();
        QCOMPARE(f.tools.size(), 2);
    }

    // Registering again with a new program path rewrites the entry; no trace of the old path
    // remains.
    void secondRegistrationReplacesTheFirst() {
        Fixture f;
        f.desktop.registerFileType(medType(false));
        FileTypeRegistration moved = medType(false);
        moved.programPath = "/home/u/apps/Nodrix";
        f.desktop.registerFileType(moved);
        const QByteArray entry = contentOf(f.path("user/applications/Nodrix.desktop"));
        QVERIFY(entry.contains("Exec=\"/home/u/apps/Nodrix\" %f"));
        QVERIFY(!entry.contains("/opt/"));
    }

    // A data folder that can't be written gives a failure naming the place and the reason.
    void unwritableDataFolder() {
        Fixture f;
        // A regular file takes the place of the user data folder, so its subfolders can't be
        // created.
        QFile blocker(f.path("user"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        try {
            f.desktop.registerFileType(medType(false));
            QFAIL("no failure");
        } catch (const Failure& failure) {
            // The failure names the place in native separators.
            QVERIFY2(failure.text().contains(QDir::toNativeSeparators(f.path("user"))),
                     qPrintable(failure.text()));
            QVERIFY(failure.text().contains("Cannot create folder"));
        }
    }

    // The launcher is named after the shortcut's third field plus ".desktop", is made executable,
    // and its Exec line has no %f.
    void launcherOnTheDesktop() {
        Fixture f;
        QVERIFY(QDir().mkpath(f.path("Desktop")));
        const ShortcutRequest shortcut{"/opt/Nodrix/Nodrix", "Create structured data", "Outlinery - Nodrix"};
        QVERIFY(f.desktop.createDesktopShortcut(shortcut));
        const QString launcher = f.path("Desktop/Outlinery - Nodrix.desktop");
        QVERIFY(contentOf(launcher).contains("Exec=\"/opt/Nodrix/Nodrix\"\n"));
        QVERIFY(QFileInfo(launcher).isExecutable());

        // Replaced by the next install's.
        QVERIFY(f.desktop.createDesktopShortcut(
            {"/home/u/Nodrix", "Create structured data", "Outlinery - Nodrix"}));
        QVERIFY(contentOf(launcher).contains("Exec=\"/home/u/Nodrix\"\n"));
        // The second launcher replaces the first in place, leaving one file.
        QCOMPARE(QDir(f.path("Desktop")).entryList(QDir::Files).size(), 1);
    }

    // Without a Desktop folder, the call returns false and creates nothing at all.
    void missingDesktopFolderIsNotCreated() {
        Fixture f;
        QVERIFY(!f.desktop.createDesktopShortcut({"/opt/Nodrix/Nodrix", "x", "Outlinery - Nodrix"}));
        QVERIFY(f.allFiles().isEmpty());
    }

    // userData follows XDG_DATA_HOME, while systemData is checked as "/usr/local/share". The
    // default install folder ends with a slash.
    void systemFoldersFollowTheEnvironment() {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        const XdgDesktopIntegration::Folders folders = XdgDesktopIntegration::systemFolders();
        QCOMPARE(folders.userData, home.filePath("data"));
        QCOMPARE(folders.systemData, "/usr/local/share");
        QVERIFY(!folders.desktop.isEmpty());
        QCOMPARE(XdgDesktopIntegration().defaultInstallFolder(), "/opt/Nodrix/");
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TestXdgDesktopIntegration)
#include "tst_xdg_desktop_integration.moc"
