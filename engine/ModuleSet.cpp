#include "engine/ModuleSet.h"

#include "engine/EntryText.h"
#include "engine/MergedCursor.h"
#include "engine/Text.h"

#include <array>
#include <cstddef>
#include <span>

namespace ov {

bool ModuleSet::Add(std::unique_ptr<LanguageModule> module, const std::string& path) {
    if (!module) return false;
    Result<ModuleHeader> header = ReadHeader(path);
    if (!header) return false;
    return Add(std::move(module), path, *header);
}

bool ModuleSet::Add(const std::string& path) { return Add(std::make_unique<LanguageModule>(), path); }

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
    return MergedCursor(std::span(cursors.data(), n));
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

MergedCursor ModuleSet::Find(const char* text, LanguageCode language) const {
    if (!text) text = "";
    std::vector<Keyword> keywords = ExtractKeywords(text, language);
    std::string search = keywords.empty() ? std::string(text) : std::string(keywords[0].word);
    MergedCursor m = MergeModules(OpenModulesOfActivePair(), [&](LanguageModule* module) {
        return FindInModule(module, search.c_str(), language);
    });

    // Refinement within the items filed under the search word: a phrase moves on to the
    // first entry that holds it, a typed note to the entry with that note, and a single
    // word to the entry that is that word in another case or accent ("paris" to "Paris"
    // before "paris university").
    ParsedLine typed;
    ParseEntryLine(text, typed);
    const std::string& phrase = typed.headword;
    const bool isPhrase = !keywords.empty() && CompareFolded(search.c_str(), phrase.c_str()) != 0;
    const bool hasNote = !typed.headwordNote.empty();
    auto matches = [&](const MergedCursor& c) {
        if (hasNote &&
            CompareFolded(typed.headwordNote.c_str(), c.CurrentCursor().EntryNote().c_str()) != 0)
            return false;
        if (isPhrase) return FindFolded(phrase.c_str(), c.EntryText().c_str()) != kNotFound;
        return CompareFolded(phrase.c_str(), c.EntryText().c_str()) == 0;
    };
    if (!keywords.empty() && !m.AtEnd() && !matches(m)) {
        MergedCursor walk = m;
        walk.StepNextEntry();
        while (!walk.AtEnd() && BeginsWithFolded(search.c_str(), walk.ItemWord())) {
            // A single word is looked for only among the items of that very word.
            if (!isPhrase && !IsWordEnd(walk.ItemWord(), search.size())) break;
            if (matches(walk)) {
                m = walk;
                break;
            }
            walk.StepNextEntry();
        }
    }
    return m;
}

static_assert(ModuleSet::kMaxMergedModules == MergedCursor::kMaxStreams);

} // namespace ov
