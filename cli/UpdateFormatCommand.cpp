/*
 * Converts the modules in a dictionaries folder that need a newer file format, showing a text
 * progress bar per file. The update reports each file's start, its fraction done and any notices
 * through callbacks, which drive the bar. SIGINT sets a shared atomic flag passed to the update,
 * and that handler is installed only while the update runs. The summary counts updated, failed and
 * not-started modules, and any failure or cancel makes the exit code a failure.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/FormatUpdate.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <ostream>

namespace ov::cli {

namespace {

// Shared between the signal handler and UpdateModuleFormats; it is reset before each run.
std::atomic<bool> gCancel{false};

extern "C" void OnInterrupt(int) {
    gCancel.store(true);
}

// Ctrl-C cancels between files, as the dialog's Cancel does.
class InterruptCancels {
public:
    InterruptCancels() {
        // The previous action is kept in old_, so the destructor puts the usual Ctrl-C behaviour
        // back after the update.
        struct sigaction sa {};
        sa.sa_handler = OnInterrupt;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, &old_);
    }
    ~InterruptCancels() { ::sigaction(SIGINT, &old_, nullptr); }

private:
    struct sigaction old_ {};
};

class ProgressBar {
public:
    explicit ProgressBar(std::ostream& out) : out_(out) {}
    void Start(const std::string& path) {
        name_ = std::filesystem::path(path).filename().string();
        Draw(0);
    }
    void Draw(double fraction) {
        constexpr int kWidth = 30;
        // Rounds to the nearest cell: 0.5 fills 15 of 30 cells, while 0.48 gives 14.4 + 0.5 and so
        // 14.
        int filled = static_cast<int>(fraction * kWidth + 0.5);
        // The "\r" returns to the start of the line so each draw overwrites the last; open_
        // records that the cursor stands at the end of an unfinished bar line.
        out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] "
             << static_cast<int>(fraction * 100 + 0.5) << "%  " << name_ << std::flush;
        open_ = true;
    }
    // A notice goes on a line of its own, the bar is drawn again below it.
    void Message(const std::string& text) {
        if (open_) out_ << "\n";
        out_ << "  " << text << "\n";
        open_ = false;
    }
    void End() {
        if (open_) out_ << "\n";
        open_ = false;
    }

private:
    std::ostream& out_;
    std::string name_;
    bool open_ = false;
};

} // namespace

int UpdateFormatCommand(const std::vector<std::string>& argv, Io io) {
    Args args("update-format", argv);
    const std::string folder = args.Folder();
    if (!args.Operands(0)) return args.UsageError(io.err);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        io.err << args.Prefix() << "cannot read the folder " << folder << "\n";
        return kFailure;
    }
    std::vector<std::string> paths = CollectModulesToUpdate(folder);
    if (paths.empty()) {
        io.out << "No module in " << folder << " needs a format update.\n";
        return kOk;
    }
    io.out << "Updating the format of " << paths.size()
           << (paths.size() == 1 ? " module" : " modules") << " in " << folder
           << "; the old files stay as *.ovd.save\n";

    ProgressBar bar(io.out);
    FormatUpdateCallbacks callbacks;
    callbacks.fileStarted = [&](const std::string& path) {
        // End closes the previous file's bar line before the next file's bar starts.
        bar.End();
        bar.Start(path);
    };
    callbacks.fraction = [&](double f) { bar.Draw(f); };
    callbacks.message = [&](const std::string& m) { bar.Message(Cp1252ToUtf8(m)); };
    // Reset so that a cancel left over from an earlier run in the same process does not stop this
    // one.
    gCancel.store(false);
    FormatUpdateResult result;
    {
        InterruptCancels interrupt;
        result = UpdateModuleFormats(paths, gCancel, callbacks);
    }
    bar.End();

    io.out << result.updated.size() << " updated";
    if (!result.failed.empty()) io.out << ", " << result.failed.size() << " failed";
    if (result.cancelled) io.out << ", " << result.notStarted.size() << " left by the cancel";
    io.out << "\n";
    for (const auto& [path, why] : result.failed)
        io.err << args.Prefix() << path << ": " << why << " (the module keeps its old format)\n";
    if (result.cancelled)
        io.err << args.Prefix() << "cancelled; the modules not converted keep their old format\n";
    return result.failed.empty() && !result.cancelled ? kOk : kFailure;
}

} // namespace ov::cli
