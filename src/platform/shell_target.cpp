#include "platform/shell_target.h"

#include <QFileInfo>
#include <QRegularExpression>

QUrl shellTarget(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (QFileInfo::exists(trimmed))
        return QUrl::fromLocalFile(QFileInfo(trimmed).absoluteFilePath());
    // A scheme of two letters or more: a single letter is a drive ("C:\...") that does not exist.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(trimmed).hasMatch()) {
        const QUrl url(trimmed, QUrl::TolerantMode);
        return url.isValid() ? url : QUrl();
    }
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && !trimmed.contains(u' ')) {
        const QUrl url(QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
        return url.isValid() ? url : QUrl();
    }
    return {};
}
