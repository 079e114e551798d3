/*
 * Turns an import file into Windows-1252 text, hands it to the engine and words the result for the
 * user. UTF-8 input is converted line by line, blanking lines that do not fit, while other input
 * is passed through as Windows-1252. The summary then combines the engine's report with those
 * blanked lines, so that none of them is counted twice.
 */
#include "app/AdditionsImport.h"

#include "app/InterfaceStrings.h"
#include "engine/Encoding.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace ov {

namespace {

// Interface string ids; their <FILE>, <COUNT>, <LINE> and <ERROR> placeholders are filled by fill
// below.
constexpr int kAdded = 18600;
constexpr int kPresent = 18610;
constexpr int kSkipped = 18620;
constexpr int kStopped = 18630;
constexpr int kUnreadable = 18640;
constexpr int kUnstorable = 18650;
constexpr int kNotSaved = 18660;

// Decodes the whole buffer statelessly and reports whether any invalid sequence was met; an empty
// buffer counts as UTF-8.
bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // the conversion happens here
    return !decoder.hasError();
}

QString fill(QString text, const char* placeholder, const QString& value) {
    return text.replace(QLatin1String(placeholder), value);
}

// The engine's reasons name paths (UTF-8 on disk) and may quote entry text (Windows-1252).
QString engineText(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(text);
}

} // namespace

// For UTF-8, a line holding any character without a Windows-1252 mapping is replaced by an empty
// line and its number recorded, while the line feeds stay. For example, a, Ω, b on three lines
// gives a, an empty line, b, and unstorableLines {2}.
ImportText decodeImportText(const QByteArray& bytes) {
    ImportText out;
    if (!isUtf8(bytes)) {
        out.text = bytes.toStdString();
        return out;
    }
    out.utf8 = true;
    std::string_view utf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    out.text.reserve(utf8.size());
    std::size_t start = 0;
    std::size_t number = 0;
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = utf8.size();
        ++number;
        std::size_t unmapped = 0;
        const std::string line = Utf8ToCp1252(utf8.substr(start, end - start), &unmapped);
        if (unmapped == 0) {
            out.text += line;
        } else {
            out.unstorableLines.push_back(number);
        }
        if (last) break;
        out.text += '\n';
        start = end + 1;
    }
    return out;
}

ImportOutcome importAdditionsFile(const QString& path, ModuleSet& set, const std::string& folder,
                                  LanguageCode left, LanguageCode right) {
    ImportOutcome outcome;
    QFile file(path);
    // Only a regular file: a pipe or a device would never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return outcome;
    const QByteArray bytes = file.readAll();
    // A read error leaves read false, as an unopenable file does.
    if (file.error() != QFileDevice::NoError) return outcome;
    outcome.read = true;
    outcome.decoded = decodeImportText(bytes);
    const Status imported = AddEntriesFromText(outcome.decoded.text, set, folder, left, right,
                                               &outcome.firstWord, &outcome.report);
    outcome.ok = imported.Ok();
    outcome.problem = imported.Message();
    return outcome;
}

QString importSummary(const InterfaceStrings& strings, const QString& path,
                      const ImportOutcome& outcome) {
    if (!outcome.read) return fill(strings.loadInterfaceString(kUnreadable), "<FILE>", path);
    const AdditionsReport& r = outcome.report;
    const QString additionsFile = QString::fromStdString(r.fileName);
    const QString problem = engineText(outcome.problem);
    // Nothing was added: the module could not be loaded or written.
    if (!r.saved || (!outcome.ok && r.failedLine == 0))
        return fill(fill(strings.loadInterfaceString(kNotSaved), "<FILE>", additionsFile),
                    "<ERROR>", problem);

    // Lines left out for their characters were read as blank lines: they are not counted
    // twice.
    std::size_t unstorable = 0;
    for (const std::size_t line : outcome.decoded.unstorableLines)
        if (line <= r.lines) ++unstorable;
    // Clamped at 0 so the unsigned subtraction cannot wrap.
    const std::size_t skipped = r.skipped >= unstorable ? r.skipped - unstorable : 0;

    QStringList parts;
    parts << fill(fill(strings.loadInterfaceString(kAdded), "<FILE>", additionsFile), "<COUNT>",
                  QString::number(r.added));
    if (r.present > 0)
        parts << fill(strings.loadInterfaceString(kPresent), "<COUNT>", QString::number(r.present));
    if (skipped > 0)
        parts << fill(strings.loadInterfaceString(kSkipped), "<COUNT>", QString::number(skipped));
    // Names only the first blanked line, along with the count of all of them.
    if (unstorable > 0)
        parts << fill(
            fill(strings.loadInterfaceString(kUnstorable), "<COUNT>", QString::number(unstorable)),
            "<LINE>", QString::number(outcome.decoded.unstorableLines.front()));
    if (r.failedLine > 0)
        parts << fill(
            fill(strings.loadInterfaceString(kStopped), "<LINE>", QString::number(r.failedLine)),
            "<ERROR>", problem);
    return parts.join(u'\n');
}

} // namespace ov
