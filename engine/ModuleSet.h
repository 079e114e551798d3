#pragma once
// Registry of every module found at start; only the modules of the active pair are open.

#include "engine/LanguageModule.h"

#include <memory>
#include <string>
#include <vector>

namespace ov {

class MergedCursor;

class ModuleSet {
public:
    // With openOnAdd false (the application's set) modules are registered unopened and
    // SetActivePair opens and closes them.
    explicit ModuleSet(bool openOnAdd = false) : openOnAdd_(openOnAdd) {}
    ModuleSet(const ModuleSet&) = delete;
    ModuleSet& operator=(const ModuleSet&) = delete;

    // Registers the module of the file at path, reading its header; false when the header
    // is not usable (or, with openOnAdd, the module does not open).
    bool Add(std::unique_ptr<LanguageModule> module, const std::string& path);
    bool Add(const std::string& path);
    // The same with the header already read (ReadHeader) by the caller.
    bool Add(const std::string& path, const ModuleHeader& header);
    void Remove(std::size_t i);

    void SetActivePair(LanguageCode a, LanguageCode b);
    LanguageCode ActiveFirst() const { return first_; }
    LanguageCode ActiveSecond() const { return second_; }
    LanguageCode OtherLanguage(LanguageCode language) const {
        return language == first_ ? second_ : first_;
    }

    std::size_t Count() const { return slots_.size(); }
    const ModuleHeader& HeaderAt(std::size_t i) const { return slots_[i].header; }
    LanguageCode FirstLanguage(std::size_t i) const { return slots_[i].header.firstLanguage; }
    LanguageCode SecondLanguage(std::size_t i) const { return slots_[i].header.secondLanguage; }
    std::uint32_t Flags(std::size_t i) const { return slots_[i].header.flags; }
    const std::string& PathAt(std::size_t i) const { return slots_[i].path; }
    LanguageModule* ModuleAt(std::size_t i) const { return slots_[i].module.get(); }
    // Flags of slot 0, used for new additions modules; 0 for an empty set.
    std::uint32_t FirstFlags() const { return slots_.empty() ? 0 : slots_[0].header.flags; }

    std::size_t CountOfPair(LanguageCode a, LanguageCode b) const;
    // The k-th module of a pair, or null.
    LanguageModule* ModuleOfPair(LanguageCode a, LanguageCode b, std::size_t k) const;
    std::string PathOfPair(LanguageCode a, LanguageCode b, std::size_t k) const;

    // Modules of the active pair that are open and merged, in slot order.
    std::vector<LanguageModule*> OpenModulesOfActivePair() const;

    // A lookup merges at most kMaxMergedModules modules of a pair: every user module (the
    // additions) first, then the others in slot order. The paths of those left out, so
    // that they can be reported.
    static constexpr std::size_t kMaxMergedModules = 8;
    std::vector<std::string> LeftOutOfPair(LanguageCode a, LanguageCode b) const;

    // Lookups over the open modules of the active pair.
    MergedCursor Begin(LanguageCode language) const;
    MergedCursor End(LanguageCode language) const;
    MergedCursor Find(const char* text, LanguageCode language) const;

private:
    bool Add(std::unique_ptr<LanguageModule> module, const std::string& path,
             const ModuleHeader& header);
    // Per slot of the pair (in slot order): whether it is merged.
    std::vector<bool> MergedSlots(LanguageCode a, LanguageCode b) const;

    struct Slot {
        ModuleHeader header;
        std::unique_ptr<LanguageModule> module;
        std::string path;
    };
    bool openOnAdd_;
    LanguageCode first_ = 0;
    LanguageCode second_ = 0;
    bool pairSet_ = false;
    std::vector<Slot> slots_;
};

} // namespace ov
