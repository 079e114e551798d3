#pragma once
// Hands documents and web addresses to the desktop's default program.

#include <QString>
#include <QUrl>

namespace ov {

class Shell {
public:
    // A web or mail address (anything with a scheme of two letters or more) is taken as it
    // is; anything else is a local path, in which "\" separates folders like "/".
    static QUrl urlFor(const QString& documentOrAddress);
    // False when the text is empty or invalid or no program accepted it.
    static bool open(const QString& documentOrAddress);
    // "\" and "/" both become the platform's separator.
    static QString localPath(const QString& path);
};

} // namespace ov
