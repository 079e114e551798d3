// Writers of one module in several processes, and writers killed at each step of a save
// and of a format update: nothing reported as saved is lost, nothing stays hidden.

#include "Fixture.h"

#include "engine/Additions.h"
#include "engine/FaultPoint.h"
#include "engine/FileIo.h"
#include "engine/FormatUpdate.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleLock.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace ov {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

constexpr int kKilled = 99; // exit code of a child stopped at its fault point

// Runs body in a child process and returns its exit code; body's own return is the
// child's exit code. The child ends with _exit, as a killed process would: no
// destructor runs, nothing is flushed or removed.
template <typename Body> int InChild(Body body) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

char gStopAt[64];

void StopAtFaultPoint(const char* step) {
    if (std::strcmp(step, gStopAt) == 0) ::_exit(kKilled);
}

// Runs body in a child that is killed when it reaches step.
template <typename Body> int KilledAt(const char* step, Body body) {
    std::snprintf(gStopAt, sizeof gStopAt, "%s", step);
    return InChild([&] {
        SetFaultHook(StopAtFaultPoint);
        return body();
    });
}

// The lines of the module at path, as export writes them; empty when it does not open.
std::set<std::string> Lines(const std::string& path) {
    std::set<std::string> lines;
    LanguageModule m;
    if (m.Open(path)) ExportModule(m, [&](const std::string& l) { lines.insert(l); });
    return lines;
}

// What a new start sees of the pair's additions: the folder scanned (and mended) as the
// programs scan it, then the lines of the registered additions module.
std::set<std::string> LinesAfterStart(const std::string& folder, ModuleScan* scanOut = nullptr) {
    ModuleSet set(true);
    ModuleScan scan = ScanModuleFolders({folder}, set);
    if (scanOut) *scanOut = scan;
    for (const FoundModule& m : scan.registered)
        if (m.header.IsUserModule()) return Lines(m.path);
    return {};
}

// Files of the folder whose names hold part.
std::vector<std::string> FilesWith(const std::string& folder, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(part) != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

class ModuleWriters : public ::testing::Test {
protected:
    void SetUp() override {
        test::BuildModule(dir_.File("English-French.ovd"), kEnglish, kFrench, {"dog = chien"});
    }
    void TearDown() override {
        SetFaultHook(nullptr);
        SetModuleLockWait(ModuleLock::kDefaultWait);
    }

    // Adds the lines one at a time, each through a fresh start of the program; the number
    // of lines that were not reported as added.
    int AddEach(const std::vector<std::string>& lines) {
        int failed = 0;
        for (const std::string& line : lines) {
            ModuleSet set(true);
            ScanModuleFolders({dir_.Path()}, set);
            Result<LanguageModule*> m = OpenAdditionsModule(set, kEnglish, kFrench, dir_.Path());
            Result<AddOutcome> added =
                m ? AddEntryLine(**m, line) : Result<AddOutcome>(m.GetStatus());
            if (!added || *added != AddOutcome::Added) ++failed;
        }
        return failed;
    }
    int Import(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        ModuleSet set(true);
        ScanModuleFolders({dir_.Path()}, set);
        AdditionsReport report;
        Status s = AddEntriesFromText(text, set, dir_.Path(), kEnglish, kFrench, nullptr, &report);
        return s && report.added == lines.size() ? 0 : 1;
    }
    std::string Additions() const { return dir_.File(AdditionsFileName(kEnglish, kFrench)); }

    TempDir dir_;
};

std::vector<std::string> Numbered(const std::string& left, const std::string& right, int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        // Letters only, so that each line is its own entry.
        std::string tag;
        for (int k = i; k > 0 || tag.empty(); k /= 26)
            tag += static_cast<char>('a' + k % 26);
        lines.push_back(left + tag + " = " + right + tag);
    }
    return lines;
}

std::set<std::string> Exported(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

bool Contains(const std::set<std::string>& all, const std::set<std::string>& part) {
    return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

TEST_F(ModuleWriters, TwoProcessesAddingAtOnceLoseNothing) {
    const std::vector<std::string> first = Numbered("wolf", "loup", 30);
    const std::vector<std::string> second = Numbered("bear", "ours", 30);
    pid_t a = ::fork();
    if (a == 0) ::_exit(AddEach(first));
    int second_failed = InChild([&] { return AddEach(second); });
    int status = 0;
    ::waitpid(a, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(second_failed, 0);
    std::set<std::string> lines = LinesAfterStart(dir_.Path());
    EXPECT_TRUE(Contains(lines, Exported(first)));
    EXPECT_TRUE(Contains(lines, Exported(second)));
    EXPECT_EQ(lines.size(), first.size() + second.size());
}

TEST_F(ModuleWriters, AnAddDuringAnImportKeepsBoth) {
    const std::vector<std::string> imported = Numbered("cat", "chat", 2000);
    const std::vector<std::string> added = Numbered("fox", "renard", 10);
    for (int round = 0; round < 3; ++round) {
        fs::remove(Additions());
        pid_t a = ::fork();
        if (a == 0) ::_exit(Import(imported));
        int addFailed = InChild([&] { return AddEach(added); });
        int status = 0;
        ::waitpid(a, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(addFailed, 0);
        std::set<std::string> lines = Lines(Additions());
        EXPECT_EQ(lines.size(), imported.size() + added.size()) << "round " << round;
        EXPECT_TRUE(Contains(lines, Exported(added)));
    }
}

TEST_F(ModuleWriters, AWriterThatCannotGetTheLockChangesNothingAndSaysWhy) {
    ASSERT_EQ(AddEach({"cat = chat"}), 0);
    Result<ModuleLock> held = ModuleLock::Acquire(Additions());
    ASSERT_TRUE(held) << held.Message();
    SetModuleLockWait(std::chrono::milliseconds(50));

    ModuleSet set(true);
    ScanModuleFolders({dir_.Path()}, set);
    Result<LanguageModule*> m = OpenAdditionsModule(set, kEnglish, kFrench, dir_.Path());
    ASSERT_TRUE(m) << m.Message();
    Result<AddOutcome> added = AddEntryLine(**m, "fox = renard");
    ASSERT_FALSE(added);
    EXPECT_NE(added.Message().find("being changed by another program"), std::string::npos)
        << added.Message();
    EXPECT_EQ(Lines(Additions()), (std::set<std::string>{"cat = chat"}));

    held->Release();
    EXPECT_EQ(AddEach({"fox = renard"}), 0);
}

TEST_F(ModuleWriters, TheLockOfALinkIsTheLockOfItsTarget) {
    fs::create_directory(dir_.File("real"));
    ASSERT_EQ(AddEach({"cat = chat"}), 0);
    fs::rename(Additions(), dir_.File("real/" + AdditionsFileName(kEnglish, kFrench)));
    fs::create_symlink(dir_.File("real/" + AdditionsFileName(kEnglish, kFrench)), Additions());
    EXPECT_EQ(ModuleLock::LockPathOf(Additions()),
              fs::weakly_canonical(dir_.File("real")).string() + "/" +
                  AdditionsFileName(kEnglish, kFrench) + ".lock");

    // A save replaces the target and keeps the link.
    ASSERT_EQ(AddEach({"fox = renard"}), 0);
    EXPECT_TRUE(fs::is_symlink(Additions()));
    EXPECT_EQ(Lines(Additions()), (std::set<std::string>{"cat = chat", "fox = renard"}));
    EXPECT_TRUE(FilesWith(dir_.Path(), ".tmp-").empty());
}

// Every step at which a kill may stop a save, with what the file holds afterwards.
struct SaveKill {
    const char* step;
    bool newLineSaved;
};

TEST_F(ModuleWriters, AKilledSaveKeepsEveryEarlierAdditionAndLeavesNoTemporaryFile) {
    const SaveKill cases[] = {
        {"write:created", false},
        {"write:written", false},
        {"write:renamed", true},
    };
    const std::vector<std::string> earlier = Numbered("cat", "chat", 20);
    for (const SaveKill& c : cases) {
        SCOPED_TRACE(c.step);
        fs::remove(Additions());
        ASSERT_EQ(Import(earlier), 0);
        EXPECT_EQ(KilledAt(c.step, [&] { return AddEach({"fox = renard"}); }), kKilled);
        EXPECT_EQ(KilledAt(c.step, [&] { return Import({"owl = hibou"}); }), kKilled);

        ModuleScan scan;
        std::set<std::string> lines = LinesAfterStart(dir_.Path(), &scan);
        EXPECT_TRUE(Contains(lines, Exported(earlier)));
        EXPECT_EQ(lines.count("fox = renard") == 1, c.newLineSaved);
        EXPECT_EQ(lines.count("owl = hibou") == 1, c.newLineSaved);
        EXPECT_TRUE(FilesWith(dir_.Path(), ".tmp-").empty());
    }
}

TEST_F(ModuleWriters, TemporaryFilesOfAWriterAtWorkAreLeftAlone) {
    ASSERT_EQ(AddEach({"cat = chat"}), 0);
    std::ofstream(Additions() + ".tmp-abcdef") << "half a module";
    {
        Result<ModuleLock> held = ModuleLock::Acquire(Additions());
        ASSERT_TRUE(held);
        LinesAfterStart(dir_.Path());
        EXPECT_EQ(FilesWith(dir_.Path(), ".tmp-").size(), 1u);
    }
    LinesAfterStart(dir_.Path());
    EXPECT_TRUE(FilesWith(dir_.Path(), ".tmp-").empty());
}

void BuildOldAdditions(const std::string& path, const std::vector<std::string>& lines) {
    BuildOptions options;
    options.first = kEnglish;
    options.second = kFrench;
    options.formatVersion = 0x42;
    options.userModule = true;
    ModuleBuilder builder(options);
    for (const std::string& l : lines)
        builder.AddLine(l);
    BuildReport report;
    ASSERT_TRUE(builder.Write(path, report));
}

TEST_F(ModuleWriters, AKilledFormatUpdateHidesNoAddition) {
    const char* steps[] = {"update:marked", "update:saved",  "update:exported", "write:created",
                           "write:written", "write:renamed", "update:built"};
    const std::vector<std::string> earlier = Numbered("cat", "chat", 50);
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        for (const std::string& f : FilesWith(dir_.Path(), "additions"))
            fs::remove(dir_.File(f));
        BuildOldAdditions(Additions(), earlier);
        EXPECT_EQ(KilledAt(step, [&] { return UpdateModuleFormat(Additions()) ? 0 : 1; }), kKilled);

        // The next start finds the module again (of the old format, or the new one when
        // the update had finished) and the update runs again.
        std::vector<std::string> toUpdate = CollectModulesToUpdate(dir_.Path());
        EXPECT_EQ(toUpdate, std::vector<std::string>{Additions()});
        std::atomic<bool> cancel{false};
        FormatUpdateResult updated = UpdateModuleFormats(toUpdate, cancel);
        EXPECT_TRUE(updated.failed.empty()) << updated.failed.front().second;
        EXPECT_EQ(Lines(Additions()), Exported(earlier));
        EXPECT_EQ(LinesAfterStart(dir_.Path()), Exported(earlier));
        EXPECT_TRUE(FilesWith(dir_.Path(), ".tmp-").empty());
        EXPECT_TRUE(FilesWith(dir_.Path(), ".updating").empty());

        // And a new addition goes into that module, next to the old ones.
        EXPECT_EQ(AddEach({"fox = renard"}), 0);
        EXPECT_EQ(Lines(Additions()).size(), earlier.size() + 1);
    }
}

TEST_F(ModuleWriters, ASaveCopyWithoutItsModuleIsPutBack) {
    const std::vector<std::string> earlier = {"cat = chat", "fox = renard"};
    struct Case {
        const char* name;
        const char* module; // what stands under the module's name; null: nothing
        bool putBack;
    };
    const Case cases[] = {
        {"missing module", nullptr, true},
        {"damaged module", "not a module", true},
        {"finished update", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& f : FilesWith(dir_.Path(), "additions"))
            fs::remove(dir_.File(f));
        BuildOldAdditions(Additions() + ".save", earlier);
        if (c.module && *c.module) std::ofstream(Additions()) << c.module;
        if (c.module && !*c.module)
            test::BuildModule(Additions(), kEnglish, kFrench, {"owl = hibou"}, true);

        ModuleScan scan;
        LinesAfterStart(dir_.Path(), &scan);
        EXPECT_EQ(scan.restored.size(), c.putBack ? 1u : 0u);
        if (c.putBack) {
            EXPECT_EQ(Lines(Additions()), Exported(earlier));
            EXPECT_FALSE(fs::exists(Additions() + ".save"));
            // The damaged file is kept aside, not removed.
            EXPECT_EQ(fs::exists(Additions() + ".damaged"), c.module != nullptr);
        } else {
            EXPECT_EQ(Lines(Additions()), (std::set<std::string>{"owl = hibou"}));
            EXPECT_TRUE(fs::exists(Additions() + ".save"));
        }
    }
}

} // namespace
} // namespace ov
