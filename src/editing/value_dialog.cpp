#include "editing/value_dialog.h"

#include "core/node_text.h"
#include "editing/typing_limit.h"
#include "platform/system_services.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

constexpr int typedLimit = 255;
// Normal mode centres the dialog as if it had this outer size, whatever its real size.
constexpr int normalWidth = 360;
constexpr int normalHeight = 156;
constexpr int minOuterHeight = 120;
constexpr int maxOuterHeight = 159;

QString captionFor(ValueKind kind) {
    switch (kind) {
    case vkInsertInside:
        return QStringLiteral("Insert Value Inside - Nodrix");
    case vkInsertAbove:
        return QStringLiteral("Insert Value Above - Nodrix");
    case vkInsertBelow:
        return QStringLiteral("Inser Value Below - Nodrix");
    case vkRename:
        return QStringLiteral("Rename Value - Nodrix");
    }
    return {};
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    int left) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->move(left, 55);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap glyph) {
    auto* button = new QPushButton(parent->style()->standardIcon(glyph), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    return button;
}

} // namespace

TEditForm::TEditForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      lbValue(new QLabel(QStringLiteral("Value:"), this)), lbCharCount(new QLabel(QStringLiteral("0"), this)),
      edEditValue(new QLineEdit(this)),
      bbOk(button(this, "bbOk", QStringLiteral("OK"), QStyle::SP_DialogOkButton)),
      bbCancel(button(this, "bbCancel", QStringLiteral("Cancel"), QStyle::SP_DialogCancelButton)),
      rbWide(radio(this, "rbWide", QStringLiteral("Wide"), QStringLiteral("Widest mode for long text"), 8)),
      rbNormal(radio(this, "rbNormal", QStringLiteral("Normal"),
                     QStringLiteral("Always in the center of Main window, Normal size"), 57)),
      rbVariable(radio(this, "rbVariable", QStringLiteral("Variable"),
                       QStringLiteral("Stay in same place, Same size that has been set"), 115)) {
    setObjectName(QStringLiteral("EditForm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setWindowOpacity(235.0 / 255.0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    lbValue->setObjectName(QStringLiteral("lbValue"));
    lbValue->move(8, 3);
    lbCharCount->setObjectName(QStringLiteral("lbCharCount"));
    lbCharCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbCharCount->setToolTip(QStringLiteral("Count of characters"));
    edEditValue->setObjectName(QStringLiteral("edEditValue"));
    edEditValue->setValidator(new TypingLimit(edEditValue, typedLimit));
    bbOk->setDefault(true); // Enter presses it while it is enabled
    rbNormal->setChecked(true);
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* mode : {rbWide, rbNormal, rbVariable})
        modes->addButton(mode);

    connect(edEditValue, &QLineEdit::textChanged, this, &TEditForm::edEditValueChange);
    connect(bbOk, &QPushButton::clicked, this, &TEditForm::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject); // hides; the close button too
    connect(rbWide, &QRadioButton::clicked, this, &TEditForm::rbWideClick);
    connect(rbNormal, &QRadioButton::clicked, this, &TEditForm::rbNormalClick);
    connect(rbVariable, &QRadioButton::clicked, this, &TEditForm::rbVariableClick);

    resize(344, 86); // as designed; the limits on the outer size apply once the frame is known
    edEditValueChange();
}

void TEditForm::setPlacementSources(const QWidget* mainWindow, const Screen* screen) {
    m_mainWindow = mainWindow;
    m_screen = screen;
}

void TEditForm::OpenForKind(ValueKind kind, const QString& renameText) {
    CurrentKind = kind;
    show();
    raise();
    activateWindow();
    setWindowTitle(captionFor(kind));
    // Set past the typing limit, which would cut it: a longer text of a node is shown whole.
    const QValidator* limit = edEditValue->validator();
    edEditValue->setValidator(nullptr);
    edEditValue->setText(kind == vkRename ? renameText : QString());
    edEditValue->setValidator(limit);
    edEditValue->selectAll();
    if (rbNormal->isChecked())
        placeOverMainWindow();
    edEditValue->setFocus();
}

bool TEditForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TEditForm::FormActivate() {
    edEditValue->selectAll();
}

void TEditForm::edEditValueChange() {
    const QString text = edEditValue->text();
    lbCharCount->setText(QString::number(text.size()));
    // A text of blanks and line breaks only would be stored as nothing: OK stays off for it too.
    bbOk->setEnabled(!cleanNodeText(text).isEmpty());
}

void TEditForm::bbOkClick() {
    emit valueConfirmed(CurrentKind, edEditValue->text());
    accept();
}

void TEditForm::rbWideClick() {
    if (m_screen) {
        const QSize screen = m_screen->primarySize();
        move(0, screen.height() / 2 - frameGeometry().height());
        resize(screen.width() - frameSize().width(), height());
    }
    edEditValue->setFocus();
}

void TEditForm::rbNormalClick() {
    resize(normalWidth - frameSize().width(), height());
    placeOverMainWindow();
    edEditValue->setFocus();
}

void TEditForm::rbVariableClick() {
    edEditValue->setFocus();
}

void TEditForm::placeOverMainWindow() {
    if (!m_mainWindow)
        return;
    const QRect main = m_mainWindow->frameGeometry();
    // Integer division truncates toward zero, also for a main window narrower than the dialog.
    move(main.left() + (main.width() - normalWidth) / 2, main.top() + (main.height() - normalHeight) / 2);
}

QSize TEditForm::frameSize() const {
    return frameGeometry().size() - size();
}

// The limits are on the outer size; Qt sets them on the client area.
void TEditForm::applySizeLimits() {
    const QSize frame = frameSize();
    setMinimumSize(normalWidth - frame.width(), minOuterHeight - frame.height());
    setMaximumSize(QWIDGETSIZE_MAX, maxOuterHeight - frame.height());
}

void TEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applySizeLimits(); // the frame is known once the window is on screen
}

void TEditForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    lbCharCount->setGeometry(w - 8 - 60, 3, 60, 13);
    edEditValue->setGeometry(8, 19, w - 16, 30);
    bbOk->setGeometry(w - 164, h - 33, 75, 25);
    bbCancel->setGeometry(w - 83, h - 33, 75, 25);
    // The modes at their designed places, moved right where the font needs more room.
    int right = 0;
    for (QRadioButton* mode : {rbWide, rbNormal, rbVariable}) {
        const int left = std::max(mode->x(), right + 4);
        mode->setGeometry(left, 55, mode->sizeHint().width(), 17);
        right = left + mode->width();
    }
}
