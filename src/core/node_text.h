#pragma once

#include <QString>
#include <QStringView>

// A node text as the outline file can carry it: every CR, LF and NUL becomes a blank, and leading
// TABs and SPACEs are dropped (the file would read them as nesting). Every way a text enters the
// outline goes through here, so what is shown is what a save and reload gives back.
QString cleanNodeText(QStringView text);
