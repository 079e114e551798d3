/*
 * Builds the two parts of the hint shown when the search text is no headword. VerbsOfForm groups
 * the readings FormIndex::Find returns by verb, in order of first appearance, and joins each
 * verb's distinct tense labels. MatchHeadwords walks a copy of the lookup cursor a bounded number
 * of entries, comparing folded keys.
 */
#include "engine/FormHint.h"

#include "engine/MergedCursor.h"
#include "engine/Text.h"

#include <algorithm>

namespace ov {

namespace {

// Entries looked at for one filed under exactly the typed text: a word filed under many
// entries has its own entry among the first, in dictionary order.
constexpr int kEntriesLookedAt = 16;

} // namespace

// tenses runs parallel to verbs, one list of seen tenses per verb. A tense met again with another
// person is listed once, and a tense without a label is marked seen but not shown, so forms may
// stay empty. Readings (v,3,1), (v,3,2), (v,5,0) give forms "label of 3, label of 5".
std::vector<VerbOfForm> VerbsOfForm(const FormIndex& index, std::string_view word,
                                    LanguageCode labels) {
    std::vector<VerbOfForm> verbs;
    std::vector<std::vector<int>> tenses;
    for (const FormReading& r : index.Find(word)) {
        auto it = std::find_if(verbs.begin(), verbs.end(),
                               [&](const VerbOfForm& v) { return v.verb == r.verb; });
        if (it == verbs.end()) {
            verbs.push_back({std::string(r.verb), {}});
            tenses.emplace_back();
            it = verbs.end() - 1;
        }
        std::vector<int>& seen = tenses[static_cast<std::size_t>(it - verbs.begin())];
        if (std::find(seen.begin(), seen.end(), r.tense) != seen.end()) continue;
        seen.push_back(r.tense);
        const std::string_view label = index.TenseLabel(labels, r.tense);
        if (label.empty()) continue;
        if (!it->forms.empty()) it->forms += ", ";
        it->forms += label;
    }
    return verbs;
}

// Works on a copy, so the caller's cursor stays put. The walk stops at the first entry whose word
// does not begin with the key; prefix is set only if the first entry does. An English entry "to
// go" is compared as "go", and an empty key or a cursor at the end gives both false.
HeadwordMatch MatchHeadwords(const MergedCursor& found, std::string_view text) {
    HeadwordMatch match;
    const std::string key = FormIndex::FoldKey(text);
    if (key.empty() || found.AtEnd()) return match;
    MergedCursor walk = found;
    for (int k = 0; k < kEntriesLookedAt && !walk.AtEnd(); ++k, walk.StepNextEntry()) {
        if (!BeginsWithFolded(key.c_str(), walk.ItemWord())) break;
        match.prefix = true;
        std::string entry = FormIndex::FoldKey(walk.EntryText());
        if (walk.Language() == kEnglish && entry.rfind("to ", 0) == 0) entry.erase(0, 3);
        if (entry == key) {
            match.exact = true;
            break;
        }
    }
    return match;
}

} // namespace ov
