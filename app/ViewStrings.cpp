/*
 * Looks up view texts first in the program's string table and then in a supplement parsed once
 * from a text resource, in the current interface language either way.
 */
#include "app/ViewStrings.h"

#include "app/InterfaceStrings.h"

#include <QFile>
#include <QtDebug>

namespace ov {

namespace {

const InterfaceStrings& supplement() {
    // Built on first use and kept for the program's life; problems are logged, and a missing
    // resource leaves an empty table.
    static const InterfaceStrings table = [] {
        QFile file(QStringLiteral(":/orvanda-view/view-strings.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("view-strings.txt is missing from the program");
            return InterfaceStrings();
        }
        QStringList problems;
        InterfaceStrings parsed =
            InterfaceStrings::parse(QString::fromUtf8(file.readAll()), &problems);
        for (const QString& p : problems)
            qWarning("view-strings.txt: %s", qPrintable(p));
        return parsed;
    }();
    return table;
}

} // namespace

QString viewString(const InterfaceStrings& strings, int baseId) {
    // The program's table is used only when it holds the group's id for the current interface
    // language; otherwise the supplement is asked for that language.
    if (strings.contains(strings.interfaceStringId(baseId)))
        return strings.loadInterfaceString(baseId);
    return supplement().loadInterfaceString(baseId, strings.interfaceLanguage());
}

} // namespace ov
