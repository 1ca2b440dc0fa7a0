/*
 * Checks copyProgramFile: a large executable copied over an older target must arrive whole, stay
 * executable and leave no extra file behind, while each failing case must return false and leave
 * the existing file whole.
 */
#include "core/program_copy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgramCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesAndReplacesKeepingItExecutable() {
        QTemporaryDir dir;
        const QString source = dir.filePath("Outliner");
        // 3 << 20 is 3 MiB of 'x'.
        const QByteArray program(3 << 20, 'x'); // more than one chunk
        QVERIFY(writeFile(source, program));
        // Owner-execute is set on the source so the check below shows the copy carries it.
        QVERIFY(QFile::setPermissions(source, QFile::permissions(source) | QFile::ExeOwner));
        const QString target = dir.filePath("Nodrix");
        QVERIFY(writeFile(target, "old copy"));

        QVERIFY(copyProgramFile(source, target));
        QCOMPARE(contentOf(target), program);
        QVERIFY(QFileInfo(target).isExecutable());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // nothing left beside it
    }

    void failures_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // Copying a file onto itself counts as a failure.
        QTest::newRow("onto itself") << "Nodrix"
                                     << "Nodrix";
        QTest::newRow("missing folder") << "Nodrix"
                                        << "no/such/Nodrix";
        QTest::newRow("folder is a file") << "Nodrix"
                                          << "Nodrix/Nodrix";
        // A missing source fails even though the target folder exists.
        QTest::newRow("missing source") << "gone"
                                        << "copy";
    }

    void failures() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Nodrix"), "program"));
        QVERIFY(!copyProgramFile(dir.filePath(source), dir.filePath(target)));
        QCOMPARE(contentOf(dir.filePath("Nodrix")), "program"); // the existing file stays whole
    }
};

QTEST_GUILESS_MAIN(TestProgramCopy)
#include "tst_program_copy.moc"
