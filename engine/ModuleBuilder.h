#pragma once
// Builds a module file from source lines in one pass over in-memory tables.

#include "engine/Language.h"
#include "engine/ModuleCodec.h"
#include "engine/Status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct BuildOptions {
    // The left side of a source line is in `first`. When first > second the sides are
    // exchanged, so that the module keeps the lower code first.
    LanguageCode first = 0;
    LanguageCode second = 0;
    // Kind bits; the top byte is replaced by formatVersion.
    std::uint32_t flags = 0;
    std::uint8_t formatVersion = kCurrentFormatVersion;
    // A user module has a zero check block (additions).
    bool userModule = false;
    // Largest offset a record may start at; lowered by tests to exercise the split.
    std::uint32_t maxRecordOffset = kMaxRecordOffset;
    // Most modules one build may split into.
    int maxParts = 8;
};

struct BuildReport {
    std::size_t lines = 0;        // source lines read (blank ones not counted)
    std::size_t skipped = 0;      // malformed lines (no "=", empty side), not stored
    std::size_t nulLines = 0;     // lines holding a zero byte, not stored
    std::size_t duplicates = 0;   // lines whose links existed already
    std::size_t droppedLinks = 0; // lines not stored: a record of theirs had 255 links already
    std::size_t droppedNotes = 0; // records stored without their note: the 256-note table was full
    std::size_t droppedKeywords = 0; // words too far into a text to be indexed
    // Lines not stored, or stored without part of their content.
    std::size_t Dropped() const { return skipped + nulLines + droppedLinks + droppedNotes; }
    struct Part {
        std::string path;
        std::size_t recordsA = 0, recordsB = 0, links = 0, itemsA = 0, itemsB = 0, notes = 0;
        std::uint32_t fileSize = 0;
    };
    std::vector<Part> parts;
};

class ModuleBuilder {
public:
    explicit ModuleBuilder(BuildOptions options);
    ~ModuleBuilder();

    // Called with one notice per problem line, "line N: <cause>: <line>", N counting every
    // line given to AddLine (blank ones too) from 1.
    std::function<void(const std::string&)> onMessage;
    // Fraction (0-1) of the writing done.
    std::function<void(double)> onProgress;

    // One source line in Windows-1252 ("headword [note] = translation [note]").
    // Blank lines are ignored; malformed ones are counted and reported.
    void AddLine(std::string_view line);
    // Reads a whole text (lines ended by LF, CRLF or CR); a line longer than
    // kMaxLineLength is skipped and reported with its number.
    void AddText(std::string_view text);

    // Writes the module to path. When the records would pass the 24-bit offset limit
    // the lines are split over path, then path with "-2", "-3"... before ".ovd".
    Status Write(const std::string& path, BuildReport& report);

    const BuildReport& Report() const { return report_; }

private:
    struct Line;
    struct Tables;
    Status WritePart(const std::vector<const Line*>& lines, const std::string& path,
                     BuildReport::Part& part, bool& tooLarge, int totalParts, int partIndex);

    void Notice(std::size_t number, const std::string& cause, std::string_view line);

    BuildOptions options_;
    std::vector<Line> lines_;
    std::size_t lineNumber_ = 0;
    BuildReport report_;
};

// The name of the k-th part (k from 1): "X.ovd", "X-2.ovd", ...
std::string PartPath(const std::string& path, int k);

} // namespace ov
