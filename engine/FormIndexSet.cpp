/*
 * Caches one form index per language in slots indexed directly by language code. Get reads a
 * language's file on first request and records either the index or why the file was unusable, and
 * never retries. SetFolder empties every slot, so later requests read from the new folder.
 */
#include "engine/FormIndexSet.h"

#include <filesystem>

namespace ov {

void FormIndexSet::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    slots_ = {};
}

// Upper-case ASCII letters are lowered; a name "Abc" gives "abc.ovf", and a code out of range
// gives an empty name.
std::string FormIndexSet::FileName(LanguageCode language) {
    std::string name = language >= 1 && language <= kLastLanguage ? LanguageName(language) : "";
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return name.empty() ? name : name + ".ovf";
}

// tried is set before reading, so a damaged file is read once. A missing file, or one whose
// existence cannot be determined, leaves problem empty; an index of another language is refused
// and noted.
const FormIndex* FormIndexSet::Get(LanguageCode language) {
    if (language < 1 || language > kLastLanguage || folder_.empty()) return nullptr;
    Slot& slot = slots_[language];
    if (!slot.tried) {
        slot.tried = true;
        const std::string path = folder_ + "/" + FileName(language);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            Result<FormIndex> index = FormIndex::Read(path);
            if (index && index->Language() == language)
                slot.index = std::move(*index);
            else
                slot.problem = index ? path + ": an index of another language" : index.Message();
        }
    }
    return slot.index ? &*slot.index : nullptr;
}

// A code out of range gets a static empty string, so the returned reference is always valid.
const std::string& FormIndexSet::Problem(LanguageCode language) const {
    static const std::string none;
    return language >= 1 && language <= kLastLanguage ? slots_[language].problem : none;
}

} // namespace ov
