#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QQueue>

// One prompt the program asked for.
struct PromptRecord {
    enum class Kind { Question, Information, Warning, Error, Failure, OpenFile, SaveFile, Folder };
    Kind kind;
    QString title;             // empty for Error and Failure, which carry the application title
    QString text;              // the message; for Folder the initial folder
    FileDialogRequest request; // OpenFile and SaveFile
};

// Prompts answered by the test: questions from `answers`, file dialogs from `fileNames`, folder
// browsers from `folders`. With an empty queue a question answers Cancel and a dialog is cancelled
// (empty string); such a prompt is also listed in `unexpected`, so a test can assert there was none.
// Nothing is ever shown.
class FakePrompts : public Prompts {
public:
    QList<PromptRecord> requests;
    QList<PromptRecord> unexpected;
    QQueue<Answer> answers;
    QQueue<QString> fileNames;
    QQueue<QString> folders;

    Answer question(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void failure(const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString folder(const QString& title, const QString& initialFolder) override;

    // The requests of one kind, in order.
    QList<PromptRecord> ofKind(PromptRecord::Kind kind) const;
    // The texts of the requests of one kind, in order.
    QStringList texts(PromptRecord::Kind kind) const;
    void clear();

private:
    void record(PromptRecord::Kind kind, const QString& title, const QString& text,
                const FileDialogRequest& request = {});
    template <typename T> T answerFrom(QQueue<T>& queue, T whenEmpty);
};
