// TMainForm's editing handlers: the node commands, the value dialog's OK, moves, keys, drag and
// drop, preview, links and expand/collapse. Every change goes through EditCommands.
#include "app/main_form.h"

#include "app/command_guard.h"
#include "app/document_commands.h"
#include "app/main_menu.h"
#include "app/outline_hit.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "editing/drop_zone.h"
#include "editing/edit_commands.h"
#include "editing/event_hook.h"
#include "editing/value_dialog.h"
#include "editing/view_display.h"
#include "editing/web_links.h"
#include "platform/platform.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>

// The display must exist before EditCommands, which keeps a reference to it; EditCommands is a
// child of the form, so Qt deletes it with the form.
void TMainForm::setUpEditing() {
    m_searchHost = QString::fromUtf16(defaultSearchHost);
    m_display = std::make_unique<ViewDisplay>(*m_model, *tvMedis, *mPreview);
    m_edits = new EditCommands(*m_model, *m_documents, *m_platform.clock, *m_display, this);

    connectCommand(QStringLiteral("InsertAbove1"), &TMainForm::InsertAbove1Click);
    connectCommand(QStringLiteral("InsertInside1"), &TMainForm::InsertInside1Click);
    connectCommand(QStringLiteral("InsertBelow1"), &TMainForm::InsertBelow1Click);
    connectCommand(QStringLiteral("Rename1"), &TMainForm::Rename1Click);
    connectCommand(QStringLiteral("Delete1"), &TMainForm::Delete1Click);
    connectCommand(QStringLiteral("ExpandNodes1"), &TMainForm::ExpandNodes1Click);
    connectCommand(QStringLiteral("CollapseNodes1"), &TMainForm::CollapseNodes1Click);
    connectCommand(QStringLiteral("SearchOnline1"), &TMainForm::SearchOnline1Click);
    connectCommand(QStringLiteral("OpenURL1"), &TMainForm::OpenURL1Click);
    connectCommand(QStringLiteral("MakeDateStamp1"), &TMainForm::MakeDateStamp1Click);
    connectCommand(QStringLiteral("RemoveDateStamp1"), &TMainForm::RemoveDateStamp1Click);
    connectCommand(QStringLiteral("MoveUp1"), &TMainForm::MoveUp1Click);
    connectCommand(QStringLiteral("MoveDown1"), &TMainForm::MoveDown1Click);
    connectCommand(QStringLiteral("MakeParentCtrlLeft1"), &TMainForm::MakeParentCtrlLeft1Click);

    // Each change of the current item refreshes the preview with that node's text.
    connect(tvMedis->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { tvMedisChange(); });
    // A new or loaded outline has nothing selected.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { tvMedisChange(); });

    // The hook is a child of tvMedis and goes with it; it sees every key press, and returning
    // false lets each one reach the view.
    new EventHook(tvMedis, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            tvMedisKeyDown(static_cast<QKeyEvent*>(event)->key());
        return false;
    });
    // After the view's own double-click handling (opening or closing the node).
    connect(tvMedis, &QAbstractItemView::doubleClicked, this, guarded(&TMainForm::tvMedisDblClick));
    // An edit in place goes through the edit commands, which count it.
    tvMedis->setLabelCommitter([this](const QModelIndex& index, const QString& text) {
        // A label whose node is not in the outline is refused by RenameInPlace and not counted.
        m_edits->RenameInPlace(m_model->nodeAt(index), text);
    });
    connect(tvMedis, &OutlineView::dragMovedOver, this, &TMainForm::tvMedisDragOver);
    connect(tvMedis, &OutlineView::dropped, this, [this](const OutlineHit& hit) {
        runGuarded(*m_platform.prompts, [&] { tvMedisDragDrop(hit); });
    });
    connect(tvMedis, &OutlineView::dragEnded, this, &TMainForm::tvMedisEndDrag);
}

void TMainForm::connectValueDialog() {
    // Without the value dialog nothing is connected; the insert and rename handlers also check for
    // it before opening it.
    if (!m_windows.edit)
        return;
    m_windows.edit->setPlacementSources(this, m_platform.screen.get());
    // The selection is read when the value is confirmed, not when the dialog opened, so the
    // command acts on whatever node is selected then.
    connect(m_windows.edit, &TEditForm::valueConfirmed, this, [this](ValueKind kind, const QString& text) {
        runGuarded(*m_platform.prompts, [&] { ApplyValue(kind, text); });
    });
    // The keys go back to the outline when the dialog closes, also where no window manager
    // hands the focus back.
    connect(m_windows.edit, &QDialog::finished, this, [this] {
        activateWindow();
        tvMedis->setFocus();
    });
}

void TMainForm::InsertAbove1Click() {
    // Insert Above and Rename open the dialog only with a selection, as ApplyValue would refuse
    // them without one; the insert-inside and insert-below handlers open it either way.
    if (m_windows.edit && selectedNode() != NoNode)
        m_windows.edit->OpenForKind(vkInsertAbove);
}

void TMainForm::InsertInside1Click() {
    if (m_windows.edit)
        m_windows.edit->OpenForKind(vkInsertInside);
}

void TMainForm::InsertBelow1Click() {
    if (m_windows.edit)
        m_windows.edit->OpenForKind(vkInsertBelow);
}

void TMainForm::Rename1Click() {
    const NodeId selected = selectedNode();
    if (m_windows.edit && selected != NoNode)
        m_windows.edit->OpenForKind(vkRename, m_model->outline().text(selected));
}

void TMainForm::Delete1Click() {
    // With nothing selected, Delete returns false and changes nothing.
    m_edits->Delete(selectedNode());
}

void TMainForm::ApplyValue(ValueKind kind, const QString& text) {
    m_edits->ApplyValue(kind, selectedNode(), text);
}

void TMainForm::MoveUp1Click() {
    MoveSelectedUp();
}

void TMainForm::MoveDown1Click() {
    MoveSelectedDown();
}

void TMainForm::MakeParentCtrlLeft1Click() {
    MoveSelectedToParent();
}

void TMainForm::MoveSelectedUp() {
    m_edits->MoveSelectedUp(selectedNode());
}

void TMainForm::MoveSelectedDown() {
    m_edits->MoveSelectedDown(selectedNode());
}

void TMainForm::MoveSelectedToParent() {
    m_edits->MoveSelectedToParent(selectedNode());
}

void TMainForm::ExpandNodes1Click() {
    m_display->expandSubtree(selectedNode());
}

void TMainForm::CollapseNodes1Click() {
    m_display->collapseSubtree(selectedNode());
}

void TMainForm::SearchOnline1Click() {
    const NodeId selected = selectedNode();
    // With nothing selected no search is opened.
    if (selected != NoNode)
        m_platform.shell->open(searchAddress(m_searchHost, m_model->outline().text(selected)));
}

void TMainForm::OpenURL1Click() {
    const NodeId selected = selectedNode();
    // The label text goes to the shell as it stands; an empty one, or no selection, opens nothing.
    const QString text = selected == NoNode ? QString() : m_model->outline().text(selected);
    if (!text.isEmpty())
        m_platform.shell->open(text);
}

void TMainForm::MakeDateStamp1Click() {
    m_edits->MakeDateStamp(selectedNode());
}

void TMainForm::RemoveDateStamp1Click() {
    m_edits->RemoveDateStamp(selectedNode());
}

void TMainForm::tvMedisChange() {
    const NodeId current = m_model->nodeAt(tvMedis->currentIndex());
    // With no current node the preview is cleared.
    mPreview->setPlainText(current == NoNode ? QString() : m_model->outline().text(current));
}

void TMainForm::tvMedisDblClick() {
    // A double-click works as Insert Inside, opening the value dialog for a child.
    InsertInside1Click();
}

void TMainForm::tvMedisKeyDown(int key) {
    // The live state of Ctrl, whatever else is held. The key is not consumed: the view's own
    // Ctrl+arrow handling follows, which keeps the selection on the moved node.
    if (!(m_platform.keyboard->modifiers() & Qt::ControlModifier))
        return;
    if (key == Qt::Key_Up)
        MoveSelectedUp();
    else if (key == Qt::Key_Down)
        MoveSelectedDown();
    else if (key == Qt::Key_Left)
        MoveSelectedToParent();
}

void TMainForm::tvMedisDragOver(const OutlineHit& hit) {
    // dzElsewhere has no cursor, so the one set for the previous zone stays until the drop or the
    // end of the drag.
    if (const std::optional<Qt::CursorShape> cursor = dropCursor(dropZoneAt(hit)))
        tvMedis->viewport()->setCursor(*cursor);
}

void TMainForm::tvMedisDragDrop(const OutlineHit& hit) {
    // The dragged node is the selected node at drop time; for dzBelowLast, Drop discards the hit's
    // node.
    m_edits->Drop(selectedNode(), dropZoneAt(hit), m_model->nodeAt(hit.index));
    tvMedis->viewport()->unsetCursor();
}

void TMainForm::tvMedisEndDrag() {
    // The end of the drag restores the cursor whatever the outcome, including a drop outside the
    // outline.
    tvMedis->viewport()->unsetCursor();
}
