/*
 * Lists the dictionary pairs found in the dictionary folders. Scanned modules are grouped by their
 * two languages, lower code first. For each pair it prints the names --pair takes, a title, the
 * module count and whether user additions are among the modules. It then opens each module to
 * count its distinct entry records. Modules the scan skipped are listed with their reason at the
 * end.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

namespace ov::cli {

namespace {

// Modules of a pair beyond this many are listed but marked as not used; the note text repeats the
// number 8, so both must change together.
constexpr std::size_t kMaxModulesOfPair = 8;

// Two-letter codes as --pair takes them.
std::string Code(LanguageCode language) {
    // Index 0 has an empty name; any code above kLastLanguage prints "?".
    static constexpr const char* kCodes[] = {"", "en", "fr", "es", "de", "it", "pt", "no", "la"};
    return language <= kLastLanguage ? kCodes[language] : "?";
}

// Entries of one index: the records its items lead to, each counted once.
std::size_t EntriesOf(LanguageModule& module, LanguageCode language) {
    std::vector<std::uint32_t> records;
    const std::uint32_t end = module.IndexEnd(language);
    // Items lie 4 bytes apart between IndexStart and IndexEnd, and a trailing partial item is not
    // read. Several items may lead to the same record, so sort and unique count each record once:
    // records 7, 3, 7 give 2.
    for (std::uint32_t p = module.IndexStart(language); p + 4 <= end; p += 4)
        records.push_back(module.ItemRecord(p));
    std::sort(records.begin(), records.end());
    return static_cast<std::size_t>(std::unique(records.begin(), records.end()) - records.begin());
}

// What --pair takes for the modules of (first, second), the lower code first.
std::string PairNames(LanguageCode first, LanguageCode second) {
    // A pair whose first language is the neutral one is a thesaurus: (kNeutral, fr) gives
    // "fr-thesaurus". A bilingual (en, fr) gives "en-fr, fr-en", since both directions use the
    // same modules.
    if (first == kNeutral) return Code(second) + "-thesaurus";
    if (first == second) return Code(first) + "-" + Code(first);
    return Code(first) + "-" + Code(second) + ", " + Code(second) + "-" + Code(first);
}

std::string PairTitle(LanguageCode first, LanguageCode second) {
    if (first == kNeutral) return std::string(LanguageName(second)) + " thesaurus";
    if (first == second) return std::string(LanguageName(first)) + " definitions";
    return std::string(LanguageName(first)) + "-" + LanguageName(second);
}

} // namespace

int PairsCommand(const std::vector<std::string>& argv, Io io) {
    Args args("pairs", argv);
    const DictionaryFolders folders = args.Folders();
    const std::string folder = FolderNames(folders);
    const auto rest = args.Operands(0);
    if (!rest) return args.UsageError(io.err);

    ModuleSet set;
    ModuleScan scan = ScanDictionaryFolders(folders, set);
    if (!scan.unreadableFolders.empty()) {
        io.err << args.Prefix() << "cannot read the folder " << folder << "\n";
        return kFailure;
    }
    std::map<std::pair<LanguageCode, LanguageCode>, std::vector<const FoundModule*>> pairs;
    for (const FoundModule& m : scan.registered) {
        // Ordering each pair low first puts en-fr and fr-en modules under one key; std::map keeps
        // the pairs in code order for the listing.
        LanguageCode a = m.header.firstLanguage, b = m.header.secondLanguage;
        if (a > b) std::swap(a, b);
        pairs[{a, b}].push_back(&m);
    }
    if (pairs.empty()) {
        io.err << args.Prefix() << "no usable module in " << folder << "\n";
        for (const SkippedModule& s : scan.skipped)
            io.err << "  skipped " << FileNameOf(s.module.path) << ": " << SkipText(s) << "\n";
        return kFailure;
    }
    io.out << folder << ": " << pairs.size() << (pairs.size() == 1 ? " pair" : " pairs")
           << "; --pair takes the names before the colon\n";
    for (const auto& [languages, modules] : pairs) {
        const auto [first, second] = languages;
        const bool additions =
            std::any_of(modules.begin(), modules.end(),
                        [](const FoundModule* m) { return m->header.IsUserModule(); });
        io.out << PairNames(first, second) << ": " << PairTitle(first, second) << ", "
               << modules.size() << (modules.size() == 1 ? " module" : " modules")
               << (additions ? ", with your additions" : "") << "\n";
        for (std::size_t k = 0; k < modules.size(); ++k) {
            const FoundModule& found = *modules[k];
            io.out << "  " << FileNameOf(found.path) << ": ";
            LanguageModule module;
            // A module the scan registered but that cannot be opened now is reported on its own
            // line, and the rest are still listed.
            if (!module.Open(found.path)) {
                io.out << "cannot be opened\n";
                continue;
            }
            const ModuleHeader& h = module.Header();
            // A thesaurus is looked up by its headwords only, definitions likewise.
            if (first == kNeutral || first == second) {
                const LanguageCode language = first == kNeutral ? second : first;
                io.out << EntriesOf(module, language) << " entries";
            } else {
                // Bilingual counts use the module's own header languages, so each side's index is
                // counted separately.
                io.out << EntriesOf(module, h.firstLanguage) << " " << LanguageName(h.firstLanguage)
                       << " and " << EntriesOf(module, h.secondLanguage) << " "
                       << LanguageName(h.secondLanguage) << " entries";
            }
            if (h.IsUserModule()) io.out << " (additions)";
            // k counts from 0, so the ninth module and every later one get this note.
            if (k >= kMaxModulesOfPair) io.out << " (not used: a pair merges at most 8 modules)";
            io.out << "\n";
        }
    }
    // Here skipped modules go to standard output as part of the listing; when no pair was found,
    // they went to standard error with the failure instead.
    for (const SkippedModule& s : scan.skipped)
        io.out << "skipped " << FileNameOf(s.module.path) << ": " << SkipText(s) << "\n";
    return kOk;
}

} // namespace ov::cli
