#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// What a file dialog is asked to show. An empty result of a dialog means it was cancelled.
// A save dialog asks before it replaces an existing file, as every desktop's does; the name it
// returns is one the user agreed to replace.
struct FileDialogRequest {
    QString title;
    QString filter;        // the program's own form: "Med Files|*.med|Text Files|*.med;*.txt|All Files|*.*"
    QString defaultSuffix; // appended to a typed name without an extension, e.g. "med"
    QString fileName;      // proposed name (save) or empty
    QString folder;        // the folder the dialog starts in; empty: the platform's choice
};

// Message boxes and the file, font and colour dialogs. The system implementation shows Qt dialogs; tests
// script a fake that records every request and answers from a queue, so no test ever waits on a modal box.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel, Ok };

    virtual ~Prompts() = default;

    // Question icon, Yes / No / Cancel; closing the box otherwise answers Cancel.
    virtual Answer question(const QString& title, const QString& text) = 0;
    // Information icon and one OK button.
    virtual void information(const QString& title, const QString& text) = 0;
    // Warning icon (exclamation mark) and one OK button.
    virtual void warning(const QString& title, const QString& text) = 0;
    // Error icon and one OK button, with the application title.
    virtual void error(const QString& text) = 0;
    // The error box for a failure that stopped a command: the failure's text under the application title.
    virtual void failure(const QString& text) = 0;

    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // The folder browser; returns the chosen folder's path, or empty when cancelled.
    virtual QString folder(const QString& title, const QString& initialFolder) = 0;
    // The font dialog, opened on `initial`; the chosen font, or nothing when cancelled.
    virtual std::optional<QFont> font(const QFont& initial) = 0;
    // The colour dialog, opened on `initial` with its custom colours shown; the chosen colour, or
    // nothing when cancelled.
    virtual std::optional<QColor> colour(const QColor& initial) = 0;
};
