#pragma once

#include <QString>
#include <QUrl>

// What the desktop's open action makes of a node's text: an address with a scheme as it stands
// ("https://...", "mailto:..."), "www." + host as a web address, an existing file or folder as a
// local file. Anything else names nothing to open: an invalid QUrl.
QUrl shellTarget(const QString& text);
