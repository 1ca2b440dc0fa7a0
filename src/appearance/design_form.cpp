/*
 * Runs the fonts and colours dialog. Each show that is not spontaneous centres it on the primary
 * screen and copies the main window's panes into the two samples. The font and colour buttons edit
 * only a sample, through the prompts, and only when a choice is made. Apply and OK copy the
 * samples back to the panes, so nothing reaches the main window before one of them is pressed. The
 * targets must be set with setTargets first; while a target is null, that pane is neither read nor
 * written.
 */
#include "appearance/design_form.h"

#include "appearance/design_form_layout.h"
#include "appearance/pane_colours.h"
#include "appearance/pane_fonts.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// Copies a pane's looks: its background, its font (face, size, style) and its text colour.
void copyLooks(const QWidget& from, QWidget& to) {
    // Background first, then font, then text colour; each colour setter rebuilds the palette from
    // both stored colours.
    setBackgroundColour(to, backgroundColour(from));
    to.setFont(from.font());
    setTextColour(to, textColour(from));
}

// The colour dialog's custom colours as designed: a dark blue, then fifteen white ones.
void presetCustomColours() {
    // The colour dialog's custom colours are shared by the whole application, so building a second
    // form resets them again.
    QColorDialog::setCustomColor(0, QColor(0x09, 0x26, 0x37));
    for (int i = 1; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
}

} // namespace

TDesignForm::TDesignForm(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts) {
    setObjectName(QStringLiteral("DesignForm"));
    setWindowTitle(QStringLiteral("Change Appearance ")); // the trailing blank is part of the caption
    // A tool window with only a title and a close button, since CustomizeWindowHint drops the
    // other title bar buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing this dialog is not counted when the application decides whether its last window has
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(designedFont(8));
    buildDesignFormLayout(*this);
    presetCustomColours();

    connect(btTFont, &QPushButton::clicked, this, &TDesignForm::btTFontClick);
    connect(btTFontColor, &QPushButton::clicked, this, &TDesignForm::btTFontColorClick);
    connect(btTColor, &QPushButton::clicked, this, &TDesignForm::btTColorClick);
    connect(btBFont, &QPushButton::clicked, this, &TDesignForm::btBFontClick);
    connect(btBFontColor, &QPushButton::clicked, this, &TDesignForm::btBFontColorClick);
    connect(btBColor, &QPushButton::clicked, this, &TDesignForm::btBColorClick);
    connect(btApply, &QPushButton::clicked, this, &TDesignForm::btApplyClick);
    connect(btOK, &QPushButton::clicked, this, &TDesignForm::btOKClick);
    connect(btClose, &QPushButton::clicked, this, &TDesignForm::btCloseClick);
}

void TDesignForm::setTargets(QWidget* outline, QWidget* preview) {
    m_outline = outline;
    m_preview = preview;
}

void TDesignForm::showOrRaise() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void TDesignForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // the window system showing it again (after a minimize) is not a new show
    // With no primary screen the dialog stays where it is; otherwise its frame's centre is moved
    // onto the screen's available area's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Runs after the move, so the samples are refreshed on every new show, not only the first.
    FormShow();
}

void TDesignForm::FormShow() {
    // A null target leaves that sample with the looks it already had.
    if (m_outline)
        copyLooks(*m_outline, *tvTMedis);
    if (m_preview)
        copyLooks(*m_preview, *mmTPreview);
    // The labels are rewritten from the samples' fonts whether or not a target was copied.
    lbTopFont->setText(FontDescription(tvTMedis->font()));
    lbBottomFont->setText(FontDescription(mmTPreview->font()));
}

void TDesignForm::ApplyToMainWindow() {
    if (m_outline)
        copyLooks(*tvTMedis, *m_outline);
    if (m_preview)
        copyLooks(*mmTPreview, *m_preview);
}

void TDesignForm::chooseFont(QWidget& sample, QLabel& label) {
    // A cancelled font dialog yields no value and leaves the sample and its label unchanged.
    if (const std::optional<QFont> chosen = m_prompts.font(sample.font())) {
        sample.setFont(*chosen);
        label.setText(FontDescription(*chosen));
    }
}

// The dialog opens on the colour as it shows (a system colour as its current value) and always
// answers an explicit colour.
void TDesignForm::chooseTextColour(QWidget& sample) {
    if (const std::optional<QColor> chosen =
            m_prompts.colour(toColor(textColour(sample), QApplication::palette(&sample))))
        setTextColour(sample, toColourValue(*chosen));
}

void TDesignForm::chooseBackgroundColour(QWidget& sample) {
    if (const std::optional<QColor> chosen =
            m_prompts.colour(toColor(backgroundColour(sample), QApplication::palette(&sample))))
        setBackgroundColour(sample, toColourValue(*chosen));
}

void TDesignForm::btTFontClick() {
    chooseFont(*tvTMedis, *lbTopFont);
}

void TDesignForm::btTFontColorClick() {
    chooseTextColour(*tvTMedis);
}

void TDesignForm::btTColorClick() {
    chooseBackgroundColour(*tvTMedis);
}

void TDesignForm::btBFontClick() {
    chooseFont(*mmTPreview, *lbBottomFont);
}

void TDesignForm::btBFontColorClick() {
    chooseTextColour(*mmTPreview);
}

void TDesignForm::btBColorClick() {
    chooseBackgroundColour(*mmTPreview);
}

void TDesignForm::btApplyClick() {
    ApplyToMainWindow();
}

void TDesignForm::btOKClick() {
    // The samples are applied before the window closes, so OK has the effect of Apply followed by
    // Close.
    ApplyToMainWindow();
    close();
}

void TDesignForm::btCloseClick() {
    close();
}
