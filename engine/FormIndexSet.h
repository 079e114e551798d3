#pragma once
// The form indexes of a conjugators folder, each read the first time its language is asked
// for and kept; a missing or damaged file is tried once and then reported as absent.

#include "engine/FormIndex.h"

#include <array>
#include <optional>
#include <string>

namespace ov {

class FormIndexSet {
public:
    explicit FormIndexSet(std::string folder = {}) : folder_(std::move(folder)) {}

    const std::string& Folder() const { return folder_; }
    // Forgets what was read: the next question reads the new folder.
    void SetFolder(std::string folder);

    // The language's index, or null when the folder holds none that can be read (Problem
    // then says why, for a file that exists but cannot be used).
    const FormIndex* Get(LanguageCode language);
    const std::string& Problem(LanguageCode language) const;

    // "french.ovf": the language's English name in lower case.
    static std::string FileName(LanguageCode language);

private:
    struct Slot {
        bool tried = false;
        std::optional<FormIndex> index;
        std::string problem;
    };
    std::string folder_;
    std::array<Slot, kLastLanguage + 1> slots_{};
};

} // namespace ov
