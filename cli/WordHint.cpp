/*
 * Decides which hint a lookup shows. It shows nothing when a headword equals the word. Otherwise
 * it shows the verbs the word is a form of, if the language's form index exists and knows the
 * word. Failing that, when no headword begins with the word, it shows spelling suggestions from
 * the active modules.
 */
#include "cli/WordHint.h"

#include "engine/Encoding.h"
#include "engine/FormHint.h"
#include "engine/FormIndexSet.h"
#include "engine/Suggester.h"

#include <filesystem>
#include <ostream>

namespace ov::cli {

std::string ConjugatorsBeside(const std::string& dictionaries) {
    std::filesystem::path folder(dictionaries);
    // "/opt/ov/dictionaries/" has an empty filename, so its separator is dropped first; with or
    // without it, the result is "/opt/ov/conjugators".
    if (!folder.has_filename()) folder = folder.parent_path();
    return (folder.parent_path() / "conjugators").string();
}

void PrintWordHint(const ModuleSet& set, FormIndexSet& forms, const MergedCursor& found,
                   const std::string& word, LanguageCode language, bool tsv, std::ostream& out) {
    const HeadwordMatch match = MatchHeadwords(found, word);
    if (match.exact) return;
    if (const FormIndex* index = forms.Get(language)) {
        // The form names are always asked for in English.
        const std::vector<VerbOfForm> verbs = VerbsOfForm(*index, word, kEnglish);
        if (!verbs.empty()) {
            if (!tsv) out << Cp1252ToUtf8(word) << " \u2192 ";
            for (std::size_t i = 0; i < verbs.size(); ++i) {
                const std::string verb = Cp1252ToUtf8(verbs[i].verb);
                const std::string names = Cp1252ToUtf8(verbs[i].forms);
                if (tsv)
                    out << "H\t" << verb << "\t" << names << "\n";
                else
                    out << (i ? "; " : "") << verb << (names.empty() ? "" : ", ") << names;
            }
            if (!tsv) out << "\n";
            return;
        }
    }
    // A verb hint is shown even when some headword begins with the word; only suggestions are held
    // back by a prefix match.
    if (match.prefix) return;
    const std::vector<Suggestion> suggestions = Suggest(set, word, language);
    if (suggestions.empty()) return;
    if (!tsv) out << "Did you mean: ";
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        const std::string text = Cp1252ToUtf8(suggestions[i].word);
        if (tsv)
            out << "S\t" << text << "\n";
        else
            out << (i ? ", " : "") << text;
    }
    if (!tsv) out << "?\n";
}

} // namespace ov::cli
