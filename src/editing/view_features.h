#pragma once

#include "app/outline_hit.h"

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <functional>

// The outline view's own subtree expand and collapse, label committer and drag signals, used
// where the view offers them; otherwise the fallbacks the callers name. Templates, so that a
// view without one of them still builds.
namespace viewFeatures {

// False when the view has no expandSubtree of its own.
template <typename View> bool expandSubtree(View& view, const QModelIndex& index) {
    if constexpr (requires { view.expandSubtree(index); }) {
        view.expandSubtree(index);
        return true;
    } else {
        return false;
    }
}

// False when the view has no collapseSubtree of its own.
template <typename View> bool collapseSubtree(View& view, const QModelIndex& index) {
    if constexpr (requires { view.collapseSubtree(index); }) {
        view.collapseSubtree(index);
        return true;
    } else {
        return false;
    }
}

using LabelCommitter = std::function<void(const QModelIndex&, const QString&)>;

// False when the view has no label committer of its own.
template <typename View> bool setLabelCommitter(View& view, const LabelCommitter& commit) {
    if constexpr (requires { view.setLabelCommitter(commit); }) {
        view.setLabelCommitter(commit);
        return true;
    } else {
        return false;
    }
}

// Connects the view's drag signals; false when it has none.
template <typename View>
bool connectDrag(View& view, QObject* receiver, std::function<void(const OutlineHit&)> movedOver,
                 std::function<void(const OutlineHit&)> dropped, std::function<void()> ended) {
    if constexpr (requires {
                      &View::dragMovedOver;
                      &View::dropped;
                      &View::dragEnded;
                  }) {
        QObject::connect(&view, &View::dragMovedOver, receiver, movedOver);
        QObject::connect(&view, &View::dropped, receiver, dropped);
        QObject::connect(&view, &View::dragEnded, receiver, ended);
        return true;
    } else {
        return false;
    }
}

} // namespace viewFeatures
