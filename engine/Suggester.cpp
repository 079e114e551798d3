#include "engine/Suggester.h"

#include "engine/FormIndex.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <algorithm>
#include <optional>
#include <set>

namespace ov {

namespace {

// The letters tried in each place, as folding leaves them (accented letters fold to these).
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz\xDF\xE6\x9C\xF8";
// Entries counted for a word's frequency: enough to order common words before rare ones.
constexpr int kEntriesCounted = 32;

bool IsWordChar(unsigned char c) {
    return IsLetterChar(c) || IsDigitChar(c);
}

// The index's spelling of the candidate and how common it is, when a word of the index is
// exactly the candidate (folded).
std::optional<Suggestion> Look(const ModuleSet& set, const std::string& candidate,
                               LanguageCode language) {
    MergedCursor cursor = set.Find(candidate.c_str(), language);
    std::optional<Suggestion> found;
    for (int k = 0; k < kEntriesCounted && !cursor.AtEnd(); ++k, cursor.StepNextEntry()) {
        const char* word = cursor.ItemWord();
        if (!BeginsWithFolded(candidate.c_str(), word) ||
            IsWordChar(static_cast<unsigned char>(word[candidate.size()])))
            break;
        if (!found) found = Suggestion{std::string(word, candidate.size()), 0};
        found->frequency +=
            1 + cursor.SubLineCount() + static_cast<int>(cursor.ModulesOfCurrentLine().size());
    }
    return found;
}

// Every word one edit from w, folded as the index compares (so that "ø" and "o" make one).
std::set<std::string> Candidates(const std::string& w) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < w.size(); ++i) {
        out.insert(w.substr(0, i) + w.substr(i + 1)); // dropped
        if (i + 1 < w.size()) {                       // swapped
            std::string s = w;
            std::swap(s[i], s[i + 1]);
            out.insert(s);
        }
        for (char c : kLetters) { // replaced
            std::string s = w;
            s[i] = c;
            out.insert(s);
        }
    }
    for (std::size_t i = 0; i <= w.size(); ++i) // added
        for (char c : kLetters)
            out.insert(w.substr(0, i) + c + w.substr(i));
    std::set<std::string> folded;
    for (const std::string& s : out)
        if (s.size() >= 2) folded.insert(FormIndex::FoldKey(s));
    folded.erase(w);
    return folded;
}

} // namespace

std::vector<Suggestion> Suggest(const ModuleSet& set, std::string_view word, LanguageCode language,
                                std::size_t max) {
    std::vector<Suggestion> found;
    const std::string key = FormIndex::FoldKey(word);
    if (key.size() < 2 || key.find(' ') != std::string::npos) return found;
    for (const std::string& candidate : Candidates(key)) {
        if (std::optional<Suggestion> s = Look(set, candidate, language))
            found.push_back(std::move(*s));
    }
    std::stable_sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
        return a.frequency > b.frequency;
    });
    if (found.size() > max) found.resize(max);
    return found;
}

} // namespace ov
