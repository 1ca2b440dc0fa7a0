#include "platform/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// The real Qt dialogs, driven by a script that acts on each modal window as it opens: the test
// never waits on a box nobody answers (a watchdog closes whatever is left).

namespace {

// Runs `steps` in order, each on the modal window open at that moment, once one is open.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps)) {
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(10);
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            m_timedOut = true;
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_watchdog.start(15000);
    }
    bool finished() const { return m_steps.isEmpty() && !m_timedOut; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_steps.isEmpty() || !modal || modal == m_last || !modal->isVisible())
            return;
        m_last = modal;
        const Step step = m_steps.takeFirst();
        QTimer::singleShot(0, modal, [step, modal] { step(modal); });
    }

    QList<Step> m_steps;
    QTimer m_poll;
    QTimer m_watchdog;
    QWidget* m_last = nullptr;
    bool m_timedOut = false;
};

// In the file dialog: choose `path` and press Save (or Open).
ModalScript::Step choose(const QString& path, QString* startFolder = nullptr) {
    return [path, startFolder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        if (startFolder)
            *startFolder = dialog->directory().absolutePath();
        // Typed into the name box, as a user would (selectFile leaves a focused box alone).
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameBox);
        nameBox->setText(path);
        QMetaObject::invokeMethod(dialog, "accept"); // the Save or Open button
    };
}

// In the message box: remember its text and press the button.
ModalScript::Step answer(QMessageBox::StandardButton button, QString* text) {
    return [button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *text = box->text();
        box->button(button)->click();
    };
}

ModalScript::Step cancelDialog() {
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}

} // namespace

class TestQtPrompts : public QObject {
    Q_OBJECT
private slots:
    // The save dialog asks before replacing a file; No leaves the dialog open to choose again.
    void saveAsksBeforeReplacing_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("keep") << false;
    }
    void saveAsksBeforeReplacing() {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString existing = folder.filePath("notes.med");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QtPrompts prompts;
        QString question;
        QList<ModalScript::Step> steps{choose(existing),
                                       answer(replace ? QMessageBox::Yes : QMessageBox::No, &question)};
        if (!replace)
            steps << cancelDialog();
        ModalScript script(steps);

        const QString chosen =
            prompts.saveFileName({"Save Data as a New Med File", "Med Files|*.med|All Files|*.*", "med",
                                  "DuvuVizi", folder.path()});
        QVERIFY(script.finished());
        QVERIFY2(question.contains("notes.med"), qPrintable(question));
        QCOMPARE(chosen, replace ? existing : QString());
    }

    // A new name is taken without a question, and the dialogs open in the requested folder.
    void dialogsStartInTheRequestedFolder() {
        QTemporaryDir folder;
        const QString fresh = folder.filePath("fresh.med");
        QtPrompts prompts;
        QString startFolder;
        ModalScript script({choose(fresh, &startFolder)});
        QCOMPARE(prompts.saveFileName({"Save", "Med Files|*.med", "med", "DuvuVizi", folder.path()}), fresh);
        QVERIFY(script.finished());
        QCOMPARE(startFolder, QDir(folder.path()).absolutePath());

        QFile file(fresh);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString openFolder;
        ModalScript openScript({choose(fresh, &openFolder)});
        QCOMPARE(prompts.openFileName({"Open", "Med Files|*.med", "med", "", folder.path()}), fresh);
        QVERIFY(openScript.finished());
        QCOMPARE(openFolder, QDir(folder.path()).absolutePath());
    }
};

QTEST_MAIN(TestQtPrompts)
#include "tst_qt_prompts.moc"
