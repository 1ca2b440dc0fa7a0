/*
 * Drives OutlineView with real key, mouse, context-menu, tooltip and accessibility events over
 * small outlines, then checks which node is current and which nodes are expanded. ViewFixture owns
 * a model and a view: it fills the model from TAB-indented text, shows the view, waits for it to
 * become active and finds nodes by their text. Tests that need the menu's shortcuts or the form's
 * focus rules use MainFormFixture instead. Dragging, hit testing and in-place editing are checked
 * through the view's own signals, through OutlineHit, and through the editor widgets found as
 * children of the viewport.
 */
#include "app/main_menu.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/outline_builder.h"
#include "main_form_fixture.h"

#include "app/outline_label_editor.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// An outline from lines with one TAB per level.
Outline outlineFrom(const QString& lines) {
    // The depth is the number of characters trimmed off the line: for "\t\ta1x", 5 minus 3 gives
    // 2, and mid(2) leaves "a1x".
    OutlineBuilder builder;
    // SkipEmptyParts drops the empty piece after the final newline.
    for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype depth = line.size() - QStringView(line).trimmed().size();
        builder.append(int(depth), QStringView(line).mid(depth));
    }
    return builder.finish();
}

// The shape is a(a1(a1x) a2) b(b1) c, with three nodes at the top.
const QString sample = QStringLiteral("a\n\ta1\n\t\ta1x\n\ta2\nb\n\tb1\nc\n");

// A shown, focused view over a small outline.
struct ViewFixture {
    explicit ViewFixture(const QString& lines = sample) {
        model.replaceOutline(outlineFrom(lines));
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        view.activateWindow();
        // A view that never became active only logs a warning here, and construction goes on.
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("the view did not become active");
    }

    // Returns the first node in pre-order whose text matches exactly, or NoNode; the walk visits
    // every node, and the found check keeps the first match.
    NodeId node(const QString& text) const {
        NodeId found = NoNode;
        model.outline().forEachPreOrder([&](NodeId id, int) {
            if (found == NoNode && model.outline().text(id) == text)
                found = id;
        });
        return found;
    }
    QModelIndex index(const QString& text) const { return model.indexOf(node(text)); }
    // Returns the current node's text, or an empty string when nothing is current.
    QString selected() const { return view.currentIndex().data().toString(); }
    // The middle of the node's label, in viewport coordinates.
    QPoint onLabel(const QString& text) const { return view.visualRect(index(text)).center(); }
    // Half an indentation to the left of the label, level with its centre, is where hitTest
    // reports Area::Button.
    QPoint onButton(const QString& text) const {
        const QRect label = view.visualRect(index(text));
        return QPoint(label.left() - view.indentation() / 2, label.center().y());
    }
    // Lists the expanded nodes in pre-order, including expanded nodes hidden under a collapsed
    // parent, so the result compares directly with the QStringList columns.
    QStringList expanded() const {
        QStringList names;
        model.outline().forEachPreOrder([&](NodeId id, int) {
            if (view.isExpanded(model.indexOf(id)))
                names << model.outline().text(id);
        });
        return names;
    }

    // The model is declared first so that it is destroyed after the view that points at it.
    OutlineModel model;
    OutlineView view;
};

} // namespace

class TestOutlineView : public QObject {
    Q_OBJECT
private slots:
    // Keys typed with `start` selected: the node selected afterwards and the expanded nodes.
    void navigationKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expandedBefore");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("expanded");
        const QStringList none;
        QTest::newRow("Right expands")
            << "a" << none << QKeySequence(Qt::Key_Right) << "a" << QStringList{"a"};
        QTest::newRow("Right twice enters")
            << "a" << none << QKeySequence(Qt::Key_Right, Qt::Key_Right) << "a1" << QStringList{"a"};
        QTest::newRow("Right on a leaf") << "c" << none << QKeySequence(Qt::Key_Right) << "c" << none;
        QTest::newRow("Left collapses")
            << "a" << QStringList{"a"} << QKeySequence(Qt::Key_Left) << "a" << none;
        QTest::newRow("Left goes to the parent, which stays open")
            << "a2" << QStringList{"a"} << QKeySequence(Qt::Key_Left) << "a" << QStringList{"a"};
        QTest::newRow("Left on a closed top node")
            << "b" << none << QKeySequence(Qt::Key_Left) << "b" << none;
        QTest::newRow("Down skips closed children")
            << "a" << none << QKeySequence(Qt::Key_Down) << "b" << none;
        QTest::newRow("Down into open children")
            << "a" << QStringList{"a", "a1"} << QKeySequence(Qt::Key_Down, Qt::Key_Down) << "a1x"
            << QStringList{"a", "a1"};
        QTest::newRow("Up to the deepest open row")
            << "b" << QStringList{"a", "a1"} << QKeySequence(Qt::Key_Up, Qt::Key_Up) << "a1x"
            << QStringList{"a", "a1"};
        QTest::newRow("Up on the first row") << "a" << none << QKeySequence(Qt::Key_Up) << "a" << none;
        QTest::newRow("Down on the last row") << "c" << none << QKeySequence(Qt::Key_Down) << "c" << none;
        QTest::newRow("End, Home") << "b" << QStringList{"b"} << QKeySequence(Qt::Key_End) << "c"
                                   << QStringList{"b"};
        QTest::newRow("Home") << "c" << none << QKeySequence(Qt::Key_Home) << "a" << none;
        QTest::newRow("End in an open last node")
            << "a" << QStringList{"c"} << QKeySequence(Qt::Key_End) << "c" << QStringList{"c"};
        QTest::newRow("keypad * opens the whole subtree")
            << "a" << none << QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk) << "a"
            << QStringList{"a", "a1"};
        QTest::newRow("keypad + and -")
            << "b" << none
            << QKeySequence(Qt::KeypadModifier | Qt::Key_Plus, Qt::KeypadModifier | Qt::Key_Down,
                            Qt::KeypadModifier | Qt::Key_Up, Qt::KeypadModifier | Qt::Key_Minus)
            << "b" << none;
        QTest::newRow("Ctrl+Down keeps the selection")
            << "a" << none << QKeySequence(Qt::ControlModifier | Qt::Key_Down) << "a" << none;
        QTest::newRow("type-ahead") << "a" << none << QKeySequence(Qt::Key_C) << "c" << none;
        QTest::newRow("type-ahead steps on")
            << "a" << QStringList{"a"} << QKeySequence(Qt::Key_A) << "a1" << QStringList{"a"};
    }
    // The expansions are applied before the current node is set, and each key combination in the
    // sequence is replayed as a separate click with its own modifiers.
    void navigationKeys() {
        QFETCH(QString, start);
        QFETCH(QStringList, expandedBefore);
        QFETCH(QKeySequence, keys);
        ViewFixture f;
        for (const QString& name : expandedBefore)
            f.view.expand(f.index(name));
        f.view.setCurrentIndex(f.index(start));
        for (int key = 0; key < keys.count(); ++key)
            QTest::keyClick(&f.view, keys[key].key(), keys[key].keyboardModifiers());
        QTEST(f.selected(), "selected");
        QTEST(f.expanded(), "expanded");
        // The current node must also be selected, not merely current.
        QVERIFY(f.view.selectionModel()->isSelected(f.view.currentIndex()));
    }

    // After "%" the test waits longer than keyboardInputInterval so that the next keys start a new
    // search instead of extending "%". "bett" then passes beta for better, and "1" finds "100%".
    void typeAheadFindsPrintableCharacters() {
        ViewFixture f(QStringLiteral("alpha\n100%\n%sale\nbeta\nbetter\n"));
        f.view.setCurrentIndex(f.index("alpha"));
        QTest::keyClicks(&f.view, QStringLiteral("%"));
        QCOMPARE(f.selected(), "%sale");
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(&f.view, QStringLiteral("bett"));
        QCOMPARE(f.selected(), "better");
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(&f.view, QStringLiteral("1"));
        QCOMPARE(f.selected(), "100%");
    }

    // page is the number of whole rows that fit in the viewport. If 9 rows fit, PageDown from row
    // 0 lands on row 8, then on row 16, and PageUp from 199 lands on 191. After End the last row
    // must be fully visible; after PageUp it only has to be partly shown.
    void pagesMoveByAScreenAndKeepTheSelectionInSight() {
        QString lines;
        for (int row = 0; row < 200; ++row)
            lines += QStringLiteral("row %1\n").arg(row);
        ViewFixture f(lines);
        const int page = f.view.viewport()->height() / f.view.rowHeight();
        f.view.setCurrentIndex(f.model.index(0, 0));
        QTest::keyClick(&f.view, Qt::Key_PageDown);
        QCOMPARE(f.view.currentIndex().row(), page - 1);
        QTest::keyClick(&f.view, Qt::Key_PageDown);
        QCOMPARE(f.view.currentIndex().row(), 2 * (page - 1));
        QTest::keyClick(&f.view, Qt::Key_End);
        QCOMPARE(f.view.currentIndex().row(), 199);
        QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(f.view.currentIndex())));
        QTest::keyClick(&f.view, Qt::Key_PageUp);
        QCOMPARE(f.view.currentIndex().row(), 199 - (page - 1));
        QVERIFY(f.view.viewport()->rect().intersects(f.view.visualRect(f.view.currentIndex())));
        QTest::keyClick(&f.view, Qt::Key_Home);
        QCOMPARE(f.view.verticalScrollBar()->value(), 0);
    }

    // The platform tree's rule: taking the focus with nothing selected selects the first row; a
    // load into the focused outline leaves nothing selected until the first navigation key.
    void firstKeyActs() {
        MainFormFixture app;
        app.showActive();
        OutlineView* view = app.form().tvMedis;
        QVERIFY(view->hasFocus());
        const QModelIndex first = app.form().model().index(0, 0);
        QCOMPARE(view->currentIndex(), first);
        // Right expands the first row at once, so the focus rule left a current row for the key to
        // act on.
        QTest::keyClick(view, Qt::Key_Right); // "press right to expand"
        QVERIFY(view->isExpanded(first));

        // The outline is replaced while the view keeps focus, and this time no row may be selected
        // until a key is pressed.
        app.form().model().replaceOutline(outlineFrom(sample));
        QVERIFY(view->hasFocus());
        QVERIFY(!view->currentIndex().isValid());
        QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->currentIndex(), app.form().model().index(0, 0));
        QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
    }

    // Collapsing a while a1x is current moves the current node up to a instead of leaving it
    // hidden.
    void collapsingHidesNoSelection() {
        ViewFixture f;
        f.view.expandSubtree(f.index("a"));
        f.view.setCurrentIndex(f.index("a1x"));
        f.view.collapse(f.index("a"));
        QCOMPARE(f.selected(), "a");
        // Selecting a hidden node shows it.
        f.view.setCurrentIndex(f.index("b1"));
        QVERIFY(f.view.isExpanded(f.index("b")));
        QVERIFY(f.view.viewport()->rect().intersects(f.view.visualRect(f.index("b1"))));
    }

    void mouseClicks() {
        ViewFixture f;
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onButton("a"));
        QVERIFY(f.view.isExpanded(f.index("a")));
        // A click on the button may leave nothing current, or a; it must not pick any other row.
        QVERIFY(!f.view.currentIndex().isValid() || f.selected() == "a"); // the button only opens
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onLabel("a2"));
        QCOMPARE(f.selected(), "a2");
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onButton("a"));
        QVERIFY(!f.view.isExpanded(f.index("a")));
        QCOMPARE(f.selected(), "a"); // the collapse took the selection up
        // c has no children, so a click where its button would be does nothing.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onButton("c")); // no children: nothing
        QVERIFY(!f.view.isExpanded(f.index("c")));

        QSignalSpy doubleClicked(&f.view, &QAbstractItemView::doubleClicked);
        // A double-click on a label selects the node, expands it and emits doubleClicked once with
        // that node's index.
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, f.onLabel("b"));
        QCOMPARE(f.selected(), "b");
        QVERIFY(f.view.isExpanded(f.index("b")));
        QCOMPARE(doubleClicked.size(), 1);
        QCOMPARE(doubleClicked[0][0].toModelIndex(), f.index("b"));
    }

    // With a open, a1 sits one level in. One indentation left of a1's label is a1's button column,
    // whose middle is Button, and 3 pixels further left is a's column, reported as Indent. With
    // only five rows in a 200-pixel view, a point near the bottom of the viewport is BelowLastRow.
    void hitTestNamesTheRowsParts() {
        ViewFixture f;
        f.view.expand(f.index("a"));
        const QRect a1 = f.view.visualRect(f.index("a1"));
        const int indent = f.view.indentation();
        const auto hitAt = [&](QPoint at) { return f.view.hitTest(at); };
        using Area = OutlineHit::Area;
        QCOMPARE(hitAt(QPoint(a1.left() - indent - 3, a1.top() + 2)).area, Area::Indent);
        QCOMPARE(hitAt(QPoint(a1.left() - indent / 2, a1.top() + 2)).area, Area::Button);
        const OutlineHit onLabel = hitAt(a1.topLeft() + QPoint(3, 2));
        QCOMPARE(onLabel.area, Area::Label);
        QCOMPARE(onLabel.index, f.index("a1"));
        QVERIFY(onLabel.upperHalf);
        QVERIFY(!hitAt(QPoint(a1.left() + 3, a1.bottom() - 1)).upperHalf);
        QCOMPARE(hitAt(QPoint(a1.right() + 20, a1.center().y())).area, Area::RightOfLabel);
        const OutlineHit below = hitAt(QPoint(10, f.view.viewport()->height() - 2));
        QCOMPARE(below.area, Area::BelowLastRow);
        QVERIFY(!below.index.isValid());
        QCOMPARE(hitAt(QPoint(-5, 5)).area, Area::Outside);
    }

    // The view reports a drag only through its signals: dragMovedOver while moving, dropped on a
    // valid release and dragEnded on every end. The outline itself is left unchanged, so c stays
    // the third top node.
    void dragRunsFromMouseEvents() {
        ViewFixture f;
        QSignalSpy over(&f.view, &OutlineView::dragMovedOver);
        QSignalSpy dropped(&f.view, &OutlineView::dropped);
        QSignalSpy ended(&f.view, &OutlineView::dragEnded);
        QWidget* viewport = f.view.viewport();
        const QPoint start = f.onLabel("c");
        const QPoint target = f.onLabel("a");

        // Drop on a label.
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(1, 0));
        // A 1-pixel move is within the drag distance, so no drag starts.
        QVERIFY(!f.view.isDragging()); // not beyond the drag distance yet
        QTest::mouseMove(viewport, target);
        QVERIFY(f.view.isDragging());
        QCOMPARE(f.selected(), "c");
        QVERIFY(!over.isEmpty());
        QCOMPARE(over.last()[0].value<OutlineHit>().index, f.index("a"));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped[0][0].value<OutlineHit>().area, OutlineHit::Area::Label);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!f.view.isDragging());
        QCOMPARE(f.model.outline().text(f.model.outline().child(f.model.outline().root(), 2)),
                 "c"); // unmoved

        // Escape cancels; the release after it is no drop.
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, target);
        // Escape ends the drag at once (the second dragEnded), and the release that follows must
        // not count as a drop.
        QTest::keyClick(&f.view, Qt::Key_Escape);
        QCOMPARE(ended.size(), 2);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
        QCOMPARE(dropped.size(), 1);

        // Released outside the outline: no drop, but the drag ends.
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, target);
        // A release outside the viewport ends the drag (the third dragEnded) without a drop.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(ended.size(), 3);

        // A press on the button or right of a label starts no drag.
        QTest::mousePress(viewport, Qt::LeftButton, {}, f.onButton("b"));
        QTest::mouseMove(viewport, target);
        QVERIFY(!f.view.isDragging());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
    }

    void rightClickSelectsBeforeTheMenu() {
        ViewFixture f;
        QMenu menu;
        menu.addAction(QStringLiteral("item"));
        f.view.setContextMenu(&menu);
        f.view.setCurrentIndex(f.index("a"));
        const QPoint at = f.onLabel("b");
        // The right click selects b; the context-menu event is sent by hand after it, and the menu
        // has to appear with b already current.
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(f.view.viewport(), &event);
        QCOMPARE(f.selected(), "b");
        QTRY_VERIFY(menu.isVisible());
        menu.hide();
    }

    // A slow second click on the selected label opens the editor; Enter keeps, Escape drops.
    void inPlaceEditing_data() {
        QTest::addColumn<bool>("withCommitter");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter") << false << int(Qt::Key_Return) << "edited";
        QTest::newRow("Escape") << false << int(Qt::Key_Escape) << "b";
        QTest::newRow("Enter through the committer") << true << int(Qt::Key_Return) << "committed: edited";
    }
    void inPlaceEditing() {
        QFETCH(bool, withCommitter);
        QFETCH(int, endKey);
        ViewFixture f;
        if (withCommitter) {
            f.view.setLabelCommitter([&f](const QModelIndex& index, const QString& text) {
                f.model.setNodeText(f.model.nodeAt(index), "committed: " + text);
            });
        }
        // The first click only selects b, and the check waits until no line edit exists before the
        // second click is sent.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onLabel("b"));
        QTRY_VERIFY(!f.view.viewport()->findChild<QLineEdit*>());
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.onLabel("b"));
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = f.view.viewport()->findChild<QLineEdit*>()) && editor->isVisible());
        QCOMPARE(editor->text(), "b");
        // The editor opens with its text selected, so typing replaces "b" entirely with "edited".
        QTest::keyClicks(editor, QStringLiteral("edited"));
        QTest::keyClick(editor, Qt::Key(endKey));
        QFETCH(QString, expected);
        // Row 1 at the top is b, and the check retries until the delegate has committed.
        QTRY_COMPARE(f.model.index(1, 0).data().toString(), expected); // the delegate commits from the loop
        QTRY_VERIFY(!f.view.viewport()->findChild<QLineEdit*>());
    }

    // A long text is edited whole: nothing cut at a line edit's limit, the pieces it is shown in
    // join back exactly, and a pasted line break becomes a blank.
    void longTextIsEditedWhole() {
        ViewFixture f;
        QString longText;
        // Words are added until the text passes 100000 characters, with an extra character after
        // every 500th word, and then 3000 x's with no blank at all.
        for (int word = 0; longText.size() < 100000; ++word)
            longText += QStringLiteral("word%1 ").arg(word) +
                        (word % 500 == 0 ? QStringLiteral("\U0001F600") : QString());
        longText += QString(3000, u'x'); // and a stretch without blanks
        f.model.setNodeText(f.node("b"), longText);
        f.view.setCurrentIndex(f.model.index(1, 0));
        // This text opens a QPlainTextEdit, not the QLineEdit used for short labels, and
        // editorText must join its blocks back into exactly the original string.
        f.view.edit(f.model.index(1, 0));
        auto* editor = f.view.viewport()->findChild<QPlainTextEdit*>();
        QVERIFY(editor);
        QCOMPARE(OutlineLabelDelegate::editorText(editor), longText);
        QVERIFY(editor->document()->blockCount() > 50);
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral("y"));
        QApplication::clipboard()->setText(QStringLiteral("two\r\nlines"));
        // The pasted "two\r\nlines" arrives in the stored text as "two lines", with a single
        // blank.
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // F4 adds nothing to the text, and since no shortcut acts the window stays open.
        QTest::keyClick(editor, Qt::Key_F4); // no shortcut, no new line
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.model.index(1, 0).data().toString(), longText + "ytwo lines");
    }

    // While the editor is open its keys are its own: no menu shortcut acts.
    void noShortcutWhileEditing() {
        MainFormFixture app;
        app.showActive();
        OutlineView* view = app.form().tvMedis;
        const QModelIndex first = app.form().model().index(0, 0);
        const QString before = first.data().toString();
        view->setCurrentIndex(first);
        view->edit(first);
        QLineEdit* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        // F10, F4 and Delete are menu shortcuts; while the editor has focus none of them may fire,
        // close the form or remove a node.
        QSignalSpy stamp(app.form().pmMeniu->item("MakeDateStamp1"), &QAction::triggered);
        QTest::keyClick(editor, Qt::Key_F10);
        QTest::keyClick(editor, Qt::Key_F4);
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(stamp.size(), 0);
        QVERIFY(app.form().isVisible());
        QCOMPARE(app.nodeCount(), 46);
        // Escape drops the edit, so the first row's text is unchanged.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(first.data().toString(), before);
        QCOMPARE(app.form().counters().Total, 0);
    }

    // A row wider than the view: a horizontal scroll bar to reach it, and a tooltip with its text.
    void wideRowsScrollAndShowTheirText() {
        QString lines;
        // Each line is one TAB deeper than the one before, giving a single chain 25 levels deep
        // whose rows move further right at each level.
        for (int depth = 0; depth < 25; ++depth)
            lines += QString(depth, u'\t') + QStringLiteral("level %1\n").arg(depth);
        ViewFixture f(lines);
        f.view.expandSubtree(f.model.index(0, 0));
        const QModelIndex deepest = f.index("level 24");
        // Making the deepest row current scrolls the view sideways until the label's left edge is
        // visible.
        f.view.setCurrentIndex(deepest);
        QVERIFY(f.view.horizontalScrollBar()->maximum() > 0);
        QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(deepest).topLeft()));

        f.view.horizontalScrollBar()->setValue(0);
        // With 700 pixels of height every row is on screen, but "level 10" still runs past the
        // right edge, so a tooltip sent at its label must show the full text.
        f.view.resize(300, 700); // every row on screen
        const QModelIndex cut = f.index("level 10");
        const QRect label = f.view.visualRect(cut);
        QVERIFY(label.right() >= f.view.viewport()->width()); // cut off at the edge
        const QPoint at(label.left() + 3, label.center().y());
        QHelpEvent help(QEvent::ToolTip, at, f.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(f.view.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), "level 10");
        QToolTip::hideText();
    }

    // A screen reader reads the shown rows, the selected node and its level.
    void accessibleRows() {
        ViewFixture f;
        f.view.expand(f.index("a"));
        f.view.setCurrentIndex(f.index("a1"));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&f.view);
        QVERIFY(tree);
        QCOMPARE(tree->role(), QAccessible::Tree);
        // With a open, five rows are visible, and child 1 is a1, whose level counts from 1 at the
        // top, so it is "level 2". a1 has a child but is closed, so it reports collapsed.
        QCOMPARE(tree->childCount(), 5); // a, a1, a2, b, c
        QAccessibleInterface* row = tree->child(1);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::TreeItem);
        QCOMPARE(row->text(QAccessible::Name), "a1");
        QCOMPARE(row->text(QAccessible::Description), "level 2");
        QVERIFY(row->state().selected);
        QVERIFY(row->state().focused);
        QVERIFY(row->state().collapsed);
        QCOMPARE(tree->focusChild(), row);
        QCOMPARE(tree->indexOfChild(row), 1);
        QVERIFY(tree->child(0)->state().expanded);
        QCOMPARE(tree->child(3)->text(QAccessible::Name), "b");
        const QPoint onC = f.view.viewport()->mapToGlobal(f.onLabel("c"));
        // childAt takes global coordinates and finds the row drawn there, which is c's, child 4.
        QCOMPARE(tree->childAt(onC.x(), onC.y()), tree->child(4));

        // After the collapse only three rows remain; the old interface for a1 reports itself
        // invalid, and the focus moves to a.
        f.view.collapse(f.index("a")); // the selection goes up to a; a1's row is gone
        QCOMPARE(tree->childCount(), 3);
        QVERIFY(!row->isValid());
        QCOMPARE(tree->focusChild()->text(QAccessible::Name), "a");
    }

    void paletteAndFontAreTheViews() {
        ViewFixture f;
        QPalette palette = f.view.palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::yellow);
        f.view.setPalette(palette);
        f.view.setIndentation(40);
        const QImage image = f.view.viewport()->grab().toImage();
        // The bottom-right pixel lies below the last row, so it shows the Base colour from the
        // palette.
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
        bool yellowText = false;
        const QRect label = f.view.visualRect(f.index("c"));
        // With an indentation of 40, a top-level label starts 40 pixels in, leaving room for the
        // button column.
        QCOMPARE(label.left(), 40);
        // The scan stops at the first yellow pixel found inside c's label, which shows the Text
        // colour is used.
        for (int x = label.left(); x < label.right() && !yellowText; ++x)
            for (int y = label.top(); y < label.bottom() && !yellowText; ++y)
                yellowText = image.pixelColor(x, y) == QColor(Qt::yellow);
        QVERIFY(yellowText);
    }
};

QTEST_MAIN(TestOutlineView)
#include "tst_outline_view.moc"
