/*
 * Shows the Prompts dialogs as modal Qt widgets parented to whichever window is active. Message
 * boxes all go through showBox, which runs a QMessageBox and hands back the button pressed. The
 * open and save dialogs go through runFileDialog, which configures one QFileDialog from a
 * FileDialogRequest. The folder, font and colour dialogs use Qt's static helpers, and each turns a
 * cancel into an empty string or nullopt.
 */
#include "platform/qt/qt_prompts.h"

#include "platform/file_filter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace {

// Returns the standard button that closed the box.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    // With a Cancel button present, Escape or closing the box answers Cancel rather than the box's
    // own choice.
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    // exec returns the pressed standard button's value, so the cast recovers it.
    return QMessageBox::StandardButton(box.exec());
}

// The dialog opens in the requested folder on the first filter; a typed name without an
// extension gets the default suffix; the save dialog asks before replacing an existing file.
QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(mode);
    // An open dialog accepts only a file that exists; a save dialog accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    // The program's "Name|patterns" filter form is converted to Qt's name filters; when none
    // result, the dialog keeps Qt's default filtering.
    const QStringList filters = toQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog, or one accepted with no file selected, gives the empty string callers
    // read as cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

Prompts::Answer QtPrompts::question(const QString& title, const QString& text) {
    switch (showBox(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and any other value exec could return, answers Cancel.
    default:
        return Answer::Cancel;
    }
}

void QtPrompts::information(const QString& title, const QString& text) {
    showBox(QMessageBox::Information, title, text, QMessageBox::Ok);
}

void QtPrompts::warning(const QString& title, const QString& text) {
    showBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void QtPrompts::error(const QString& text) {
    // The title is the application's display name, not one given by the caller.
    showBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QtPrompts::failure(const QString& text) {
    // A failure is shown exactly as an error box.
    error(text);
}

QString QtPrompts::openFileName(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtPrompts::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString QtPrompts::folder(const QString& title, const QString& initialFolder) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialFolder);
}

std::optional<QFont> QtPrompts::font(const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    // ok is false when the dialog was cancelled, whatever font it returns.
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> QtPrompts::colour(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    // getColor returns an invalid colour on cancel, which becomes nullopt.
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}
