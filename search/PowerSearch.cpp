#include "search/PowerSearch.h"

#include "engine/EntryKey.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"
#include "search/PowerSearchFilter.h"

namespace ov {

namespace {

// Tokens of the Wildcards menu.
constexpr const char* kWordStart = "[[:<:]]";
constexpr const char* kWordEnd = "[[:>:]]";

// Weight of the first byte of an item's word as the index orders it (case and accents
// folded). The index is sorted by it, except among words that begin with digits, which
// all weigh more than any letter that folds to ASCII.
unsigned FirstWeight(LanguageModule& module, std::uint32_t position, EntryKey& key) {
    MakeItemKey(module, position, key);
    return CollationWeight(FoldChar(static_cast<unsigned char>(key.word[0])));
}

// First position in [start, end) whose first weight passes the limit (above it when
// strict, at or above it otherwise).
std::uint32_t BlockBound(LanguageModule& module, std::uint32_t start, std::uint32_t end,
                         unsigned limit, bool strict) {
    EntryKey key;
    std::uint32_t lo = 0, hi = (end - start) / 4;
    while (lo < hi) {
        std::uint32_t mid = lo + (hi - lo) / 2;
        unsigned w = FirstWeight(module, start + 4 * mid, key);
        if (strict ? w <= limit : w < limit)
            lo = mid + 1;
        else
            hi = mid;
    }
    return start + 4 * lo;
}

// Keeps only the items whose word begins with the letter, ignoring case and accents.
void NarrowToLetter(EntryCursor& c, unsigned char letter) {
    LanguageModule* module = c.Module();
    if (!module || c.Start() >= c.End()) return;
    unsigned weight = CollationWeight(FoldChar(letter));
    std::uint32_t lo = BlockBound(*module, c.Start(), c.End(), weight, false);
    std::uint32_t hi = BlockBound(*module, lo, c.End(), weight, true);
    c.SetRange(module, lo, hi, lo);
}

} // namespace

std::string BuildPattern(const char* text, const SearchOptions& options) {
    std::string pattern;
    if (!text) return pattern;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' && p[1]) {
            if (p[1] == 'b')
                pattern += kWordStart;
            else if (p[1] == 'B')
                pattern += kWordEnd;
            else
                pattern.append(p, 2); // an escaped backslash stays one, whatever follows
            ++p;
        } else {
            pattern += *p;
        }
    }
    if (options.ignoreAccents || options.wholeWords)
        for (char& c : pattern)
            c = static_cast<char>(FoldAccent(static_cast<unsigned char>(c)));
    if (options.wholeWords) pattern = "([[:<:]]|^)" + pattern + "([[:>:]]|$)";
    return pattern;
}

PowerSearchResult PowerSearch(const ModuleSet& set, const char* text, LanguageCode language,
                              const SearchOptions& options, const PowerSearchLimits& limits) {
    PowerSearchResult result;
    if (set.ActiveFirst() == 0 || set.ActiveSecond() == 0) {
        result.status = PowerSearchStatus::ThesaurusPair;
        return result;
    }
    if (!text || !*text) {
        result.status = PowerSearchStatus::InvalidExpression;
        result.error = "the expression is empty";
        return result;
    }
    std::string pattern = BuildPattern(text, options);
    auto filter = std::make_unique<PowerSearchFilter>(options, language, limits);
    if (Status compiled = filter->Compile(pattern); !compiled) {
        result.error = compiled.Message();
        result.status = PowerSearchStatus::InvalidExpression;
        return result;
    }
    if (language != set.ActiveFirst() && language != set.ActiveSecond()) {
        result.status = PowerSearchStatus::NoMatch;
        return result;
    }

    std::vector<EntryCursor> starts;
    const unsigned char letter = NarrowingLetter(pattern, language);
    for (LanguageModule* module : set.OpenModulesOfActivePair()) {
        starts.push_back(StartCursor(module, language));
        if (letter) NarrowToLetter(starts.back(), letter);
    }
    result.cursor = MergedCursor(starts);
    MergedCursor& cursor = result.cursor;

    filter->First(cursor);
    if (filter->Stopped()) {
        result.cursor = MergedCursor();
        result.status = PowerSearchStatus::Stopped;
        result.error = filter->StopReason();
        return result;
    }
    // The results begin at the first match: stepping back never goes before it.
    cursor.StartRangesHere();
    result.status = cursor.AtEnd() ? PowerSearchStatus::NoMatch : PowerSearchStatus::Found;
    cursor.SetFilter(std::move(filter));
    return result;
}

const PowerSearchFilter* PowerSearchOf(const MergedCursor& cursor) {
    return dynamic_cast<const PowerSearchFilter*>(cursor.Filter());
}

} // namespace ov
