#pragma once
// Helpers shared by the orvanda commands.

#include "engine/DictionaryFolders.h"
#include "engine/ModuleScan.h"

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

// Prints up to n lines of the cursor from where it stands: an entry line as
// "text [note]", a translation line indented; with tsv, "E|T<TAB>text<TAB>note".
void PrintLines(MergedCursor& cursor, int n, bool tsv, std::ostream& out);

} // namespace ov::cli
