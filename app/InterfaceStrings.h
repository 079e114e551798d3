#pragma once
// The string table: every text the user sees, by number and interface language.

#include "engine/Language.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace ov {

// The id to load for an id in a language (0 = the current one). Ids of the window system
// are first mapped to their interface group; ids in the interface range then get the
// language's offset, language 0 yielding 0 (no string) and unknown languages English.
int interfaceStringId(int id, LanguageCode language, LanguageCode current);

// The string group that names a language; 0 for code 0.
int languageNameGroup(LanguageCode code);

class InterfaceStrings {
public:
    InterfaceStrings() = default;

    // The table compiled into the program. Problems are reported as warnings; the
    // lines that could be read are kept.
    static InterfaceStrings compiledIn(QStringList* errors = nullptr);
    // Reads the table's text format; each problem goes to errors as "line N: ...".
    static InterfaceStrings parse(const QString& text, QStringList* errors = nullptr);

    LanguageCode interfaceLanguage() const { return current_; }
    // Stores the code only; the frame rebuilds what shows it.
    void setInterfaceLanguage(LanguageCode code) { current_ = code; }

    int interfaceStringId(int id, LanguageCode language = 0) const;
    // An id without a string yields an empty text.
    QString loadInterfaceString(int baseId, LanguageCode language = 0) const;
    QString localizedLanguageName(LanguageCode code, LanguageCode interfaceLanguage = 0) const;
    // The first code 1-8 whose name in that interface language equals name exactly, else 0.
    LanguageCode localizedLanguageCode(const QString& name, LanguageCode interfaceLanguage) const;

    // Status-bar prompt and tooltip of a command: the parts of its string before the first
    // and after the last line feed.
    QString commandPrompt(unsigned command) const;
    QString commandTooltip(unsigned command) const;

    // The text stored under exactly this id.
    QString raw(int id) const { return strings_.value(id); }
    bool contains(int id) const { return strings_.contains(id); }
    std::vector<int> ids() const;

private:
    QHash<int, QString> strings_;
    LanguageCode current_ = kEnglish;
};

} // namespace ov
