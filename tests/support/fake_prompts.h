#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QQueue>

// One prompt the program asked for.
struct PromptRecord {
    enum class Kind {
        Question,
        Information,
        Warning,
        Error,
        Failure,
        OpenFile,
        SaveFile,
        Folder,
        Font,
        Colour
    };
    Kind kind;
    QString title;             // empty for Error and Failure, which carry the application title
    QString text;              // the message; for Folder the initial folder
    FileDialogRequest request; // OpenFile and SaveFile
    QFont font;                // the font a Font dialog opened on
    QColor colour;             // the colour a Colour dialog opened on
};

// Prompts answered by the test: questions from `answers`, file dialogs from `fileNames`, folder
// browsers from `folders`, font and colour dialogs from `fonts` and `colours` (std::nullopt
// cancels). With an empty queue a question answers Cancel and a dialog is cancelled; such a prompt is also
// listed in `unexpected`, so a test can assert there was none. Nothing is ever shown.
class FakePrompts : public Prompts {
public:
    QList<PromptRecord> requests;
    QList<PromptRecord> unexpected;
    QQueue<Answer> answers;
    QQueue<QString> fileNames;
    QQueue<QString> folders;
    QQueue<std::optional<QFont>> fonts;
    QQueue<std::optional<QColor>> colours;

    Answer question(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void failure(const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString folder(const QString& title, const QString& initialFolder) override;
    std::optional<QFont> font(const QFont& initial) override;
    std::optional<QColor> colour(const QColor& initial) override;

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
