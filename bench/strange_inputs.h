#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Outlines of an unusual shape, each far past what a user writes by hand: the program must load,
// show, scroll and save them without a hang.
struct StrangeInput {
    QString name;     // a short label for the table
    QString fileName; // "huge_node.med"
    QByteArray bytes; // a proper .med file (mark, TABs, CR LF)
    qint64 nodes = 0; // how many nodes it reads as
};

// A node of 1 MB among ordinary ones, a single line of 10 MB without a blank, a chain 100 levels
// deep, and 1,000,000 siblings at the top level.
QList<StrangeInput> strangeInputs();
