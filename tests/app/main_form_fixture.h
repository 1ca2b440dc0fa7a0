#pragma once

#include "app/app_windows.h"
#include "app/debug_window.h"
#include "app/main_form.h"
#include "app/outline_model.h"
#include "fake_platform.h"

#include <QFile>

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
