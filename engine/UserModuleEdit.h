#pragma once
// Changes to a user module held as a ModuleImage: adding a source line, deleting an
// entry or one of its translations. Records and items are inserted at their places in
// translation and entry order; no offset is touched until the image is serialised.

#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/ModuleImage.h"
#include "engine/Status.h"
#include "engine/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ov {

class UserModuleEdit {
public:
    // The outcome of one line; Malformed lines are skipped by imports.
    enum class LineResult { Added, Present, Malformed, Failed };

    explicit UserModuleEdit(ModuleImage image);

    const ModuleImage& Image() const { return image_; }

    // Adds one source line; links always go both ways. problem receives the reason of a
    // Malformed or Failed line.
    LineResult Add(std::string_view line, std::string& problem);
    // Removes the entry (area, text, note) with all its links, or only its link to the
    // record (target text, target note) of the other area.
    Status DeleteLine(int area, const std::string& text, const std::string& note,
                      const std::string* targetText, const std::string* targetNote);

private:
    TranslationView View(std::uint32_t id) const {
        const ModuleImage::Record& r = image_.records[id];
        return {image_.AreaLanguage(r.area), r.text.c_str(), noteTexts_[r.note].c_str()};
    }
    // Position of the first record of the area that is not before the wanted one.
    std::size_t RecordPosition(int area, const TranslationView& wanted) const;
    std::optional<std::uint32_t> FindRecord(int area, const std::string& text,
                                            const std::string& note) const;
    int FindNote(const std::string& note) const;
    std::optional<std::size_t> LinkPosition(std::uint32_t record,
                                            const TranslationView& link) const;
    const EntryKey& KeyOf(int index, std::size_t position);
    EntryKey NewKey(std::uint32_t record, std::uint16_t wordOffset) const;
    void InsertItems(int index, std::uint32_t record, const std::vector<Keyword>& keywords);
    std::uint64_t Size() const;
    void RemoveDeadRecords();

    ModuleImage image_;
    std::vector<std::string> noteTexts_; // image_.notes up to their terminators
    std::vector<bool> alive_;            // by record number
    // Keys of the items a search has compared, by record and word offset: a change
    // touches a few dozen of them, so they are made on demand rather than for every item.
    std::array<std::unordered_map<std::uint64_t, EntryKey>, 2> keys_;
    std::uint64_t recordBytes_ = 0;
};

} // namespace ov
