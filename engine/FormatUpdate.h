#pragma once
// Conversion of modules of an older format. The old file stays on disk as "<name>.save";
// its lines are written out and a current module is built from them under the old name.
// The functions run on the format-update dialog's worker thread and report through
// callbacks, which are called on that thread.

#include "engine/Status.h"

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ov {

// Shares of the three phases of one file's conversion in its progress fraction, after
// their measured times: the builder's sorting and writing take four fifths of it.
constexpr double kExportWeight = 0.1;
constexpr double kReadWeight = 0.1;
constexpr double kWriteWeight = 0.8;
static_assert(kExportWeight + kReadWeight + kWriteWeight == 1.0);

struct FormatUpdateCallbacks {
    // A file's conversion begins.
    std::function<void(const std::string& path)> fileStarted;
    // Fraction 0-1 of the current file done: it grows by at least 0.01 between calls and
    // ends at 1 when the file has been converted.
    std::function<void(double fraction)> fraction;
    // Notices about single lines of the rebuilt module ("Duplicate: ...").
    std::function<void(const std::string& message)> message;
};

// Full paths of the modules in folder (*.ovd, in name order) whose header is sound and
// whose format is older than the current one; after RepairModuleFolder, so that a module
// whose update was interrupted is collected again.
std::vector<std::string> CollectModulesToUpdate(const std::string& folder);

// Converts one module in place, holding its lock throughout. When the old file cannot be
// renamed to "<path>.save" it stays where it is, unchanged; when a later step fails it is
// renamed back, so the module keeps its old format and is collected again next time.
// While it runs, "<path>.updating" marks the update as unfinished.
Status UpdateModuleFormat(const std::string& path, const FormatUpdateCallbacks& callbacks = {});

// "<path>.updating".
std::string UpdateMarkerPath(const std::string& path);

struct FolderRepair {
    std::vector<std::string> restored;                       // modules put back from their ".save"
    std::vector<std::pair<std::string, std::string>> failed; // path and reason
    std::size_t tempFilesRemoved = 0;
};

// What a program killed while it wrote may have left in folder, mended at every start:
// an unfinished format update is undone (its new files removed, "<name>.save" renamed
// back, so the update runs again), a ".save" whose module is missing or damaged is put
// back, and temporary files of saves are removed. Each module is handled under its lock;
// a module that another program holds is left to it.
FolderRepair RepairModuleFolder(const std::string& folder);

struct FormatUpdateResult {
    std::vector<std::string> updated;
    std::vector<std::pair<std::string, std::string>> failed; // path and reason
    std::vector<std::string> notStarted;                     // left by a cancel
    bool cancelled = false;
};

// Converts the files one after another. cancel is tested before each file, never inside
// one: the file under conversion is finished first.
FormatUpdateResult UpdateModuleFormats(const std::vector<std::string>& paths,
                                       const std::atomic<bool>& cancel,
                                       const FormatUpdateCallbacks& callbacks = {});

} // namespace ov
