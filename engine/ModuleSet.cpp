#include "engine/ModuleSet.h"

#include "engine/MergedCursor.h"
#include "engine/Text.h"

#include <array>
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

std::vector<LanguageModule*> ModuleSet::OpenModulesOfActivePair() const {
    std::vector<LanguageModule*> out;
    for (const Slot& s : slots_)
        if (s.header.firstLanguage == first_ && s.header.secondLanguage == second_ &&
            s.module->IsOpen())
            out.push_back(s.module.get());
    return out;
}

namespace {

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

    // A phrase is looked up under its first keyword; move on to the first entry filed
    // under that word that holds the whole phrase.
    if (search != text && !m.AtEnd()) {
        MergedCursor walk = m;
        while (!walk.AtEnd() && BeginsWithFolded(search.c_str(), walk.ItemWord())) {
            if (FindFolded(text, walk.EntryText().c_str()) != kNotFound) {
                m = walk;
                break;
            }
            walk.StepNextEntry();
        }
    }
    return m;
}

} // namespace ov
