/*
 * Implements every Prompts request with Qt widgets: message boxes, file and folder dialogs, and
 * the font and colour dialogs. Each dialog is modal over the active window, and returns only once
 * the user has answered.
 */
#pragma once

#include "platform/prompts.h"

// Message boxes and file dialogs shown with Qt widgets, parented to the active window.
class QtPrompts : public Prompts {
public:
    Answer question(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    // Shows the same error box as error.
    void failure(const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString folder(const QString& title, const QString& initialFolder) override;
    std::optional<QFont> font(const QFont& initial) override;
    std::optional<QColor> colour(const QColor& initial) override;
};
