#pragma once

#include <QDialog>

class Prompts;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The fonts and colours dialog: the outline's ("Top Part") and the preview's ("Bottom Part") font
// and colours are chosen on two samples, then copied to the main window by Apply or OK. Each time
// it is shown, the samples take the main window's looks again.
class TDesignForm : public QDialog {
    Q_OBJECT
public:
    explicit TDesignForm(Prompts& prompts, QWidget* parent = nullptr);

    // The main window's panes the dialog copies from and to.
    void setTargets(QWidget* outline, QWidget* preview);

    // Shows the dialog, or only brings it to the front when it is visible already.
    void showOrRaise();

    // Copies both samples' fonts and colours to the main window's panes.
    void ApplyToMainWindow();

    void btTFontClick();
    void btTFontColorClick();
    void btTColorClick();
    void btBFontClick();
    void btBFontColorClick();
    void btBColorClick();
    void btApplyClick();
    void btOKClick();
    void btCloseClick();

    QPushButton* btOK;
    QPushButton* btApply;
    QPushButton* btClose;
    QGroupBox* gbPreview;
    QTreeWidget* tvTMedis;
    QPlainTextEdit* mmTPreview;
    QGroupBox* gbStyleList;
    QListWidget* ListBox1;
    QPushButton* btSaveCurrent;
    QPushButton* btDelete;
    QPushButton* btImport;
    QPushButton* btExport;
    QGroupBox* gbTop;
    QPushButton* btTFont;
    QLabel* lbTopFont;
    QPushButton* btTFontColor;
    QPushButton* btTColor;
    QGroupBox* gbBottom;
    QPushButton* btBFont;
    QLabel* lbBottomFont;
    QPushButton* btBFontColor;
    QPushButton* btBColor;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Copies the main window's looks into the samples; edits of the sample texts stay.
    void FormShow();
    void chooseFont(QWidget& sample, QLabel& label);
    void chooseTextColour(QWidget& sample);
    void chooseBackgroundColour(QWidget& sample);

    Prompts& m_prompts;
    QWidget* m_outline = nullptr;
    QWidget* m_preview = nullptr;
};
