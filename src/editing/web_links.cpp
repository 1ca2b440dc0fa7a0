/*
 * Builds a search address from a host and the percent-encoded text.
 */
#include "editing/web_links.h"

#include <QUrl>

QString searchAddress(const QString& host, const QString& text) {
    return QStringLiteral("http://") + host + QStringLiteral("/search?q=") +
           QString::fromLatin1(QUrl::toPercentEncoding(text));
}
