/*
 * Scans the folders in the given order and gathers the results of all of them into one ModuleScan.
 * For each folder it first keeps what RepairModuleFolder restored or failed to restore. It then
 * sorts the folder's ".ovd" regular files by name. Each file either goes into the module set or is
 * recorded as skipped with its reason.
 */
#include "engine/ModuleScan.h"

#include "engine/DictionaryFolders.h"
#include "engine/FileIo.h"
#include "engine/FormatUpdate.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace ov {

namespace {

// The high four bits are the major number and the low four the minor, so 0x21 reads "2.1".
std::string VersionText(std::uint8_t version) {
    return std::to_string(version >> 4) + "." + std::to_string(version & 15);
}

} // namespace

Result<std::vector<std::string>> ListModuleFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code forms make an unreadable folder a failure instead of an exception.
    fs::directory_iterator it(folder, ec);
    if (ec) return Status::Failure("cannot read the folder " + folder);
    std::vector<std::string> paths;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return Status::Failure("cannot read the folder " + folder);
        std::error_code fe;
        // A file whose type cannot be read (fe set) counts as not regular and is passed over.
        if (it->path().extension() != ".ovd" || !it->is_regular_file(fe)) continue;
        paths.push_back(it->path().string());
    }
    // Name order makes registration independent of the order the directory lists its files in.
    std::sort(paths.begin(), paths.end());
    return paths;
}

ModuleScan ScanModuleFolders(const std::vector<std::string>& folders, ModuleSet& set) {
    ModuleScan scan;
    for (const std::string& folder : folders) {
        FolderRepair repair = RepairModuleFolder(folder);
        scan.restored.insert(scan.restored.end(), repair.restored.begin(), repair.restored.end());
        scan.notRestored.insert(scan.notRestored.end(), repair.failed.begin(), repair.failed.end());
        Result<std::vector<std::string>> paths = ListModuleFiles(folder);
        if (!paths) {
            scan.unreadableFolders.push_back(folder);
            continue;
        }
        for (const std::string& path : *paths) {
            // The skip lambda moves found into the skipped list, so each branch that calls it must
            // continue.
            FoundModule found{path, {}};
            auto skip = [&](SkipReason reason, std::string detail) {
                scan.skipped.push_back({std::move(found), reason, std::move(detail)});
            };
            const std::string name = FileNameOf(path);
            // Only registered modules are searched, so a skipped file of the same name in an
            // earlier folder does not block this one.
            auto earlier =
                std::find_if(scan.registered.begin(), scan.registered.end(),
                             [&](const FoundModule& m) { return FileNameOf(m.path) == name; });
            if (earlier != scan.registered.end()) {
                skip(SkipReason::Duplicate,
                     "a module of that name was registered from " + earlier->path);
                continue;
            }
            if (::access(path.c_str(), R_OK) != 0) {
                skip(SkipReason::Unreadable, "cannot be read");
                continue;
            }
            Result<ModuleHeader> header = ReadHeader(path);
            if (!header) {
                skip(SkipReason::Damaged, header.Message());
                continue;
            }
            // Stored before the format check, so a file skipped for its format still carries its
            // header.
            found.header = *header;
            if (NeedsFormatUpdate(header->flags)) {
                skip(SkipReason::NeedsFormatUpdate,
                     "its format " + VersionText(FormatVersion(header->flags)) +
                         " needs an update to " + VersionText(kCurrentFormatVersion));
                continue;
            }
            // The header already read is passed on, so the set does not read it a second time.
            if (!set.Add(path, *header)) {
                skip(SkipReason::Refused, "cannot be registered");
                continue;
            }
            scan.registered.push_back(std::move(found));
        }
    }
    return scan;
}

ModuleScan ScanDictionaryFolders(const DictionaryFolders& folders, ModuleSet& set) {
    return ScanModuleFolders(folders.ScanOrder(), set);
}

} // namespace ov
