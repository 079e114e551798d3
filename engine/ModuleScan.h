#pragma once
// Finding the modules of the dictionaries folders: every "*.ovd" file is registered in a
// module set or skipped with its reason. The command line and the window both register
// through ScanModuleFolders, so they always see the same modules.

#include "engine/ModuleHeader.h"
#include "engine/Status.h"

#include <string>
#include <utility>
#include <vector>

namespace ov {

class ModuleSet;
struct DictionaryFolders;

enum class SkipReason {
    Unreadable,        // the file cannot be read
    Damaged,           // its header does not describe a usable module
    NeedsFormatUpdate, // an older format: the format update converts it first
    Duplicate,         // a file of that name was registered from an earlier folder
    Refused,           // the module set did not take it
};

struct FoundModule {
    std::string path;
    ModuleHeader header; // as read; partly filled for a damaged file
};

struct SkippedModule {
    FoundModule module;
    SkipReason reason = SkipReason::Damaged;
    std::string detail; // what is wrong, for the user
};

struct ModuleScan {
    std::vector<FoundModule> registered; // in the order they were registered
    std::vector<SkippedModule> skipped;
    std::vector<std::string> unreadableFolders;
    // Mended before the folders were read (RepairModuleFolder): modules put back from
    // their ".save" after an interrupted format update, and those that could not be.
    std::vector<std::string> restored;
    std::vector<std::pair<std::string, std::string>> notRestored; // path and reason
};

// The "*.ovd" regular files of a folder, as full paths in name order.
Result<std::vector<std::string>> ListModuleFiles(const std::string& folder);

// Mends what a killed writer left in each folder (RepairModuleFolder), then registers
// the usable modules of the current format found in the folders, earlier folders first;
// each header is read once. A file whose name was registered from an
// earlier folder is a duplicate. A folder that cannot be read is listed, not fatal.
ModuleScan ScanModuleFolders(const std::vector<std::string>& folders, ModuleSet& set);
// The same over the dictionaries folders in their scan order (the user's first).
ModuleScan ScanDictionaryFolders(const DictionaryFolders& folders, ModuleSet& set);

} // namespace ov
