#pragma once

#include "app/app_windows.h"
#include "app/debug_window.h"
#include "app/main_form.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/file_failure.h"
#include "fake_platform.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// A file's whole content; empty when it can't be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a failure text names the file by its full path, in quotes, and gives a reason after it.
inline bool namesFileAndReason(const QString& failure, const QString& path) {
    const QString named = u'"' + fullPathForMessage(path) + u'"';
    const qsizetype at = failure.indexOf(named);
    return at >= 0 && failure.mid(at + named.size()).contains(QRegularExpression(QStringLiteral("\\w{2,}")));
}

// The program's six windows over fake system services, in one line:
//     MainFormFixture app;                  // or MainFormFixture app(commandLineFile)
//     app.fake.prompts->answers.enqueue(Prompts::Answer::No);
//     app.form().show();                    // runs the start-up steps
struct MainFormFixture {
    explicit MainFormFixture(const QString& commandLineFile = {})
        : windows(fake.platform(), commandLineFile) {}

    TMainForm& form() { return *windows.mainForm; }
    QStringList log() const { return windows.debug->lines(); }
    qsizetype nodeCount() { return form().model().outline().nodeCount(); }

    // Shows the main window as the active one, so its shortcut keys reach the outline.
    void showActive() {
        form().show();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().tvMedis->setFocus();
    }

    // A file beside the fake program file, holding `bytes`; returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = fake.programFolder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s", qPrintable(path));
        return path;
    }

    FakePlatform fake;
    AppWindows windows;
};
