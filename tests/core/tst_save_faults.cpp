#include "core/atomic_save.h"
#include "core/failure.h"
#include "core/file_failure.h"
#include "core/med_format.h"
#include "core/outline_builder.h"
#include "fault_injection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Saves that the system stops half-way or refuses: whatever happens, the error names the file
// and the system's reason, the old file stays byte for byte, no temporary file is left, and the
// next save to a good place works.

namespace {

const QByteArray OldBytes = "\xEF\xBB\xBF"
                            "old\r\n\tkept\r\n";

// An outline of about 40 KB, well past the small disk of the tests.
Outline bigOutline() {
    OutlineBuilder builder;
    for (int row = 0; row < 1000; ++row)
        builder.append(row % 3, QStringLiteral("note %1 with some words").arg(row));
    return builder.finish();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below `folder`, with sizes, so a leftover temporary file or a changed file shows.
QStringList contents(const QString& folder) {
    QStringList entries;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        entries << info.fileName() + QStringLiteral(":%1").arg(info.isDir() ? -1 : info.size());
        if (info.isDir())
            for (const QString& inner : contents(info.filePath()))
                entries << info.fileName() + u'/' + inner;
    }
    return entries;
}

enum class Fault { DiskFull, ReadOnlyFolder, ParentIsAFile, TargetIsAFolder, FolderRemoved };

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void failedSave_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("target"); // inside the test folder
        QTest::addColumn<QString>("reason"); // the system's words, when they are the same everywhere
        QTest::addColumn<bool>("asBytes");   // saveAtomically of bytes instead of an outline
        QTest::newRow("disk fills up") << Fault::DiskFull << "notes/doc.med"
                                       << "File too large" << false;
        QTest::newRow("disk fills up, bytes") << Fault::DiskFull << "notes/doc.med"
                                              << "File too large" << true;
        QTest::newRow("folder without write permission") << Fault::ReadOnlyFolder << "notes/doc.med"
                                                         << "Permission denied" << false;
        QTest::newRow("parent is a file") << Fault::ParentIsAFile << "notes/doc.med/x.med"
                                          << "" << false;
        QTest::newRow("target is a folder") << Fault::TargetIsAFolder << "notes/dir.med"
                                            << "" << false;
        QTest::newRow("folder removed") << Fault::FolderRemoved << "gone/doc.med"
                                        << "No such file or directory" << true;
    }
    void failedSave() {
        QFETCH(Fault, fault);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QFETCH(bool, asBytes);
        QTemporaryDir root;
        // Others may pass through (the unprivileged user of ReadOnlyFolder), not write.
        QFile::setPermissions(root.path(),
                              QFile::permissions(root.path()) | QFile::ExeOther | QFile::ExeGroup);
        const QString notes = root.filePath("notes");
        QVERIFY(QDir().mkpath(notes + "/dir.med"));
        QVERIFY(writeFile(notes + "/doc.med", OldBytes));
        const QString path = root.filePath(target);
        const QStringList before = contents(root.path());
        const Outline outline = bigOutline();
        const QByteArray content = medBytes(outline);

        QString failure;
        {
            std::optional<FileSizeLimit> disk;
            std::optional<ReadOnlyFolder> locked;
            if (fault == Fault::DiskFull)
                disk.emplace(OldBytes.size() + 100);
            if (fault == Fault::ReadOnlyFolder)
                locked.emplace(notes);
            if ((disk && !disk->available()) || (locked && !locked->available()))
                QSKIP("the system can't inject this fault");
            try {
                if (asBytes)
                    saveAtomically(path, content);
                else
                    writeMedFile(outline, path);
            } catch (const Failure& caught) {
                failure = caught.text();
            }
        }
        QVERIFY2(!failure.isEmpty(), "the save reported success");
        QVERIFY2(failure.startsWith("Cannot save file \"" + fullPathForMessage(path) + "\". "),
                 qPrintable(failure));
        QVERIFY2(!failure.contains("Unknown error"), qPrintable(failure));
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        QCOMPARE(contents(root.path()), before); // no temporary file, nothing changed
        QCOMPARE(fileBytes(notes + "/doc.med"), OldBytes);

        // The same outline saves to a good place once the fault is gone.
        writeMedFile(outline, notes + "/doc.med");
        QCOMPARE(fileBytes(notes + "/doc.med"), content);
    }

    // A file removed after it was opened is simply written anew.
    void removedFileIsWrittenAgain() {
        QTemporaryDir root;
        const QString path = root.filePath("doc.med");
        QVERIFY(writeFile(path, OldBytes));
        const MedReadResult read = readMedFile(path);
        QVERIFY(QFile::remove(path));
        writeMedFile(read.outline, path);
        QCOMPARE(fileBytes(path), OldBytes);
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.med"});
    }
};

QTEST_APPLESS_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
