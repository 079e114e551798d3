#pragma once
// Helpers shared by the orvanda commands.

#include "engine/DictionaryFolders.h"
#include "engine/ModuleScan.h"
#include "engine/Status.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace ov {
class MergedCursor;
class ModuleSet;
} // namespace ov

namespace ov::cli {

class Args;
struct PairArg;
enum class Encoding;

// A source or import file as text: with Encoding::Utf8 checked to be UTF-8 (a failure
// names the line of the first bad byte) and without its byte order mark; the bytes as
// they are with Encoding::Cp1252.
Result<std::string> ReadSourceFile(const std::string& path, Encoding encoding);

// Why a module was not registered, said for the command line.
std::string SkipText(const SkippedModule& skipped);

// Registers the modules of the folders in the set and reports each skipped one on err
// ("orvanda: skipped PATH: reason"); nullopt, after saying which, when a folder cannot be
// read.
std::optional<ModuleScan> RegisterModules(const Args& args, const DictionaryFolders& folders,
                                          ModuleSet& set, std::ostream& err);

// The folders as a message names them: "P", or "U or P" when the user's is read too.
std::string FolderNames(const DictionaryFolders& folders);

// Registers the modules of the folders and makes the pair active. kOk, or after a message
// on err the exit code to return.
int ActivatePair(const Args& args, const DictionaryFolders& folders, const PairArg& pair,
                 ModuleSet& set, std::ostream& err);

// How much of a result to print: whole entries, or an exact number of lines.
struct OutputLimit {
    int count = 0;
    bool entries = true;
};
// --entries N or --lines N, not both. Without either: kDefaultEntries whole entries for
// people, kDefaultLines lines with --tsv.
constexpr int kDefaultEntries = 5;
constexpr int kDefaultLines = 12;
std::optional<OutputLimit> ReadOutputLimit(Args& args, bool tsv);

// Prints the cursor from where it stands up to the limit: an entry line as "text [note]",
// a translation line indented, a pronunciation, forms, etymology or usage line with its
// label; with tsv, "E|T<TAB>text<TAB>note" with the text as it is stored. Returns the
// number of lines printed.
std::size_t PrintLines(MergedCursor& cursor, OutputLimit limit, bool tsv, std::ostream& out);

} // namespace ov::cli
