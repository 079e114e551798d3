/*
 * Turns a text into a URL and hands it to QDesktopServices. A text with a scheme is used as an
 * address; anything else becomes a local file path.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QtDebug>

namespace ov {

QUrl Shell::urlFor(const QString& documentOrAddress) {
    const QString text = documentOrAddress.trimmed();
    if (text.isEmpty()) return {};
    // The scheme needs at least two characters before ":", so "C:\docs\a.txt" is taken as a path
    // while "mailto:x" is an address.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch()) return QUrl(text, QUrl::StrictMode);
    // Backslashes become "/" before cleaning, so "docs\a.txt" and "docs/a.txt" give the same file
    // URL.
    return QUrl::fromLocalFile(QDir::cleanPath(QDir::fromNativeSeparators(localPath(text))));
}

bool Shell::open(const QString& documentOrAddress) {
    const QUrl url = urlFor(documentOrAddress);
    if (!url.isValid()) {
        qWarning("Cannot open \"%s\": not a valid address or path", qPrintable(documentOrAddress));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QString Shell::localPath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(p);
}

} // namespace ov
