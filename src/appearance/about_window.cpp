/*
 * Builds a fixed-size about dialog: a sunken panel holding a read-only, centred text box, then a
 * version label and a close button, all at absolute pixel positions. The constructor sets up the
 * widgets, and layOut then widens and heightens the designed size from the measured text.
 * showCentredOver centres a closed dialog over the main window inside that screen's available
 * area, or raises one that is already open. A non-spontaneous show then moves the focus to the
 * text.
 */
#include "appearance/about_window.h"

#include "appearance/pane_fonts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// layOut measures every line of this text, so changing it can change the window's size.
const QString AboutText = QStringLiteral("\n"
                                         "Dear user, thank you for using Nodrix.\n"
                                         "Managing data in structured manner improves our \n"
                                         "brain efficiency. More can be done.\n"
                                         "Author contact information: author@nodrix.example\n"
                                         "Project page online: https://nodrix.example/\n"
                                         "May, all that is, be in balance through our choices.");

// The 290 × 117 panel less 3 pixels on each side gives 284 × 111.
constexpr QSize MemoSize(284, 111); // the panel's inside, less a 3-pixel margin

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent), pnAbout(new QFrame(this)), memAbout(new QTextEdit(pnAbout)),
      lbVersion(new QLabel(this)), btClose(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Nodrix - Outlinery"));
    // With CustomizeWindowHint, only the title and the close button are on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing this window never counts toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(designedFont(8));

    pnAbout->setObjectName(QStringLiteral("pnAbout"));
    pnAbout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    memAbout->setObjectName(QStringLiteral("memAbout"));
    memAbout->setFrameShape(QFrame::NoFrame);
    memAbout->setReadOnly(true);
    memAbout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memAbout->setFocusPolicy(Qt::StrongFocus);
    memAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text's background takes the button colour, so it looks like part of the panel.
    QPalette buttonFace = memAbout->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    memAbout->setPalette(buttonFace);
    memAbout->setPlainText(AboutText);
    // Selects the whole document and merges the centred alignment into every block.
    QTextCursor everything(memAbout->document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    everything.mergeBlockFormat(centred);

    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setText(QStringLiteral("Version: 1.3.1"));
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    layOut();
    connect(btClose, &QPushButton::clicked, this, &TAboutForm::btCloseClick);

    // Tab goes from the close button to the text.
    setTabOrder(btClose, memAbout);
}

void TAboutForm::layOut() {
    // The designed size holds the text in the designed face; a wider face standing in for it
    // makes the window grow, so that every line still shows whole.
    const QFontMetrics metrics(memAbout->font());
    // The document margin on both sides plus 4 pixels.
    const int margins = 2 * int(memAbout->document()->documentMargin()) + 4;
    int widest = 0;
    for (const QString& line : AboutText.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // For example, a widest line of 300 pixels with 12 pixels of margins gives 312 − 284 = 28
    // extra pixels.
    const int extraWidth = std::max(0, widest + margins - MemoSize.width());
    // The line count is the number of newlines plus one, so the leading newline counts as an empty
    // first line.
    const int extraHeight =
        std::max(0, int(AboutText.count(u'\n') + 1) * metrics.lineSpacing() + margins - MemoSize.height());

    // Every extra pixel widens or heightens the window, the panel and the text alike. The button
    // moves right by half the extra width to stay centred, and the label and button move down by
    // the extra height.
    setFixedSize(306 + extraWidth, 164 + extraHeight);
    pnAbout->setGeometry(8, 8, 290 + extraWidth, 117 + extraHeight);
    memAbout->setGeometry(QRect(QPoint(3, 3), MemoSize + QSize(extraWidth, extraHeight)));
    lbVersion->move(8, 136 + extraHeight);
    lbVersion->adjustSize();
    btClose->setGeometry(96 + extraWidth / 2, 131 + extraHeight, 126, 25);
}

void TAboutForm::showCentredOver(const QWidget& mainWindow) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow.frameGeometry().center());
    if (const QScreen* screen = mainWindow.screen()) {
        // Kept whole on the main window's screen.
        const QRect area = screen->availableGeometry();
        // max keeps the upper bound at or above the lower one, as std::clamp needs. A window wider
        // or taller than the area is pinned to its left or top edge.
        frame.moveLeft(
            std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    }
    move(frame.topLeft());
    show();
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as the system restoring the window, leave the focus where it was.
    if (!event->spontaneous())
        FormShow();
}

// With the focus in the text, the keyboard can select it at once.
void TAboutForm::FormShow() {
    memAbout->setFocus();
}

void TAboutForm::btCloseClick() {
    close();
}
