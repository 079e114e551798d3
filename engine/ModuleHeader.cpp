/*
 * Checks a module header against the file it describes and reads the header and check block from
 * disk. ReadHeader reads the 44 header bytes, tests the magic, seeks to the check block after
 * index B to fill both check values, and then passes the result to CheckHeader, which
 * ModuleImage::Parse also calls.
 */
#include "engine/ModuleHeader.h"

#include "engine/ModuleCodec.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace ov {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

// Computed in 64 bits so that a large countB cannot wrap: offsetB 100 and countB 3 put the block
// at 112.
std::uint64_t ModuleHeader::CheckBlockOffset() const {
    return std::uint64_t(offsetB) + std::uint64_t(kIndexItemSize) * countB;
}

Status CheckHeader(const ModuleHeader& h, std::uint64_t actualSize) {
    auto fail = [](const char* why) { return Status::Failure(why); };
    if (h.magic != kModuleMagic) return fail("not a language module (wrong magic number)");
    // A file longer than fileSize passes here; only a shorter one fails.
    if (h.fileSize > actualSize)
        return fail("the file is shorter than its header says (truncated)");
    // Offsets must equal those derived from the counts, so the sections lie back to back: 2 notes
    // and countA 5 require offsetA 76 and offsetB 96.
    const SectionLayout l = LayOutSections(h.noteCount, h.countA, h.countB);
    if (h.offsetA != l.offsetA) return fail("the note table and index A do not line up");
    if (h.offsetB != l.offsetB) return fail("index B does not follow index A");
    if (h.recordsStart != l.recordsStart)
        return fail("the record area does not follow the indexes");
    // secondRecordsStart may equal fileSize, which leaves the second language without records.
    if (h.recordsStart > h.fileSize || h.secondRecordsStart < h.recordsStart ||
        h.secondRecordsStart > h.fileSize)
        return fail("record area bounds are outside the file");
    // Each stored value must be zero, as in user modules, or its language's CheckValue.
    if (!CheckValueAcceptable(h.checkFirst, h.firstLanguage) ||
        !CheckValueAcceptable(h.checkSecond, h.secondLanguage))
        return fail("the check block does not match the module's languages");
    return {};
}

Result<ModuleHeader> ReadHeader(const std::string& path) {
    auto fail = [](const char* why) { return Status::Failure(why); };
    // A pipe would block the open and a device would be read forever.
    std::error_code ec;
    // The error_code form keeps a missing path from throwing; when status fails, both tests are
    // skipped and the fopen below decides.
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(st)) return fail("a folder, not a module file");
    if (!ec && !std::filesystem::is_regular_file(st))
        return fail("not a regular file (a pipe, a socket or a device)");
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fail("cannot open the file");
    std::uint64_t actual = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot read the file's size");
    std::uint8_t bytes[kHeaderSize];
    if (std::fread(bytes, 1, kHeaderSize, f.get()) != kHeaderSize)
        return fail("the file is shorter than a module header");
    ModuleHeader h = ReadHeaderFields(ByteReader(bytes));
    // Tested before the counts are used to find a seek target.
    if (h.magic != kModuleMagic) return fail("not a language module (wrong magic number)");
    std::uint64_t check = h.CheckBlockOffset();
    std::uint8_t cb[kCheckBlockSize];
    // The size test runs first, so fseek is only tried for a block inside the file.
    if (check + kCheckBlockSize > actual ||
        std::fseek(f.get(), static_cast<long>(check), SEEK_SET) != 0 ||
        std::fread(cb, 1, kCheckBlockSize, f.get()) != kCheckBlockSize)
        return fail("the file ends before its check block");
    h.checkFirst = Load16(cb);
    h.checkSecond = Load16(cb + 2);
    if (Status s = CheckHeader(h, actual); !s) return s;
    return h;
}

bool NeedsFormatUpdate(std::uint32_t flags) {
    return FormatVersion(flags) < kCurrentFormatVersion;
}

} // namespace ov
