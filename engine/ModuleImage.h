#pragma once
// A module taken apart in memory: its notes, its records with links that name records
// by number, and both indexes. Offsets exist only in the file: Serialize lays the records
// out and fixes every offset at once, Parse reads a file back. The builder fills one from
// source lines; the additions editor parses one, changes it and writes it back.

#include "engine/ModuleCodec.h"
#include "engine/ModuleHeader.h"
#include "engine/Status.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ov {

struct ModuleImage {
    struct Record {
        std::uint8_t note = 0;
        std::uint8_t area = 0; // 0: first language, 1: second
        std::string text;
        std::vector<std::uint32_t> links; // record numbers, in link order
    };
    struct Item {
        std::uint32_t record = 0;
        std::uint8_t wordOffset = 0;
    };

    // Languages, flags and check values; the layout fields are Serialize's.
    ModuleHeader header;
    std::vector<NoteBytes> notes{NoteBytes{}};       // note 0 is the empty note
    std::vector<Record> records;                     // by number
    std::array<std::vector<std::uint32_t>, 2> areas; // record numbers in file order
    std::array<std::vector<Item>, 2> indexes;        // index A and index B in file order

    LanguageCode AreaLanguage(int area) const {
        return area == 0 ? header.firstLanguage : header.secondLanguage;
    }
    std::string_view NoteOf(const Record& r) const { return NoteText(notes[r.note]); }

    // Reads a whole module file; the failure says what does not fit the format.
    static Result<ModuleImage> Parse(std::span<const std::uint8_t> bytes);

    // Where Serialize puts everything: the header and each record's offset (by number).
    struct Layout {
        ModuleHeader header;
        std::vector<std::uint32_t> offsets;
    };
    // nullopt when a record would start past maxRecordOffset (24-bit links and items
    // cannot reach it) or the file would pass 4 GiB.
    std::optional<Layout> LayOut(std::uint32_t maxRecordOffset = kMaxRecordOffset) const;
    // The file's bytes; progress, when given, receives the fraction written.
    std::vector<std::uint8_t> Serialize(const Layout& layout,
                                        const std::function<void(double)>& progress = {}) const;
};

// Writes the empty user module (header, the empty note and a zero check block; languages
// ordered, lower first).
Status CreateEmptyModule(const std::string& path, LanguageCode a, LanguageCode b,
                         std::uint32_t flags);

} // namespace ov
