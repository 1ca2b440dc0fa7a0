#pragma once

#include "editing/value_kind.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Screen;

// The value entry dialog for inserting and renaming nodes: a small, sizeable tool window that
// stays on top and does not block the main window. OK hands the kind and the text on through
// valueConfirmed; the receiver acts on the node selected at that moment.
class TEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditForm(QWidget* parent = nullptr);

    // The window Normal mode centres the dialog over, and the screen Wide mode spans.
    void setPlacementSources(const QWidget* mainWindow, const Screen* screen);

    // Shows the dialog for `kind` (brought to the front when it is open already); `renameText`
    // is the selected node's text for vkRename.
    void OpenForKind(ValueKind kind, const QString& renameText = {});

    ValueKind CurrentKind = vkInsertInside;

    QLabel* lbValue;
    QLabel* lbCharCount;
    QLineEdit* edEditValue;
    QPushButton* bbOk;
    QPushButton* bbCancel;
    QRadioButton* rbWide;
    QRadioButton* rbNormal;
    QRadioButton* rbVariable;

signals:
    void valueConfirmed(ValueKind kind, const QString& text);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void edEditValueChange();
    void bbOkClick();
    void rbWideClick();
    void rbNormalClick();
    void rbVariableClick();
    void placeOverMainWindow();
    void applySizeLimits();
    QSize frameSize() const; // what the window frame adds to the client size

    const QWidget* m_mainWindow = nullptr;
    const Screen* m_screen = nullptr;
};
