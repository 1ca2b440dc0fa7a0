/*
 * Builds every control of the fonts and colours dialog by hand at fixed designed coordinates,
 * storing each pointer in the form's public fields. Each control's coordinates are relative to its
 * parent group box, or to the dialog for the bottom buttons and groups. The outline sample is
 * filled with editable nodes and the preview sample with fixed lines, and a filter keeps Enter
 * from adding lines to the memo. The style list's controls are created but disabled. The function
 * must run before any code that uses those fields, as the form's constructor connects the buttons
 * right after it.
 */
#include "appearance/design_form_layout.h"

#include "appearance/design_form.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The dialog's fixed client size; every placed rectangle fits inside it, such as the Close button
// ending at 478 + 75 = 553 across and 403 + 25 = 428 down.
constexpr int ClientWidth = 561;
constexpr int ClientHeight = 436;

// Each string becomes one top-level node of the outline sample.
const char* const sampleNodes[] = {
    "abcdefghijklmnopqrstxyz ", "ABCDEFGHIJKL", "MNOPQRSTXYZ", "`~!@#$%^&*()_+",
    "{}|[]\\:\";'<>?,./",       "ąčęėįšųūž",    "ĄČĘĖĮŠŲŪŽ",   "0123456789",
};

// The memo sample's text, one line per newline.
const char* const sampleLines = "abcdefghijklmnopqrstxyz\n"
                                "ABCDEFGHIJKLMNOPQRST\n"
                                "XYZ\n"
                                "0123456789`~!@#$\n"
                                "%^&*()_+ {}|\n"
                                "[]\\:\";'<>?,./\n"
                                "ąčęėįšųūž ĄČĘĖĮŠŲŪŽ";

// The sample memo takes no line breaks: Enter does nothing there.
class SwallowEnter : public QObject {
public:
    using QObject::QObject;

protected:
    // Filters out the key press and its shortcut-override step for Return and Enter only; every
    // other key and event reaches the memo.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

// Sets the object name and the geometry, then returns the widget so a construction can be stored
// in one expression.
template <typename Widget> Widget* place(Widget* widget, const char* name, QRect bounds) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(bounds);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect bounds) {
    auto* pushButton = place(new QPushButton(QString::fromUtf8(caption), parent), name, bounds);
    pushButton->setAutoDefault(false); // Enter does not press a button the focus is not on
    return pushButton;
}

QGroupBox* group(QWidget* parent, const char* name, const char* caption, QRect bounds) {
    return place(new QGroupBox(QString::fromUtf8(caption), parent), name, bounds);
}

QLabel* fontLabel(QWidget* parent, const char* name) {
    // As wide as the group leaves it: a long face name stays readable.
    return place(new QLabel(parent), name, QRect(97, 24, 150, 25));
}

} // namespace

void buildDesignFormLayout(TDesignForm& form) {
    // The dialog cannot be resized.
    form.setFixedSize(ClientWidth, ClientHeight);

    form.btOK = button(&form, "btOK", "OK", QRect(316, 403, 75, 25));
    form.btApply = button(&form, "btApply", "Apply", QRect(397, 403, 75, 25));
    form.btClose = button(&form, "btClose", "Close", QRect(478, 403, 75, 25));

    form.gbPreview = group(&form, "gbPreview", "Preview", QRect(8, 5, 285, 423));
    // The header is hidden, so only the sample nodes show.
    form.tvTMedis = place(new QTreeWidget(form.gbPreview), "tvTMedis", QRect(10, 17, 265, 221));
    form.tvTMedis->setHeaderHidden(true);
    form.tvTMedis->setIndentation(19);
    for (const char* text : sampleNodes) {
        auto* item = new QTreeWidgetItem(form.tvTMedis, {QString::fromUtf8(text)});
        // The nodes can be renamed in place, as can the memo's text be edited.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    form.mmTPreview = place(new QPlainTextEdit(form.gbPreview), "mmTPreview", QRect(10, 248, 265, 164));
    form.mmTPreview->setPlainText(QString::fromUtf8(sampleLines));
    form.mmTPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter is parented to the memo, so it is deleted with it.
    form.mmTPreview->installEventFilter(new SwallowEnter(form.mmTPreview));

    // Scheme-like names in a list that nothing fills, reads or enables.
    form.gbStyleList = group(&form, "gbStyleList", "Style List", QRect(299, 5, 251, 180));
    form.ListBox1 = place(new QListWidget(form.gbStyleList), "ListBox1", QRect(10, 17, 127, 150));
    form.ListBox1->addItems({"White", "Fruit", "Blue", "Unix", "Black", "AAAA", "BBBBB", "CCCC", "DDDD"});
    form.btSaveCurrent = button(form.gbStyleList, "btSaveCurrent", "Save Current", QRect(143, 17, 98, 25));
    form.btDelete = button(form.gbStyleList, "btDelete", "Delete Selected", QRect(143, 48, 100, 25));
    form.btImport = button(form.gbStyleList, "btImport", "Import Style", QRect(143, 111, 98, 25));
    form.btExport = button(form.gbStyleList, "btExport", "Export to File", QRect(143, 142, 98, 25));
    // These five are created only to be shown; they take no clicks and no focus.
    for (QWidget* unused : {static_cast<QWidget*>(form.ListBox1), static_cast<QWidget*>(form.btSaveCurrent),
                            static_cast<QWidget*>(form.btDelete), static_cast<QWidget*>(form.btImport),
                            static_cast<QWidget*>(form.btExport)})
        unused->setEnabled(false);

    form.gbTop = group(&form, "gbTop", "Top Part", QRect(299, 198, 251, 97));
    form.btTFont = button(form.gbTop, "btTFont", "Font", QRect(16, 24, 75, 25));
    form.lbTopFont = fontLabel(form.gbTop, "lbTopFont");
    form.btTFontColor = button(form.gbTop, "btTFontColor", "Font Color", QRect(17, 55, 75, 25));
    form.btTColor = button(form.gbTop, "btTColor", "Background Color", QRect(98, 56, 111, 25));

    form.gbBottom = group(&form, "gbBottom", "Bottom Part", QRect(299, 301, 251, 96));
    form.btBFont = button(form.gbBottom, "btBFont", "Font", QRect(16, 24, 75, 25));
    form.lbBottomFont = fontLabel(form.gbBottom, "lbBottomFont");
    form.btBFontColor = button(form.gbBottom, "btBFontColor", "Font Color", QRect(16, 55, 75, 25));
    form.btBColor = button(form.gbBottom, "btBColor", "Background Color", QRect(97, 56, 112, 25));

    // Tab starts at Close, runs through OK and Apply, then both samples, then the top part's
    // buttons and the bottom part's.
    const QList<QWidget*> tabOrder = {form.btClose,    form.btOK,         form.btApply,      form.tvTMedis,
                                      form.mmTPreview, form.btTFont,      form.btTFontColor, form.btTColor,
                                      form.btBFont,    form.btBFontColor, form.btBColor};
    // Chains each control to the next: the first pass links Close to OK, the last links
    // btBFontColor to btBColor.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}
