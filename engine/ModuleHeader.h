#pragma once
// The 44-byte module header and the checks made before a module is used.

#include "engine/Language.h"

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
    std::uint32_t CheckBlockOffset() const { return offsetB + 4 * countB; }
};

void DecodeHeader(const unsigned char* bytes, ModuleHeader& header);
void EncodeHeader(const ModuleHeader& header, unsigned char* bytes);

// Why a header (with its check block) cannot be used, or empty when it can.
// actualSize is the length of the file on disk.
std::string HeaderProblem(const ModuleHeader& header, std::uint64_t actualSize);
bool CheckValueAcceptable(std::uint16_t value, LanguageCode code);

// Reads and checks the header of a module file; false when the file cannot be read or
// is not a usable module. problem (optional) receives the reason.
bool ReadHeader(const std::string& path, ModuleHeader& header, std::string* problem = nullptr);

bool NeedsFormatUpdate(std::uint32_t flags);

// Writes the 64-byte empty user module (languages ordered, lower first).
bool CreateEmptyModule(const std::string& path, LanguageCode a, LanguageCode b,
                       std::uint32_t flags);

} // namespace ov
