/*
 * Loads the interface strings from a text resource and resolves ids to the text for a language. A
 * group is a base id, a multiple of ten, followed by six language lines en to pt. These are stored
 * at base+0 to base+5, and interfaceStringId adds the language's offset. Numbered lines are stored
 * at their own id, with no language offset. Commands of the window system, and language names,
 * resolve first to a group base.
 */
#include "app/InterfaceStrings.h"

#include "app/CommandIds.h"
#include "app/StringIds.h"

#include <QFile>
#include <QStringConverter>
#include <QtDebug>

#include <algorithm>

namespace ov {

namespace {

// Pairs a command id with the interface group that holds its text.
struct StandardId {
    unsigned id;
    int base;
};

// Texts of the window system's own commands live in interface groups.
constexpr StandardId kStandardIds[] = {
    {cmd::kAppTitle, str::kAppTitleText},
    {cmd::kExit, str::kExitText},
    {cmd::kAbout, str::kAboutText},
    {cmd::kIdleText, str::kIdleText},
    {cmd::kSystemSize, str::kSystemSizeText},
    {cmd::kSystemMove, str::kSystemMoveText},
    {cmd::kSystemMinimize, str::kSystemMinimizeText},
    {cmd::kSystemMaximize, str::kSystemMaximizeText},
    {cmd::kSystemClose, str::kSystemCloseText},
    {cmd::kSystemRestore, str::kSystemRestoreText},
    {cmd::kOpen, str::kOpenText},
    {cmd::kCopy, str::kCopyText},
    {cmd::kCut, str::kCutText},
    {cmd::kPaste, str::kPasteText},
    {cmd::kFind, str::kFindText},
    {cmd::kToolbar, str::kToolbarText},
};

// By language code: none, English ... Portuguese, Norwegian, Latin.
constexpr int kLanguageGroups[] = {
    0,
    str::kEnglishName,
    str::kFrenchName,
    str::kSpanishName,
    str::kGermanName,
    str::kItalianName,
    str::kPortugueseName,
    str::kNorwegianName,
    str::kLatinName,
};
// The table is indexed by LanguageCode, so it needs exactly one entry per code from 0 to
// kLastLanguage.
static_assert(std::size(kLanguageGroups) == kLastLanguage + 1);

// The position of each tag is its offset within a group; the order has to match kEnglish to
// kPortuguese, since interfaceStringId adds language - kEnglish.
constexpr const char* kLanguageTags[] = {"en", "fr", "es", "de", "it", "pt"};

// Longest tooltip kept, in characters.
constexpr qsizetype kMaxTooltip = 79;

QString unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            if (text[i + 1] == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (text[i + 1] == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool isInterfaceId(int id) {
    return id >= str::kFirstInterfaceId && id <= str::kLastInterfaceId;
}

} // namespace

// Language 0 means the current language. Ids outside the interface range come back unchanged. An
// interface id with no language at all gives 0, meaning no string. French gives base + (kFrench -
// kEnglish). Codes past Portuguese get the base itself, which is the English text.
int interfaceStringId(int id, LanguageCode language, LanguageCode current) {
    for (const StandardId& s : kStandardIds)
        if (static_cast<int>(s.id) == id) {
            id = s.base;
            break;
        }
    if (language == 0) language = current;
    if (!isInterfaceId(id)) return id;
    if (language == 0) return 0;
    if (language >= kEnglish && language <= kPortuguese) return id + (language - kEnglish);
    return id;
}

int languageNameGroup(LanguageCode code) {
    if (code == 0) return 0;
    // Codes past the known ones get the English name group.
    return code <= kLastLanguage ? kLanguageGroups[code] : kLanguageGroups[kEnglish];
}

// Problems are both logged and returned. The table is still parsed after a decoding error, from
// the decoder's output.
InterfaceStrings InterfaceStrings::compiledIn(QStringList* errors) {
    QStringList problems;
    InterfaceStrings table;
    QFile file(QStringLiteral(":/orvanda/strings.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("The string table is missing from the program");
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(file.readAll());
        if (utf8.hasError()) problems << QStringLiteral("The string table is not valid UTF-8");
        table = parse(text, &problems);
    }
    for (const QString& p : problems)
        qWarning("strings.txt: %s", qPrintable(p));
    if (errors) *errors += problems;
    return table;
}

InterfaceStrings InterfaceStrings::parse(const QString& text, QStringList* errors) {
    InterfaceStrings table;
    // Messages use 1-based line numbers.
    auto fail = [&](int line, const QString& what) {
        if (errors) *errors << QStringLiteral("line %1: %2").arg(line).arg(what);
    };
    int group = 0;
    int groupLine = 0;
    int groupFilled = 0;
    auto closeGroup = [&] {
        // 0x3f has one bit per language tag, six in all. A group closes at the next group header,
        // at a numbered line or at the end of the text.
        if (group != 0 && groupFilled != 0x3f)
            fail(groupLine, QStringLiteral("group %1 lacks some of the six languages").arg(group));
        group = 0;
    };
    auto store = [&](int line, int id, const QString& value) {
        // A duplicate id keeps the first value.
        if (table.strings_.contains(id)) {
            fail(line, QStringLiteral("string %1 is defined twice").arg(id));
            return;
        }
        table.strings_.insert(id, value);
    };

    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        // Lines are trimmed, so indentation is allowed. '#' starts a comment only at the start of
        // a line; inside a value it is kept.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;

        if (line.startsWith(u'[')) {
            closeGroup();
            const qsizetype close = line.indexOf(u']');
            const QString rest = close < 0 ? QString() : line.mid(close + 1).trimmed();
            bool ok = false;
            // The number between the brackets is the group; only a '#' comment may follow the
            // closing bracket.
            const int id = close < 0 ? 0 : line.mid(1, close - 1).trimmed().toInt(&ok);
            if (!ok || (!rest.isEmpty() && !rest.startsWith(u'#'))) {
                fail(lineNo, QStringLiteral("a group starts with its number in brackets"));
                continue;
            }
            // A multiple of ten leaves room for the six offsets 0 to 5 inside the group's ten ids.
            if (!isInterfaceId(id) || id % 10 != 0) {
                fail(lineNo, QStringLiteral("group %1 is not a multiple of ten in %2-%3")
                                 .arg(id)
                                 .arg(str::kFirstInterfaceId)
                                 .arg(str::kLastInterfaceId));
                continue;
            }
            group = id;
            groupLine = lineNo;
            groupFilled = 0;
            continue;
        }

        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            fail(lineNo, QStringLiteral("expected \"name = text\""));
            continue;
        }
        const QString key = line.left(eq).trimmed();
        // The value is trimmed before unescaping, so spaces at either end of a value are lost.
        const QString value = unescape(QStringView(line).mid(eq + 1).trimmed());

        bool isNumber = false;
        const int id = key.toInt(&isNumber);
        if (isNumber) {
            // A numbered line ends any open group, so language lines after it are rejected until
            // the next header.
            closeGroup();
            if (id <= 0) {
                fail(lineNo, QStringLiteral("string numbers are positive"));
                continue;
            }
            store(lineNo, id, value);
            continue;
        }
        const auto* tag = std::find_if(std::begin(kLanguageTags), std::end(kLanguageTags),
                                       [&](const char* t) { return key == QLatin1String(t); });
        if (tag == std::end(kLanguageTags)) {
            fail(lineNo, QStringLiteral("\"%1\" is neither a string number nor a language "
                                        "(en, fr, es, de, it, pt)")
                             .arg(key));
            continue;
        }
        if (group == 0) {
            fail(lineNo, QStringLiteral("a language line outside a group"));
            continue;
        }
        const int offset = static_cast<int>(tag - std::begin(kLanguageTags));
        // One bit per tag catches a second line for the same language.
        if (groupFilled & (1 << offset)) {
            fail(lineNo, QStringLiteral("group %1 has two \"%2\" lines").arg(group).arg(key));
            continue;
        }
        groupFilled |= 1 << offset;
        store(lineNo, group + offset, value);
    }
    closeGroup();
    return table;
}

int InterfaceStrings::interfaceStringId(int id, LanguageCode language) const {
    return ov::interfaceStringId(id, language, current_);
}

QString InterfaceStrings::loadInterfaceString(int baseId, LanguageCode language) const {
    const int id = interfaceStringId(baseId, language);
    // An id with no stored string gives an empty QString.
    return id == 0 ? QString() : strings_.value(id);
}

QString InterfaceStrings::localizedLanguageName(LanguageCode code,
                                                LanguageCode interfaceLanguage) const {
    const int group = languageNameGroup(code);
    return group == 0 ? QString() : loadInterfaceString(group, interfaceLanguage);
}

LanguageCode InterfaceStrings::localizedLanguageCode(const QString& name,
                                                     LanguageCode interfaceLanguage) const {
    // The names are compared exactly, case included, in the given interface language. kNeutral is
    // returned when none matches.
    for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code)
        if (localizedLanguageName(code, interfaceLanguage) == name) return code;
    return kNeutral;
}

QString InterfaceStrings::commandPrompt(unsigned command) const {
    if (command == cmd::kIdleText) return {};
    // All voice commands share one prompt string.
    const int id = command >= cmd::kVoiceFirst && command <= cmd::kVoiceLast
                       ? str::kSelectVoice
                       : static_cast<int>(command);
    const QString text = loadInterfaceString(id);
    // The prompt is the text before the first newline. With no newline, indexOf gives -1 and
    // left(-1) keeps the whole text.
    return text.left(text.indexOf(u'\n'));
}

QString InterfaceStrings::commandTooltip(unsigned command) const {
    const QString text = loadInterfaceString(static_cast<int>(command));
    const qsizetype lf = text.lastIndexOf(u'\n');
    // The tooltip is the text after the last newline: "Copy\nCopies the selection" gives "Copies
    // the selection". Text with no newline has no tooltip.
    return lf < 0 ? QString() : text.mid(lf + 1).left(kMaxTooltip);
}

std::vector<int> InterfaceStrings::ids() const {
    std::vector<int> out(strings_.keyBegin(), strings_.keyEnd());
    // Returned in ascending order whatever order the container keeps.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace ov
