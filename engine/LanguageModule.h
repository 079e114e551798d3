#pragma once
// One open module file: its header and notes, and the file's bytes as an image that is
// read from disk page by page on first touch (pages never read take no memory). Every other part of
// the engine reads records through the image by offset.

#include "engine/ModuleBytes.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleHeader.h"
#include "engine/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ov {

class LanguageModule {
public:
    LanguageModule() = default;
    ~LanguageModule();
    LanguageModule(const LanguageModule&) = delete;
    LanguageModule& operator=(const LanguageModule&) = delete;

    bool Open(const std::string& path);
    void Close();
    const std::string& Path() const { return path_; }
    // 0 beyond the file or when the page cannot be read.
    std::uint8_t GetByte(std::uint32_t offset);

    // Every page read; the span stays valid until the module changes or closes.
    Result<std::span<const std::uint8_t>> WholeImage();
    // Makes bytes, a whole module file, the module: written to a new file beside the
    // module and renamed over it, so that the file on disk is always either the old or the
    // new module. On failure the module and its file stay as they were.
    Status Replace(std::vector<std::uint8_t> bytes);

    bool IsOpen() const { return open_; }
    const ModuleHeader& Header() const { return header_; }
    std::uint32_t FileSize() const { return header_.fileSize; }
    std::uint32_t Flags() const { return header_.flags; }
    LanguageCode FirstLanguage() const { return header_.firstLanguage; }
    LanguageCode SecondLanguage() const { return header_.secondLanguage; }
    LanguageCode OtherLanguage(LanguageCode language) const {
        return language == header_.firstLanguage ? header_.secondLanguage : header_.firstLanguage;
    }
    bool IsThesaurus() const { return open_ && header_.IsThesaurus(); }
    bool IsUserModule() const { return open_ && header_.IsUserModule(); }
    bool IsDefinitions() const { return open_ && header_.IsDefinitions(); }

    // Index ranges: [offsetA, offsetB) and [offsetB, offsetB + 4 * countB).
    std::uint32_t IndexStart(LanguageCode language) const;
    std::uint32_t IndexEnd(LanguageCode language) const;
    // Language of an index position: the first below offset B.
    LanguageCode LanguageAt(std::uint32_t position) const {
        return position < header_.offsetB ? header_.firstLanguage : header_.secondLanguage;
    }

    // Record access.
    std::uint32_t Read24(std::uint32_t offset);
    int LinkCount(std::uint32_t record) { return GetByte(record + 1); }
    // The record linked by link j (0-based) of a record.
    std::uint32_t Link(std::uint32_t record, int j) {
        return Read24(
            static_cast<std::uint32_t>(LinkOffset(record, static_cast<std::uint64_t>(j))));
    }
    std::uint32_t TextOffset(std::uint32_t record) {
        return static_cast<std::uint32_t>(
            RecordTextOffset(record, static_cast<std::uint64_t>(LinkCount(record))));
    }
    // Unscrambled text of a record, up to its terminator or the end of the file.
    void ReadText(std::uint32_t record, std::string& out);
    std::string Text(std::uint32_t record) {
        std::string s;
        ReadText(record, s);
        return s;
    }
    std::size_t TextLength(std::uint32_t record);
    // Just past a record's terminator: where the next record starts.
    std::uint64_t RecordEnd(std::uint32_t record) {
        return std::uint64_t(TextOffset(record)) + TextLength(record) + 1;
    }
    // Copies at most capacity - 1 bytes, terminated; returns the length copied.
    std::size_t ReadText(std::uint32_t record, char* buffer, std::size_t capacity);
    // Note of a record: empty when its note index is not in the table.
    const char* NoteOf(std::uint32_t record);
    const char* Note(std::size_t index) const;
    std::size_t NoteCount() const { return notes_.size(); }
    // Index item at a position: its record and the word offset in that record's text.
    std::uint32_t ItemRecord(std::uint32_t position) { return Read24(position); }
    std::uint8_t ItemWordOffset(std::uint32_t position) { return GetByte(position + 3); }

private:
    bool LoadPage(std::uint32_t page);
    bool LoadAllPages();
    bool EnsureRange(std::uint32_t offset, std::uint32_t length);
    void LoadNotes();
    void ReopenFile();

    bool open_ = false;
    std::string path_;
    ModuleHeader header_;
    ModuleBytes image_;
    std::vector<std::uint8_t> pages_; // 1 = read from the file; empty when all resident
    std::vector<std::string> notes_;
    int fd_ = -1;
};

} // namespace ov
