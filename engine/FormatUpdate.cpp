#include "engine/FormatUpdate.h"

#include "engine/FaultPoint.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleBuilder.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleLock.h"
#include "engine/ModuleScan.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <new>
#include <unistd.h>

namespace ov {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A plain rename would replace an existing ".save" file, the copy of an earlier update.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (Exists(to)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Passes a fraction on when it has grown by at least 0.01, and always the final 1.
class FractionReporter {
public:
    explicit FractionReporter(const std::function<void(double)>& report) : report_(report) {}
    void operator()(double f) {
        f = std::clamp(f, 0.0, 1.0);
        if (!report_) return;
        if (f - last_ >= 0.01 || (f >= 1.0 && last_ < 1.0)) {
            last_ = f;
            report_(f);
        }
    }

private:
    const std::function<void(double)>& report_;
    double last_ = 0;
};

} // namespace

std::string UpdateMarkerPath(const std::string& path) {
    return path + ".updating";
}

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The part names the interrupted update of path may have written, from its marker.
int MarkedParts(const std::string& marker) {
    std::ifstream in(marker);
    int parts = 0;
    in >> parts;
    return std::clamp(parts, 1, 8);
}

bool IsSoundModule(const std::string& path) {
    if (!ReadHeader(path)) return false;
    LanguageModule m;
    return m.Open(path);
}

// Undoes the interrupted update of path, under its lock.
Status PutBack(const std::string& path, FolderRepair& repair) {
    const std::string save = path + ".save";
    const std::string marker = UpdateMarkerPath(path);
    const bool marked = Exists(marker);
    if (!Exists(save)) {
        // Killed before the module was renamed: it is still in place.
        std::error_code ec;
        if (marked) fs::remove(marker, ec);
        return {};
    }
    std::error_code ec;
    if (marked) {
        // The new files are not known to be complete: they go, the old module comes back.
        for (int k = MarkedParts(marker); k >= 1; --k)
            fs::remove(PartPath(path, k), ec);
    } else if (Exists(path)) {
        if (IsSoundModule(path)) return {}; // a finished update; ".save" is the old copy
        if (!RenameNoReplace(path, path + ".damaged"))
            return Status::Failure("cannot move the damaged " + FileNameOf(path) + " aside");
    }
    if (!RenameNoReplace(save, path)) return Status::Failure("cannot rename " + save + " back");
    if (marked) fs::remove(marker, ec);
    repair.restored.push_back(path);
    return {};
}

} // namespace

FolderRepair RepairModuleFolder(const std::string& folder) {
    FolderRepair repair;
    std::error_code ec;
    std::vector<std::string> modules; // with an update to undo or temporary files
    std::vector<std::string> updates;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().string();
        if (EndsWith(name, ".ovd.save"))
            updates.push_back(name.substr(0, name.size() - 5));
        else if (EndsWith(name, ".ovd.updating"))
            updates.push_back(name.substr(0, name.size() - 9));
        else if (std::size_t t = name.rfind(".ovd.tmp-"); t != std::string::npos)
            modules.push_back(name.substr(0, t + 4));
    }
    std::sort(updates.begin(), updates.end());
    updates.erase(std::unique(updates.begin(), updates.end()), updates.end());
    for (const std::string& path : updates) {
        // A module that another program is updating or changing now is its business.
        Result<ModuleLock> lock = ModuleLock::TryAcquire(path);
        if (!lock) continue;
        if (Status s = PutBack(path, repair); !s) repair.failed.emplace_back(path, s.Message());
        modules.push_back(path);
    }
    std::sort(modules.begin(), modules.end());
    modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
    for (const std::string& path : modules)
        if (Result<ModuleLock> lock = ModuleLock::TryAcquire(path))
            repair.tempFilesRemoved += RemoveStaleTempFiles(path);
    return repair;
}

std::vector<std::string> CollectModulesToUpdate(const std::string& folder) {
    RepairModuleFolder(folder);
    std::vector<std::string> old;
    Result<std::vector<std::string>> paths = ListModuleFiles(folder);
    if (!paths) return old;
    for (const std::string& p : *paths) {
        Result<ModuleHeader> h = ReadHeader(p);
        if (h && NeedsFormatUpdate(h->flags)) old.push_back(p);
    }
    return old;
}

Status UpdateModuleFormat(const std::string& path, const FormatUpdateCallbacks& callbacks) {
    auto fail = [](std::string why) { return Status::Failure(std::move(why)); };
    Result<ModuleLock> lock = ModuleLock::Acquire(path);
    if (!lock) return lock.GetStatus();
    const std::string save = path + ".save";
    const std::string marker = UpdateMarkerPath(path);
    if (Exists(save)) return fail("cannot rename it: " + save + " exists already");

    // The builder may split a module that grows past the offset limit, but only into
    // names that no other file uses.
    int freeParts = 1;
    while (freeParts < 8 && !Exists(PartPath(path, freeParts + 1)))
        ++freeParts;

    // Until the marker goes, a new start undoes the update (RepairModuleFolder): the
    // marker names how many part files the builder may have written.
    {
        std::ofstream out(marker, std::ios::trunc);
        out << freeParts << "\n";
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(marker, ec);
            return fail("cannot write " + marker);
        }
    }
    auto dropMarker = [&] {
        std::error_code ec;
        fs::remove(marker, ec);
    };
    FaultPoint("update:marked");
    if (!RenameNoReplace(path, save)) {
        dropMarker();
        return fail(Exists(save) ? "cannot rename it: " + save + " exists already"
                                 : "cannot rename it to " + save);
    }
    FaultPoint("update:saved");
    // Whatever fails from here on, the old module goes back under its own name.
    auto restore = [&](std::string why) {
        RenameNoReplace(save, path);
        dropMarker();
        return fail(std::move(why));
    };

    FractionReporter report(callbacks.fraction);
    std::string lines;
    BuildOptions options;
    {
        LanguageModule old;
        if (!old.Open(save)) return restore("cannot open the module");
        const ModuleHeader& h = old.Header();
        options.first = h.firstLanguage;
        options.second = h.secondLanguage;
        options.flags = h.flags;
        options.formatVersion = kCurrentFormatVersion;
        // Additions stay the user's: a maker's check block would make them undeletable.
        options.userModule = old.IsUserModule();
        try {
            lines.reserve(h.fileSize);
            ExportModule(old, [&lines](const std::string& line) {
                lines += line;
                lines += '\n';
            });
        } catch (const std::bad_alloc&) {
            return restore("not enough memory to convert the module");
        }
    }
    report(kExportWeight);
    FaultPoint("update:exported");
    options.maxParts = freeParts;

    ModuleBuilder builder(options);
    builder.onMessage = callbacks.message;
    builder.onProgress = [&report](double f) {
        report(kExportWeight + kReadWeight + kWriteWeight * f);
    };
    BuildReport built;
    Status written = Status::Failure("cannot write the new module");
    try {
        std::size_t start = 0;
        while (start < lines.size()) {
            std::size_t end = lines.find('\n', start);
            builder.AddLine(std::string_view(lines).substr(start, end - start));
            start = end + 1;
            report(kExportWeight + kReadWeight * double(start) / double(lines.size()));
        }
        std::string().swap(lines);
        written = builder.Write(path, built);
    } catch (const std::bad_alloc&) {
        written = Status::Failure("not enough memory to convert the module");
    }
    if (!written) {
        std::error_code ec;
        for (int k = 1; k <= freeParts; ++k)
            fs::remove(PartPath(path, k), ec);
        return restore(written.Message());
    }
    FaultPoint("update:built");
    dropMarker();
    report(1.0);
    return {};
}

FormatUpdateResult UpdateModuleFormats(const std::vector<std::string>& paths,
                                       const std::atomic<bool>& cancel,
                                       const FormatUpdateCallbacks& callbacks) {
    FormatUpdateResult result;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (cancel.load()) {
            result.cancelled = true;
            result.notStarted.assign(paths.begin() + static_cast<std::ptrdiff_t>(i), paths.end());
            break;
        }
        if (callbacks.fileStarted) callbacks.fileStarted(paths[i]);
        if (Status s = UpdateModuleFormat(paths[i], callbacks))
            result.updated.push_back(paths[i]);
        else
            result.failed.emplace_back(paths[i], s.Message());
    }
    return result;
}

} // namespace ov
