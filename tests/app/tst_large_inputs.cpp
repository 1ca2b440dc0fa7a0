#include "main_form_fixture.h"

#include "strange_inputs.h"

#include <QTest>

// Outlines of an unusual size or shape in the real window: each loads, shows, scrolls to its end
// and saves back byte for byte, without a hang (the benchmark times them).

class TestLargeInputs : public QObject {
    Q_OBJECT
private slots:
    void loadsShowsScrollsAndSaves_data() {
        QTest::addColumn<int>("index");
        const QList<StrangeInput> inputs = strangeInputs();
        for (int index = 0; index < inputs.size(); ++index)
            QTest::newRow(qPrintable(inputs[index].name)) << index;
    }
    void loadsShowsScrollsAndSaves() {
        QFETCH(int, index);
        const StrangeInput input = strangeInputs().at(index);
        MainFormFixture app;
        const QString path = app.writeFile(input.fileName, input.bytes);
        app.showActive();
        app.form().LoadOutlineFile(path);
        QCOMPARE(app.nodeCount(), input.nodes);
        app.form().tvMedis->viewport()->grab();

        // Down the first node's line of descendants (the whole chain in the deep outline), each
        // opened and painted, then to the last row and back.
        OutlineView* view = app.form().tvMedis;
        QTest::keyClick(view, Qt::Key_Home);
        for (int level = 0; level < 100; ++level) {
            QTest::keyClick(view, Qt::Key_Right);
            QTest::keyClick(view, Qt::Key_Right);
        }
        view->viewport()->grab();
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End}) {
            QTest::keyClick(view, key);
            view->viewport()->grab();
        }

        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(app.fake.prompts->texts(PromptRecord::Kind::Failure).isEmpty());
        QCOMPARE(fileBytes(path), input.bytes);
    }
};

QTEST_MAIN(TestLargeInputs)
#include "tst_large_inputs.moc"
