/*
 * Tests which command-line argument the program opens as its file. commandLineFile takes the whole
 * list, program name first, and returns the first argument after the name, skipping one leading
 * "--". It returns an empty string when there is no such argument.
 */
#include "core/command_line.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Every argument is the program's: one that looks like an option is a file name, and "--"
    // ends the options.
    void fileArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{"Nodrix"} << "";
        QTest::newRow("a file") << QStringList{"Nodrix", "/x/a.med"} << "/x/a.med";
        QTest::newRow("further arguments ignored") << QStringList{"Nodrix", "a.med", "b.med"} << "a.med";
        QTest::newRow("a name like a Qt option") << QStringList{"Nodrix", "-reverse"} << "-reverse";
        QTest::newRow("a name like a Qt option with a value")
            << QStringList{"Nodrix", "-style", "x"} << "-style";
        // Only a "--" right after the program name is skipped, so a second "--", or one after the
        // file, is an argument like any other.
        QTest::newRow("-- then a file") << QStringList{"Nodrix", "--", "-reverse"} << "-reverse";
        QTest::newRow("-- alone") << QStringList{"Nodrix", "--"} << "";
        QTest::newRow("-- named after --") << QStringList{"Nodrix", "--", "--"} << "--";
        QTest::newRow("-- after the file") << QStringList{"Nodrix", "a.med", "--"} << "a.med";
        QTest::newRow("blanks kept") << QStringList{"Nodrix", " my notes.med"} << " my notes.med";
    }
    void fileArgument() {
        QFETCH(QStringList, arguments);
        QTEST(commandLineFile(arguments), "file");
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
