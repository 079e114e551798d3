#include "engine/ModuleHeader.h"

#include "engine/ModuleFormat.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace ov {

namespace {

std::uint32_t Get32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
std::uint16_t Get16(const unsigned char* p) { return std::uint16_t((p[0] << 8) | p[1]); }
void Put32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
void Put16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

void DecodeHeader(const unsigned char* b, ModuleHeader& h) {
    h.magic = Get32(b + 0);
    h.fileSize = Get32(b + 4);
    h.firstLanguage = Get16(b + 8);
    h.secondLanguage = Get16(b + 10);
    h.flags = Get32(b + 12);
    h.offsetA = Get32(b + 16);
    h.countA = Get32(b + 20);
    h.offsetB = Get32(b + 24);
    h.countB = Get32(b + 28);
    h.recordsStart = Get32(b + 32);
    h.secondRecordsStart = Get32(b + 36);
    h.noteCount = Get32(b + 40);
}

void EncodeHeader(const ModuleHeader& h, unsigned char* b) {
    Put32(b + 0, h.magic);
    Put32(b + 4, h.fileSize);
    Put16(b + 8, h.firstLanguage);
    Put16(b + 10, h.secondLanguage);
    Put32(b + 12, h.flags);
    Put32(b + 16, h.offsetA);
    Put32(b + 20, h.countA);
    Put32(b + 24, h.offsetB);
    Put32(b + 28, h.countB);
    Put32(b + 32, h.recordsStart);
    Put32(b + 36, h.secondRecordsStart);
    Put32(b + 40, h.noteCount);
}

bool CheckValueAcceptable(std::uint16_t value, LanguageCode code) {
    return value == 0 || value == CheckValue(code);
}

std::string HeaderProblem(const ModuleHeader& h, std::uint64_t actualSize) {
    if (h.magic != kModuleMagic) return "not a language module (wrong magic number)";
    if (h.fileSize > actualSize) return "the file is shorter than its header says (truncated)";
    using U = std::uint64_t;
    if (U(h.offsetA) != kHeaderSize + U(kNoteSize) * h.noteCount)
        return "the note table and index A do not line up";
    if (U(h.offsetB) != U(h.offsetA) + U(kIndexItemSize) * h.countA)
        return "index B does not follow index A";
    if (U(h.recordsStart) != U(h.offsetB) + U(kIndexItemSize) * h.countB + kCheckBlockSize)
        return "the record area does not follow the indexes";
    if (h.recordsStart > h.fileSize || h.secondRecordsStart < h.recordsStart ||
        h.secondRecordsStart > h.fileSize)
        return "record area bounds are outside the file";
    if (!CheckValueAcceptable(h.checkFirst, h.firstLanguage) ||
        !CheckValueAcceptable(h.checkSecond, h.secondLanguage))
        return "the check block does not match the module's languages";
    return {};
}

bool ReadHeader(const std::string& path, ModuleHeader& header, std::string* problem) {
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fail("cannot open the file");
    std::error_code ec;
    std::uint64_t actual = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot read the file's size");
    unsigned char bytes[kHeaderSize];
    if (std::fread(bytes, 1, kHeaderSize, f.get()) != kHeaderSize)
        return fail("the file is shorter than a module header");
    ModuleHeader h;
    DecodeHeader(bytes, h);
    if (h.magic != kModuleMagic) return fail("not a language module (wrong magic number)");
    std::uint64_t check = std::uint64_t(h.offsetB) + 4ull * h.countB;
    unsigned char cb[4];
    if (check + 4 > actual || std::fseek(f.get(), static_cast<long>(check), SEEK_SET) != 0 ||
        std::fread(cb, 1, 4, f.get()) != 4)
        return fail("the file ends before its check block");
    h.checkFirst = std::uint16_t((cb[0] << 8) | cb[1]);
    h.checkSecond = std::uint16_t((cb[2] << 8) | cb[3]);
    std::string why = HeaderProblem(h, actual);
    if (!why.empty()) return fail(why);
    header = h;
    return true;
}

bool NeedsFormatUpdate(std::uint32_t flags) { return FormatVersion(flags) < kCurrentFormatVersion; }

bool CreateEmptyModule(const std::string& path, LanguageCode a, LanguageCode b,
                       std::uint32_t flags) {
    OrderPair(a, b);
    ModuleHeader h;
    h.magic = kModuleMagic;
    h.fileSize = 64;
    h.firstLanguage = a;
    h.secondLanguage = b;
    h.flags = flags;
    h.offsetA = 60;
    h.offsetB = 60;
    h.recordsStart = 64;
    h.secondRecordsStart = 64;
    h.noteCount = 1;
    unsigned char bytes[64] = {};
    EncodeHeader(h, bytes);
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    if (std::fwrite(bytes, 1, sizeof bytes, f.get()) != sizeof bytes) return false;
    return std::fclose(f.release()) == 0;
}

} // namespace ov
