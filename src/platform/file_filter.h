#pragma once

#include <QString>
#include <QStringList>

// The program writes file dialog filters as "Description|patterns|Description|patterns", patterns
// separated by ';': "Med Files|*.med|All Files|*.*". Qt wants one "Description (patterns)" per
// filter with blank-separated patterns, and "*" for every file:
// {"Med Files (*.med)", "All Files (*)"}. A description without patterns gets "*".
QStringList toQtNameFilters(const QString& filter);
// The same joined with ";;", as QFileDialog's filter string.
QString toQtFilter(const QString& filter);
