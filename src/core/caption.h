#pragma once

#include "core/change_counters.h"

#include <QString>

// The main window's caption after a title refresh, for example
// "b.med - 5ch : 2ins 1ren 1del 1mov - 41 Nodes". Uses the counters' stored Total.
QString captionText(const QString& fileTitle, const ChangeCounters& counters, qint64 nodeCount);
