#include "engine/ModuleSet.h"

#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/MergedCursor.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace ov {

bool ModuleSet::Add(std::unique_ptr<LanguageModule> module, const std::string& path) {
    if (!module) return false;
    Result<ModuleHeader> header = ReadHeader(path);
    if (!header) return false;
    return Add(std::move(module), path, *header);
}

bool ModuleSet::Add(const std::string& path) {
    return Add(std::make_unique<LanguageModule>(), path);
}

bool ModuleSet::Add(const std::string& path, const ModuleHeader& header) {
    return Add(std::make_unique<LanguageModule>(), path, header);
}

bool ModuleSet::Add(std::unique_ptr<LanguageModule> module, const std::string& path,
                    const ModuleHeader& header) {
    if (openOnAdd_ && !module->IsOpen() && !module->Open(path)) return false;
    Slot slot;
    slot.header = header;
    slot.module = std::move(module);
    slot.path = path;
    if (slots_.size() == slots_.capacity()) slots_.reserve(slots_.size() + 8);
    // A module added while its pair is active takes part at once.
    if (!openOnAdd_ && pairSet_ && !slot.module->IsOpen() && slot.header.firstLanguage == first_ &&
        slot.header.secondLanguage == second_)
        slot.module->Open(path);
    slots_.push_back(std::move(slot));
    return true;
}

void ModuleSet::Remove(std::size_t i) {
    if (i < slots_.size()) slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ModuleSet::SetActivePair(LanguageCode a, LanguageCode b) {
    OrderPair(a, b);
    if (pairSet_ && a == first_ && b == second_) return;
    if (!openOnAdd_) {
        for (Slot& s : slots_) {
            if (s.header.firstLanguage == a && s.header.secondLanguage == b) {
                if (!s.module->IsOpen()) s.module->Open(s.path);
            } else {
                s.module->Close();
            }
        }
    }
    first_ = a;
    second_ = b;
    pairSet_ = true;
}

std::size_t ModuleSet::CountOfPair(LanguageCode a, LanguageCode b) const {
    OrderPair(a, b);
    std::size_t n = 0;
    for (const Slot& s : slots_)
        if (s.header.firstLanguage == a && s.header.secondLanguage == b) ++n;
    return n;
}

LanguageModule* ModuleSet::ModuleOfPair(LanguageCode a, LanguageCode b, std::size_t k) const {
    OrderPair(a, b);
    for (const Slot& s : slots_)
        if (s.header.firstLanguage == a && s.header.secondLanguage == b && k-- == 0)
            return s.module.get();
    return nullptr;
}

std::string ModuleSet::PathOfPair(LanguageCode a, LanguageCode b, std::size_t k) const {
    OrderPair(a, b);
    for (const Slot& s : slots_)
        if (s.header.firstLanguage == a && s.header.secondLanguage == b && k-- == 0) return s.path;
    return {};
}

std::vector<bool> ModuleSet::MergedSlots(LanguageCode a, LanguageCode b) const {
    OrderPair(a, b);
    std::vector<bool> merged(slots_.size(), false);
    std::size_t taken = 0;
    // The additions first: an entry the user added must always be shown.
    for (bool user : {true, false})
        for (std::size_t i = 0; i < slots_.size() && taken < kMaxMergedModules; ++i) {
            const ModuleHeader& h = slots_[i].header;
            if (h.firstLanguage == a && h.secondLanguage == b && h.IsUserModule() == user) {
                merged[i] = true;
                ++taken;
            }
        }
    return merged;
}

std::vector<std::string> ModuleSet::LeftOutOfPair(LanguageCode a, LanguageCode b) const {
    OrderPair(a, b);
    std::vector<bool> merged = MergedSlots(a, b);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!merged[i] && slots_[i].header.firstLanguage == a &&
            slots_[i].header.secondLanguage == b)
            out.push_back(slots_[i].path);
    return out;
}

std::vector<LanguageModule*> ModuleSet::OpenModulesOfActivePair() const {
    std::vector<bool> merged = MergedSlots(first_, second_);
    std::vector<LanguageModule*> out;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (merged[i] && slots_[i].module->IsOpen()) out.push_back(slots_[i].module.get());
    return out;
}

namespace {

// The word at text ends after its first length bytes.
bool IsWordEnd(const char* text, std::size_t length) {
    const unsigned char c = static_cast<unsigned char>(text[length]);
    return !(IsLetterChar(c) || IsDigitChar(c) || c == '-' || IsApostrophe(c));
}

// A merged cursor over one cursor per open module of the active pair.
template <typename MakeCursor>
MergedCursor MergeModules(const std::vector<LanguageModule*>& modules, MakeCursor make) {
    std::array<EntryCursor, MergedCursor::kMaxStreams> cursors;
    std::size_t n = 0;
    for (LanguageModule* module : modules)
        if (n < cursors.size()) cursors[n++] = make(module);
    return MergedCursor::Adopt(std::span(cursors.data(), n));
}

} // namespace

MergedCursor ModuleSet::Begin(LanguageCode language) const {
    return MergeModules(OpenModulesOfActivePair(),
                        [&](LanguageModule* m) { return StartCursor(m, language); });
}

MergedCursor ModuleSet::End(LanguageCode language) const {
    return MergeModules(OpenModulesOfActivePair(),
                        [&](LanguageModule* m) { return EndCursor(m, language); });
}

namespace {

// Items the refinement walk reads before it looks for a shorter way; most phrases end
// within them.
constexpr int kWalkBudget = 256;
// Items read under another keyword of the phrase before that keyword is given up.
constexpr int kProofBudget = 2048;

bool IsWordByte(unsigned char c) {
    return IsLetterChar(c) || IsDigitChar(c) || c == '-' || IsApostrophe(c);
}

// Every entry holding the phrase has an index item under a word that begins with this
// keyword when the keyword starts a word wherever the phrase matches (white space or
// plain punctuation before it), the word it begins is never left out of the index (no
// stop word begins with it, no elision), and its run of items is contiguous (not digits,
// which sort by number).
bool ProvesAbsence(const char* text, const Keyword& k, LanguageCode language) {
    if (k.offset == 0 || k.offset == kNotFound || k.offset > std::strlen(text)) return false;
    const auto before = static_cast<unsigned char>(text[k.offset - 1]);
    if (!IsSpaceChar(before) && (before >= 0x80 || IsWordByte(before))) return false;
    const auto* w = reinterpret_cast<const unsigned char*>(k.word);
    if (std::strlen(k.word) < 2 || IsDigitChar(w[0]) || IsApostrophe(w[0]) || IsApostrophe(w[1]))
        return false;
    for (std::string_view stop : StopWords(language))
        if (BeginsWithFolded(k.word, std::string(stop).c_str())) return false;
    return true;
}

struct HoldingEntry {
    std::string text;
    std::string note;
};

// The entries holding the phrase among those filed under words beginning with word;
// false when that takes more than budget items.
bool EntriesHolding(const std::vector<LanguageModule*>& modules, const char* word,
                    const char* phrase, LanguageCode language, int budget,
                    std::vector<HoldingEntry>& found) {
    for (LanguageModule* module : modules) {
        EntryCursor c = FindInModule(module, word, language);
        // The lookup may stand past items that differ from the word in case only.
        while (!c.AtStart()) {
            EntryCursor back = c;
            back.PreviousEntry();
            if (!BeginsWithFolded(word, back.ItemWord())) break;
            c = back;
            if (--budget < 0) return false;
        }
        for (; !c.AtEnd() && BeginsWithFolded(word, c.ItemWord()); c.NextEntry()) {
            if (--budget < 0) return false;
            if (FindFolded(phrase, c.EntryText().c_str()) != kNotFound)
                found.push_back({c.EntryText(), c.EntryNote()});
        }
    }
    return true;
}

// The least key (in index order) of the entries' items under words beginning with
// search: the items are made as the builder makes them, from the entry's keywords.
std::optional<EntryKey> LeastItemKey(const std::vector<HoldingEntry>& entries, const char* search,
                                     LanguageCode language) {
    std::optional<EntryKey> least;
    for (const HoldingEntry& e : entries)
        for (const Keyword& k : ExtractKeywords(e.text.c_str(), language)) {
            if (k.offset > 255 || !BeginsWithFolded(search, e.text.c_str() + k.offset)) continue;
            EntryKey key;
            key.text = e.text;
            key.hasText = true;
            key.note = e.note;
            key.language = language;
            key.wordOffset = k.offset;
            key.wordNumber = WordNumberAt(e.text.c_str(), k.offset);
            key.Derive();
            if (!least || KeyBefore(key, *least)) least = std::move(key);
        }
    return least;
}

} // namespace

MergedCursor ModuleSet::Find(const char* text, LanguageCode language) const {
    if (!text) text = "";
    std::vector<Keyword> keywords = ExtractKeywords(text, language);
    std::string search = keywords.empty() ? std::string(text) : std::string(keywords[0].word);
    const std::vector<LanguageModule*> modules = OpenModulesOfActivePair();
    MergedCursor m = MergeModules(modules, [&](LanguageModule* module) {
        return FindInModule(module, search.c_str(), language);
    });
    if (keywords.empty() || m.AtEnd()) return m;

    // Refinement within the items filed under the search word: a phrase moves on to the
    // first entry that holds it, a typed note to the entry with that note, and a single
    // word to the entry that is that word in another case or accent ("paris" to "Paris"
    // before "paris university").
    ParsedLine typed;
    ParseEntryLine(text, typed);
    const std::string& phrase = typed.headword;
    const bool isPhrase = CompareFolded(search.c_str(), phrase.c_str()) != 0;
    const bool hasNote = !typed.headwordNote.empty();
    auto matches = [&](const MergedCursor& c) {
        if (hasNote &&
            CompareFolded(typed.headwordNote.c_str(), c.CurrentCursor().EntryNote().c_str()) != 0)
            return false;
        if (isPhrase) return FindFolded(phrase.c_str(), c.EntryText().c_str()) != kNotFound;
        return CompareFolded(phrase.c_str(), c.EntryText().c_str()) == 0;
    };
    auto under = [&](const MergedCursor& c) {
        return !c.AtEnd() && BeginsWithFolded(search.c_str(), c.ItemWord());
    };
    MergedCursor walk = m;
    if (!isPhrase) {
        // A single word is looked for only among the items of that very word, its own
        // spelling ("Apple") before another case or accent of it ("apple").
        auto exact = [&](const MergedCursor& c) { return matches(c) && c.EntryText() == phrase; };
        if (exact(m)) return m;
        std::optional<MergedCursor> folded;
        if (matches(m)) folded = m;
        walk.StepNextEntry();
        for (int i = 0; i < kWalkBudget && under(walk) && IsWordEnd(walk.ItemWord(), search.size());
             ++i, walk.StepNextEntry()) {
            if (exact(walk)) return walk;
            if (!folded && matches(walk)) folded = walk;
        }
        return folded ? *folded : m;
    }
    // A phrase typed as an entry is spelt ("Ice Age") lands on that entry rather than on
    // another case of it ("ice age") when both exist.
    auto ownSpelling = [&](const MergedCursor& found) {
        if (found.EntryText() == phrase ||
            CompareFolded(phrase.c_str(), found.EntryText().c_str()) != 0)
            return found;
        MergedCursor c = found;
        c.StepNextEntry();
        for (int i = 0; i < kWalkBudget && under(c); ++i, c.StepNextEntry())
            if (matches(c) && c.EntryText() == phrase) return c;
        return found;
    };
    if (matches(m)) return ownSpelling(m);

    for (int i = 0; i < kWalkBudget && under(walk); ++i, walk.StepNextEntry())
        if (matches(walk)) return ownSpelling(walk);
    if (!under(walk)) return m;

    // A long run: the entries holding the phrase are found under a rarer keyword of it,
    // and the walk goes on from the first of their items under the first one.
    const bool thesaurus = std::any_of(modules.begin(), modules.end(),
                                       [](LanguageModule* x) { return x->IsThesaurus(); });
    const bool digits = IsDigitChar(static_cast<unsigned char>(search[0]));
    for (std::size_t k = 1; k < keywords.size() && !thesaurus && !digits; ++k) {
        if (!ProvesAbsence(text, keywords[k], language)) continue;
        std::vector<HoldingEntry> entries;
        if (!EntriesHolding(modules, keywords[k].word, phrase.c_str(), language, kProofBudget,
                            entries))
            continue;
        const std::optional<EntryKey> least = LeastItemKey(entries, search.c_str(), language);
        if (!least) return m;
        // Every stream goes to its first item not before the least: where the walk would
        // stand when it reached that item.
        std::array<EntryCursor, MergedCursor::kMaxStreams> cursors;
        for (int s = 0; s < walk.StreamCount(); ++s) {
            const EntryCursor& from = walk.StreamCursor(s);
            LanguageModule* module = from.Module();
            std::uint32_t at = std::max(from.Position(), BinarySearch(*module, *least, language));
            cursors[s] = EntryCursor(module, from.Start(), from.End(), at);
        }
        walk = MergedCursor::Adopt(std::span(cursors.data(), std::size_t(walk.StreamCount())));
        break;
    }
    for (; under(walk); walk.StepNextEntry())
        if (matches(walk)) return ownSpelling(walk);
    return m;
}

static_assert(ModuleSet::kMaxMergedModules == MergedCursor::kMaxStreams);

} // namespace ov
