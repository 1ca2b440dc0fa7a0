#pragma once

#include "core/outline.h"
#include "core/outline_builder.h"

#include <QStringList>

// Outlines written on one line for test tables: nodes in pre-order separated by blanks, each
// prefixed with one dot per level: "Red .r1 ..r11 Green Blue".
inline Outline outlineFrom(const QString& notation) {
    OutlineBuilder builder;
    for (const QString& token : notation.split(u' ', Qt::SkipEmptyParts)) {
        qsizetype depth = 0;
        while (token[depth] == u'.')
            ++depth;
        builder.append(int(depth), QStringView(token).mid(depth));
    }
    return builder.finish();
}

inline QString notationOf(const Outline& outline) {
    QStringList tokens;
    outline.forEachPreOrder(
        [&](NodeId id, int depth) { tokens.append(QString(depth, u'.') + outline.text(id)); });
    return tokens.join(u' ');
}

// The first node in pre-order with that text; NoNode when there is none.
inline NodeId nodeNamed(const Outline& outline, const QString& text) {
    NodeId found = NoNode;
    outline.forEachPreOrder([&](NodeId id, int) {
        if (found == NoNode && outline.text(id) == text)
            found = id;
    });
    return found;
}
