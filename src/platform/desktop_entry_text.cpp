/*
 * Builds the text of XDG desktop files in memory: escaped string values, quoted Exec arguments, a
 * shared-mime-info package, application and launcher entries, and an updated mimeapps.list. The
 * entry builders assemble their lines through entryLines, passing every user-given value through
 * desktopEntryValue, and the Exec value through desktopExecArgument first. withDefaultApplication
 * splits a mimeapps.list into lines, edits two groups through setListHead and listStartingWith,
 * and joins the lines again, leaving every other line as it was.
 */
#include "platform/desktop_entry_text.h"

#include <QXmlStreamWriter>

namespace {

// Every line, the last included, ends in '\n'.
QString entryLines(const QStringList& lines) {
    return lines.join(u'\n') + u'\n';
}

} // namespace

// Escapes one character at a time into a buffer reserved at the input's size, since most
// characters pass unchanged; "a\b" becomes "a\\b".
QString desktopEntryValue(const QString& text) {
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            value += QLatin1String("\\\\");
            break;
        case '\n':
            value += QLatin1String("\\n");
            break;
        case '\t':
            value += QLatin1String("\\t");
            break;
        case '\r':
            value += QLatin1String("\\r");
            break;
        default:
            value += c;
        }
    }
    // Only the first character needs "\s"; a blank later in the value is kept as it is.
    if (value.startsWith(u' '))
        value.replace(0, 1, QLatin1String("\\s"));
    return value;
}

// Quoting escapes come first and string escapes second, because a reader undoes the string escapes
// before splitting Exec into arguments. "/opt/a$b" becomes "\"/opt/a\$b\"", then "\"/opt/a\\$b\""
// after desktopEntryValue; "50%" becomes "50%%".
QString desktopExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return desktopEntryValue(quoted);
}

// Works on a copy, so the caller's string is untouched.
QString mimeIconName(const QString& contentType) {
    return QString(contentType).replace(u'/', u'-');
}

// writeEndDocument closes the still open glob, mime-type and mime-info elements.
QByteArray mimePackageXml(const FileTypeRegistration& registration) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), registration.contentType);
    writer.writeTextElement(QStringLiteral("comment"), registration.description);
    writer.writeEmptyElement(QStringLiteral("sub-class-of"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("text/plain"));
    writer.writeEmptyElement(QStringLiteral("icon"));
    writer.writeAttribute(QStringLiteral("name"), mimeIconName(registration.contentType));
    writer.writeEmptyElement(QStringLiteral("glob"));
    writer.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + registration.extension);
    // Weight 80 is above the default of 50 that stock globs have.
    writer.writeAttribute(QStringLiteral("weight"), QStringLiteral("80"));
    writer.writeEndDocument();
    return xml;
}

// The " %f" field code is added after escaping, so its percent sign is not doubled and the desktop
// replaces it with the file.
QByteArray applicationEntry(const FileTypeRegistration& registration, const QString& iconName) {
    return entryLines({
                          QStringLiteral("[Desktop Entry]"),
                          QStringLiteral("Type=Application"),
                          QStringLiteral("Name=") + desktopEntryValue(registration.programName),
                          QStringLiteral("Comment=") + desktopEntryValue(registration.comment),
                          QStringLiteral("Exec=") + desktopExecArgument(registration.programPath) +
                              QStringLiteral(" %f"),
                          QStringLiteral("Icon=") + desktopEntryValue(iconName),
                          QStringLiteral("MimeType=") + desktopEntryValue(registration.contentType) + u';',
                          QStringLiteral("Terminal=false"),
                          QStringLiteral("Categories=Office;"),
                      })
        .toUtf8();
}

// Unlike the application entry, Exec has no field code and no MimeType key.
QByteArray launcherEntry(const ShortcutRequest& shortcut, const QString& iconName) {
    return entryLines({
                          QStringLiteral("[Desktop Entry]"),
                          QStringLiteral("Type=Application"),
                          QStringLiteral("Name=") + desktopEntryValue(shortcut.name),
                          QStringLiteral("Comment=") + desktopEntryValue(shortcut.description),
                          QStringLiteral("Exec=") + desktopExecArgument(shortcut.target),
                          QStringLiteral("Icon=") + desktopEntryValue(iconName),
                          QStringLiteral("Terminal=false"),
                      })
        .toUtf8();
}

namespace {

// Puts `first` at the head of a ';'-separated list, once.
QString listStartingWith(const QString& list, const QString& first) {
    // Trimmed items equal to `first` are dropped and the rest keep their order: "
    // a.desktop;nodrix.desktop;b" with first "nodrix.desktop" gives "nodrix.desktop;a.desktop;b;".
    // An empty list gives "nodrix.desktop;".
    QStringList items{first};
    for (const QString& item : list.split(u';', Qt::SkipEmptyParts))
        if (item.trimmed() != first)
            items << item.trimmed();
    return items.join(u';') + u';';
}

// Works on the first header that matches; the group ends at the next line starting with '['.
void setListHead(QStringList& lines, const QString& group, const QString& key, const QString& first) {
    const QString header = u'[' + group + u']';
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].trimmed() == header)
            at = i;
    if (at < 0) {
        // A blank line separates the new group from existing text, except when the text is empty
        // or already ends in a blank line.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << header << key + u'=' + first + u';';
        return;
    }
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].trimmed().startsWith(u'['); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        // equals > 0 skips lines that start with '=' and lines without one; keys are compared
        // trimmed.
        if (equals > 0 && lines[i].left(equals).trimmed() == key) {
            lines[i] = key + u'=' + listStartingWith(lines[i].mid(equals + 1), first);
            return;
        }
    }
    // A group that lacks the key gets it right below its header.
    lines.insert(at + 1, key + u'=' + first + u';');
}

} // namespace

QByteArray withDefaultApplication(const QByteArray& mimeapps, const QString& contentType,
                                  const QString& desktopId) {
    // Lines are split on '\n' only; a "\r" at the end of a line stays part of that line.
    QStringList lines = QString::fromUtf8(mimeapps).split(u'\n');
    // Drops the empty piece after the final newline, which the join below adds back. Empty input
    // thus yields "[Default Applications]\nct=id;\n\n[Added Associations]\nct=id;\n".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setListHead(lines, QStringLiteral("Default Applications"), contentType, desktopId);
    setListHead(lines, QStringLiteral("Added Associations"), contentType, desktopId);
    return (lines.join(u'\n') + u'\n').toUtf8();
}
