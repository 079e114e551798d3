/*
 * Implements the info command. For each module path it checks the header, opens the module and
 * prints a description computed by walking its records and two indexes. An invalid file is
 * reported on out, sets kFailure and does not stop the rest. With --dir it instead scans that one
 * folder and lists the registered, skipped, left-out and restored modules.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>

namespace ov::cli {

namespace {

const char* Kind(const ModuleHeader& h) {
    // Thesaurus is tested first, so a header flagged both ways counts as a thesaurus.
    if (h.IsThesaurus()) return "thesaurus";
    if (h.IsDefinitions()) return "definitions";
    return "bilingual";
}

std::string Hex(std::uint32_t v, int width) {
    char buf[16];
    // Zero-padded uppercase hex to the given width: Hex(0x1A, 4) gives "0x001A".
    std::snprintf(buf, sizeof buf, "0x%0*X", width, v);
    return buf;
}

void Describe(LanguageModule& m, std::ostream& out) {
    const ModuleHeader& h = m.Header();
    std::size_t records[2] = {0, 0};
    std::size_t links = 0;
    // Walks the records from recordsStart to the file size. A record counts for the second
    // language when it starts at or after secondRecordsStart.
    std::uint32_t at = h.recordsStart;
    while (at < h.fileSize) {
        int k = m.LinkCount(at);
        links += static_cast<std::size_t>(k);
        ++records[at < h.secondRecordsStart ? 0 : 1];
        std::uint64_t next = m.RecordEnd(at);
        // Stops when RecordEnd does not move forward, so damaged data cannot loop forever.
        if (next <= at) break;
        at = static_cast<std::uint32_t>(next);
    }
    std::size_t headwords[2] = {0, 0};
    // Index items are 4 bytes each. Index A spans offsetA up to offsetB, and index B holds countB
    // items from offsetB. A word offset of 0 is counted as filed under the first word.
    for (std::uint32_t p = h.offsetA; p < h.offsetB; p += 4)
        if (m.ItemWordOffset(p) == 0) ++headwords[0];
    for (std::uint32_t p = h.offsetB; p < h.offsetB + 4 * h.countB; p += 4)
        if (m.ItemWordOffset(p) == 0) ++headwords[1];

    out << "  languages:      " << h.firstLanguage << " " << LanguageName(h.firstLanguage) << ", "
        << h.secondLanguage << " " << LanguageName(h.secondLanguage) << "\n";
    out << "  kind:           " << Kind(h) << ", "
        << (m.IsUserModule() ? "user module" : "maker module") << "\n";
    int version = FormatVersion(h.flags);
    // The format version packs major and minor into nibbles: 0x12 prints as "1.2".
    out << "  format version: " << (version >> 4) << "." << (version & 15)
        << (NeedsFormatUpdate(h.flags) ? " (needs a format update)" : "") << "\n";
    out << "  flag word:      " << Hex(h.flags, 8) << "\n";
    out << "  file size:      " << h.fileSize << " bytes\n";
    out << "  notes:          " << h.noteCount << "\n";
    out << "  index A:        " << h.countA << " items at " << h.offsetA << " (" << headwords[0]
        << " filed under their first word)\n";
    out << "  index B:        " << h.countB << " items at " << h.offsetB << " (" << headwords[1]
        << " filed under their first word)\n";
    out << "  records:        " << records[0] << " + " << records[1] << " from " << h.recordsStart
        << " (second language from " << h.secondRecordsStart << ")\n";
    out << "  links:          " << links << "\n";
    out << "  check block:    " << Hex(h.checkFirst, 4) << " " << Hex(h.checkSecond, 4) << "\n";
}

// One line per module of the folder, then the skipped ones with the reason.
int DescribeFolder(const Args& args, const std::string& folder, Io io) {
    ModuleSet set;
    // Only this folder is scanned, so the pair limits below apply to its modules alone.
    ModuleScan scan = ScanModuleFolders({folder}, set);
    if (!scan.unreadableFolders.empty()) {
        io.err << args.Prefix() << "cannot read the folder " << folder << "\n";
        return kFailure;
    }
    io.out << folder << ": " << scan.registered.size()
           << (scan.registered.size() == 1 ? " module" : " modules") << " registered, "
           << scan.skipped.size() << " skipped\n";
    for (const FoundModule& m : scan.registered) {
        const ModuleHeader& h = m.header;
        io.out << "  " << FileNameOf(m.path) << ": " << LanguageName(h.firstLanguage) << "-"
               << LanguageName(h.secondLanguage) << ", " << Kind(h) << ", "
               << (h.IsUserModule() ? "user module" : "maker module") << "\n";
    }
    for (const SkippedModule& s : scan.skipped)
        io.out << "  skipped " << FileNameOf(s.module.path) << ": " << SkipText(s) << "\n";
    std::vector<std::string> leftOut;
    // For each registered maker module, checks whether its pair's merge left its path out.
    for (const FoundModule& m : scan.registered) {
        if (m.header.IsUserModule()) continue; // additions are always merged
        std::vector<std::string> out =
            set.LeftOutOfPair(m.header.firstLanguage, m.header.secondLanguage);
        if (std::find(out.begin(), out.end(), m.path) != out.end()) leftOut.push_back(m.path);
    }
    for (const std::string& path : leftOut)
        io.out << "  left out " << FileNameOf(path) << ": a pair merges at most "
               << ModuleSet::kMaxMergedModules << " modules, its additions first\n";
    for (const std::string& path : scan.restored)
        io.out << "  put back " << FileNameOf(path)
               << " from its .save copy (interrupted format update)\n";
    for (const auto& [path, why] : scan.notRestored)
        io.out << "  cannot put back " << FileNameOf(path) << " from its .save copy: " << why
               << "\n";
    return kOk;
}

} // namespace

int InfoCommand(const std::vector<std::string>& argv, Io io) {
    Args args("info", argv);
    const std::optional<std::string> dir = args.Option("--dir");
    // With --dir no operands are allowed; otherwise one or more module paths.
    const auto rest = args.Operands(dir ? 0 : 1, dir ? 0 : SIZE_MAX);
    if (!rest) return args.UsageError(io.err);
    if (dir) return DescribeFolder(args, *dir, io);
    int result = kOk;
    for (const std::string& path : *rest) {
        io.out << path << "\n";
        LanguageModule module;
        if (Result<ModuleHeader> header = ReadHeader(path); !header) {
            io.out << "  invalid: " << header.Message() << "\n";
            result = kFailure;
        } else if (!module.Open(path)) {
            io.out << "  invalid: cannot be opened\n";
            result = kFailure;
        } else {
            Describe(module, io.out);
        }
    }
    return result;
}

} // namespace ov::cli
