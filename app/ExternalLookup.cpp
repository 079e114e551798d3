/*
 * Turns text from outside into a short search string. Both the command-line parser and the
 * selection reader pass their text through cleanLookUpText.
 */
#include "app/ExternalLookup.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ov {

QString cleanLookUpText(const QString& text) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString out;
        for (QChar c : line) {
            // Tabs and carriage returns become plain spaces, which simplified() then merges and
            // trims.
            if (c.isSpace())
                c = QLatin1Char(' ');
            else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                continue;
            out += c;
        }
        out = out.simplified();
        // The first line that holds anything wins: "\n  foo\tbar \nbaz" gives "foo bar".
        if (!out.isEmpty()) return out.left(kMaxExternalLookUp);
    }
    return {};
}

StartRequest parseStartArguments(const QStringList& arguments) {
    StartRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--selection")) {
            request.selection = true;
        } else if (a == QLatin1String("--lookup")) {
            if (i + 1 >= arguments.size()) {
                request.error = QStringLiteral("--lookup needs the text to look up");
                // A --lookup with nothing after it stops parsing; flags already read are kept.
                break;
            }
            request.lookUp = cleanLookUpText(arguments[++i]);
        } else if (a.startsWith(QLatin1String("--lookup="))) {
            // 9 is the length of "--lookup=". When --lookup appears twice, the later one wins, and
            // unknown arguments are skipped.
            request.lookUp = cleanLookUpText(a.mid(9));
        }
    }
    return request;
}

QString currentSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return {};
    QString text;
    if (clipboard->supportsSelection())
        text = cleanLookUpText(clipboard->text(QClipboard::Selection));
    if (text.isEmpty()) text = cleanLookUpText(clipboard->text(QClipboard::Clipboard));
    return text;
}

} // namespace ov
