/*
 * Keeps one module file open read-only and serves its bytes through an image. Open sizes the image
 * for the whole file but fills only the header, the notes and the first pages. Later reads go
 * through GetByte, EnsureRange and LoadPage, which load one page at a time and flag it in pages_.
 * Once every page is resident, pages_ is emptied, and that empty vector tells the readers to skip
 * the per-page checks. Replace writes a new image to disk first and only then swaps it in.
 */
#include "engine/LanguageModule.h"

#include "engine/FileIo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

// Reads exactly n bytes at offset (short only at the end of the file).
bool ReadAt(int fd, std::uint8_t* out, std::size_t n, std::uint64_t offset, std::size_t* got) {
    // Loops because pread may return fewer bytes than asked. EINTR is retried. A read of 0 stops
    // at the end of the file and still gives true, with a short *got; any other error gives false.
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = ::pread(fd, out + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    *got = done;
    return true;
}

} // namespace

LanguageModule::~LanguageModule() {
    Close();
}

// Returns every member to the closed state, and Open calls it first. Swapping pages_ with an empty
// vector frees its memory, which clear would keep.
void LanguageModule::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    open_ = false;
    path_.clear();
    header_ = ModuleHeader{};
    image_.Release();
    std::vector<std::uint8_t>().swap(pages_);
    notes_.clear();
}

bool LanguageModule::Open(const std::string& path) {
    Close();
    // Only regular files: a pipe would block the open, a device be read forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    unsigned char bytes[kHeaderSize];
    std::size_t got = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAt(fd, bytes, kHeaderSize, 0, &got) ||
        got != kHeaderSize) {
        ::close(fd);
        return false;
    }
    ModuleHeader h = ReadHeaderFields(ByteReader(bytes));
    // Header fields that do not fit the file are refused before anything is allocated.
    if (!CheckHeader(h, static_cast<std::uint64_t>(st.st_size))) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    header_ = h;
    try {
        // One flag per page plus one: a file of exactly two pages gets three flags, and
        // LoadAllPages skips the last because it lies past the end.
        pages_.assign(h.fileSize / kPageSize + 1, 0);
    } catch (const std::bad_alloc&) {
        Close();
        return false;
    }
    if (!image_.Reserve(h.fileSize)) {
        Close();
        return false;
    }
    // At least kInitialPages pages are read at once, or more when the header and notes reach
    // beyond them, with a partial page rounded up to a whole one.
    std::uint32_t first = std::max<std::uint32_t>(
        kInitialPages, (kHeaderSize + kNoteSize * h.noteCount + kPageSize - 1) / kPageSize);
    std::uint32_t bytesToRead = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(std::uint64_t(first) * kPageSize, h.fileSize));
    if (!ReadAt(fd_, image_.data(), bytesToRead, 0, &got) || got != bytesToRead) {
        Close();
        return false;
    }
    for (std::uint32_t p = 0; p < first && p < pages_.size(); ++p)
        pages_[p] = 1;
    // Must be set before LoadNotes and the check-value reads below, because GetByte returns 0 for
    // a module that is not open.
    open_ = true;
    LoadNotes();
    // The two check values are big-endian 16-bit words at the check block; a value not acceptable
    // for its language fails the whole Open.
    std::uint32_t check = static_cast<std::uint32_t>(h.CheckBlockOffset());
    header_.checkFirst = std::uint16_t((GetByte(check) << 8) | GetByte(check + 1));
    header_.checkSecond = std::uint16_t((GetByte(check + 2) << 8) | GetByte(check + 3));
    if (!CheckValueAcceptable(header_.checkFirst, h.firstLanguage) ||
        !CheckValueAcceptable(header_.checkSecond, h.secondLanguage)) {
        Close();
        return false;
    }
    return true;
}

void LanguageModule::LoadNotes() {
    notes_.clear();
    notes_.reserve(header_.noteCount);
    for (std::uint32_t i = 0; i < header_.noteCount; ++i) {
        std::uint32_t at = kHeaderSize + kNoteSize * i;
        // The buffer is one byte longer than a note and zero-filled, so a note that uses all
        // kNoteSize bytes still ends; a shorter one ends at its first zero.
        char note[kNoteSize + 1] = {};
        for (std::uint32_t k = 0; k < kNoteSize; ++k)
            note[k] = static_cast<char>(GetByte(at + k));
        notes_.emplace_back(note);
    }
}

// Callers pass only pages that start before fileSize, and the last page is short when the size is
// not a multiple of kPageSize. A failed read leaves the flag clear, so the next access tries
// again.
bool LanguageModule::LoadPage(std::uint32_t page) {
    if (fd_ < 0) return false;
    std::uint64_t start = std::uint64_t(page) * kPageSize;
    std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(kPageSize, header_.fileSize - start));
    std::size_t got = 0;
    if (!ReadAt(fd_, image_.data() + start, n, start, &got)) return false;
    // A file cut short since Open reads as zeros past its end, as it always has.
    if (got < n) std::memset(image_.data() + start + got, 0, n - got);
    pages_[page] = 1;
    return true;
}

bool LanguageModule::EnsureRange(std::uint32_t offset, std::uint32_t length) {
    if (pages_.empty() || length == 0) return true;
    // The end is clamped to the file: offset kPageSize - 1 with length 3 loads pages 0 and 1.
    // Every page is tried even after one fails.
    std::uint32_t last = static_cast<std::uint32_t>(
        (std::min<std::uint64_t>(std::uint64_t(offset) + length, header_.fileSize) - 1) /
        kPageSize);
    bool ok = true;
    for (std::uint32_t p = offset / kPageSize; p <= last; ++p)
        if (!pages_[p] && !LoadPage(p)) ok = false;
    return ok;
}

std::uint8_t LanguageModule::GetByte(std::uint32_t offset) {
    if (!open_ || offset >= header_.fileSize) return 0;
    if (!pages_.empty()) {
        std::uint32_t page = offset / kPageSize;
        if (!pages_[page] && !LoadPage(page)) return 0;
    }
    return image_[offset];
}

bool LanguageModule::LoadAllPages() {
    if (!open_) return false;
    for (std::uint32_t p = 0; p < pages_.size(); ++p)
        if (!pages_[p] && std::uint64_t(p) * kPageSize < header_.fileSize && !LoadPage(p))
            return false;
    std::vector<std::uint8_t>().swap(pages_);
    return true;
}

Result<std::span<const std::uint8_t>> LanguageModule::WholeImage() {
    if (!open_) return Status::Failure("the module is not open");
    if (!LoadAllPages()) return Status::Failure("cannot read " + path_);
    return std::span<const std::uint8_t>(image_.data(), image_.size());
}

Status LanguageModule::Replace(std::vector<std::uint8_t> bytes) {
    if (!open_) return Status::Failure("the module is not open");
    // The header and check values come from the new bytes, and their length must equal the size
    // the header records.
    const ByteReader reader(bytes);
    ModuleHeader h = ReadHeaderFields(reader);
    h.checkFirst = reader.U16(h.CheckBlockOffset());
    h.checkSecond = reader.U16(h.CheckBlockOffset() + 2);
    if (h.fileSize != bytes.size() || !CheckHeader(h, bytes.size()))
        return Status::Failure("not a module image");
    // Written to disk before any member changes, so a failed write leaves the image, header and
    // notes as they were.
    if (Status s = WriteFileAtomically(path_, bytes); !s) return s;
    image_ = std::move(bytes);
    header_ = h;
    // The new image is wholly in memory, so pages_ is emptied; the descriptor is reopened because
    // the rename put a new file at the path.
    std::vector<std::uint8_t>().swap(pages_);
    LoadNotes();
    ReopenFile();
    return {};
}

void LanguageModule::ReopenFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
}

std::uint32_t LanguageModule::IndexStart(LanguageCode language) const {
    return language == header_.firstLanguage ? header_.offsetA : header_.offsetB;
}

std::uint32_t LanguageModule::IndexEnd(LanguageCode language) const {
    return language == header_.firstLanguage ? header_.offsetB
                                             : header_.offsetB + kIndexItemSize * header_.countB;
}

std::uint32_t LanguageModule::Read24(std::uint32_t offset) {
    // Takes the fast path when all three bytes lie in the file and their pages load. Otherwise it
    // reads byte by byte, high byte first, with bytes beyond the file reading as 0.
    if (std::uint64_t(offset) + 3 <= header_.fileSize && EnsureRange(offset, 3))
        return Load24(&image_[offset]);
    return (std::uint32_t(GetByte(offset)) << 16) | (std::uint32_t(GetByte(offset + 1)) << 8) |
           GetByte(offset + 2);
}

void LanguageModule::ReadText(std::uint32_t record, std::string& out) {
    out.clear();
    if (!open_) return;
    std::uint32_t at = TextOffset(record);
    std::uint32_t size = header_.fileSize;
    while (at < size) {
        // Each run ends at a page boundary, so every EnsureRange loads at most one page. A page
        // that cannot be read ends the text where it is.
        std::uint32_t chunkEnd = std::min<std::uint32_t>(size, (at / kPageSize + 1) * kPageSize);
        if (!EnsureRange(at, chunkEnd - at)) return;
        // Find the terminator first, then unscramble the run in one go.
        const std::uint8_t* from = image_.data() + at;
        const void* zero = std::memchr(from, kScrambledZero, chunkEnd - at);
        std::size_t n =
            zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - from)
                 : chunkEnd - at;
        std::size_t old = out.size();
        out.resize(old + n);
        for (std::size_t i = 0; i < n; ++i)
            out[old + i] = static_cast<char>(kUnscrambleTable[from[i]]);
        if (zero) return;
        at = chunkEnd;
    }
}

std::size_t LanguageModule::TextLength(std::uint32_t record) {
    std::string s;
    ReadText(record, s);
    return s.size();
}

std::size_t LanguageModule::ReadText(std::uint32_t record, char* buffer, std::size_t capacity) {
    if (capacity == 0) return 0;
    std::size_t n = 0;
    if (open_) {
        std::uint32_t at = TextOffset(record);
        // n + 1 < capacity keeps room for the terminator: a capacity of 4 copies at most 3 bytes.
        // The stop test is made on the unscrambled byte.
        while (at < header_.fileSize && n + 1 < capacity) {
            std::uint8_t c = kUnscrambleTable[GetByte(at++)];
            if (c == 0) break;
            buffer[n++] = static_cast<char>(c);
        }
    }
    buffer[n] = 0;
    return n;
}

// A record's first byte is its note index, so an index beyond the table yields an empty note.
const char* LanguageModule::NoteOf(std::uint32_t record) {
    return Note(GetByte(record));
}

const char* LanguageModule::Note(std::size_t index) const {
    return index < notes_.size() ? notes_[index].c_str() : "";
}

} // namespace ov
