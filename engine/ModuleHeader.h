#pragma once
// The 44-byte module header and the checks made before a module is used.

#include "engine/Language.h"
#include "engine/Status.h"

#include <cstdint>
#include <string>

namespace ov {

struct ModuleHeader {
    std::uint32_t magic = 0;
    std::uint32_t fileSize = 0;
    LanguageCode firstLanguage = 0;
    LanguageCode secondLanguage = 0;
    std::uint32_t flags = 0;
    std::uint32_t offsetA = 0;
    std::uint32_t countA = 0;
    std::uint32_t offsetB = 0;
    std::uint32_t countB = 0;
    std::uint32_t recordsStart = 0;
    std::uint32_t secondRecordsStart = 0;
    std::uint32_t noteCount = 0;
    // The check block after index B (not part of the 44 bytes).
    std::uint16_t checkFirst = 0;
    std::uint16_t checkSecond = 0;

    bool IsThesaurus() const { return firstLanguage == 0; }
    bool IsDefinitions() const { return firstLanguage == secondLanguage; }
    bool IsUserModule() const { return checkFirst == 0 && checkSecond == 0 && !IsThesaurus(); }
    std::uint64_t CheckBlockOffset() const;
};

// Whether a header (with its check block) describes exactly the layout of a module file
// of actualSize bytes; the failure says why not.
Status CheckHeader(const ModuleHeader& header, std::uint64_t actualSize);

// Reads and checks the header of a module file.
Result<ModuleHeader> ReadHeader(const std::string& path);

bool NeedsFormatUpdate(std::uint32_t flags);

} // namespace ov
