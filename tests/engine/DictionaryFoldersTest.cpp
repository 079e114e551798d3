// Where modules are read from and additions created: the program's folder while it can be
// written, and beside a read-only one (a system-wide install) the user's own folder.

#include "Fixture.h"

#include "engine/DictionaryFolders.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ov {
namespace {

using test::BuildModule;
using test::EnvVar;
using test::ReadOnly;
using test::TempDir;
namespace fs = std::filesystem;

// With no "/", npos + 1 wraps to 0 and the whole path is returned.
std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

TEST(DictionaryFolders, UserFolderFromTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string folder;
    };
    // XDG_DATA_HOME is used with trailing slashes trimmed. When it is unset, empty or relative,
    // HOME/.local/share is used instead.
    const Case cases[] = {
        {"/data/x", "/home/u", "/data/x/orvanda/dictionaries"},
        {"/data/x//", "/home/u", "/data/x/orvanda/dictionaries"},
        {std::nullopt, "/home/u", "/home/u/.local/share/orvanda/dictionaries"},
        {"", "/home/u", "/home/u/.local/share/orvanda/dictionaries"},
        // A relative XDG_DATA_HOME is not valid: the default takes its place.
        {"relative/share", "/home/u", "/home/u/.local/share/orvanda/dictionaries"},
    };
    for (const Case& c : cases) {
        // Each case sets or clears both variables through EnvVar; the streamed value names the
        // failing case.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(UserDictionaryFolder(), c.folder) << c.xdg.value_or("(unset)");
    }
}

TEST(DictionaryFolders, TheProgramFolderServesAloneWhileItCanBeWritten) {
    TempDir program, user;
    const std::string missing = program.File("missing");
    // A writable folder and one that does not exist yet are both served alone, with no user folder
    // and additions going to the program folder.
    for (const std::string& folder : {program.Path(), missing}) {
        DictionaryFolders f = ChooseDictionaryFolders(folder, user.File("dictionaries"));
        EXPECT_EQ(f.user, "");
        EXPECT_EQ(f.Additions(), folder);
        EXPECT_EQ(f.ScanOrder(), std::vector<std::string>{folder});
    }
}

TEST(DictionaryFolders, AReadOnlyProgramFolderAddsTheUsersFolder) {
    TempDir program, home;
    const std::string user = home.File("share/orvanda/dictionaries");
    // ReadOnly removes write access from the program folder while locked is in scope.
    ReadOnly locked(program.Path());
    EXPECT_FALSE(FolderIsWritable(program.Path()));

    DictionaryFolders f = ChooseDictionaryFolders(program.Path(), user);
    EXPECT_EQ(f.user, user);
    EXPECT_EQ(f.Additions(), user);
    // Not there yet: not scanned, made when the first addition needs it.
    EXPECT_EQ(f.ScanOrder(), std::vector<std::string>{program.Path()});
    // Once made, the user folder is scanned ahead of the program folder.
    ASSERT_TRUE(f.MakeAdditionsFolder().Ok());
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_EQ(f.ScanOrder(), (std::vector<std::string>{user, program.Path()}));

    // No user folder known, or the same folder again: the program's alone.
    EXPECT_EQ(ChooseDictionaryFolders(program.Path(), "").user, "");
    // "/." names the program folder itself, so it is not taken as a separate user folder.
    EXPECT_EQ(ChooseDictionaryFolders(program.Path(), program.Path() + "/.").user, "");

    // A file where the folder should be.
    BuildModule(home.File("file"), kEnglish, kFrench, {"cat = chat"});
    DictionaryFolders blocked =
        ChooseDictionaryFolders(program.Path(), home.File("file/dictionaries"));
    Status made = blocked.MakeAdditionsFolder();
    EXPECT_FALSE(made.Ok());
    EXPECT_NE(made.Message().find(home.File("file/dictionaries")), std::string::npos)
        << made.Message();
}

TEST(DictionaryFolders, TheUsersModulesComeFirstInTheScan) {
    TempDir program, user;
    BuildModule(program.File("English-French.ovd"), kEnglish, kFrench, {"cat = chat"});
    BuildModule(program.File("English-French-additions.ovd"), kEnglish, kFrench, {"dog = chien"},
                true);
    BuildModule(user.File("English-French-additions.ovd"), kEnglish, kFrench, {"cow = vache"},
                true);
    BuildModule(user.File("English-German.ovd"), kEnglish, kGerman, {"dog = Hund"});
    ReadOnly locked(program.Path());

    ModuleSet set;
    ModuleScan scan =
        ScanDictionaryFolders(ChooseDictionaryFolders(program.Path(), user.Path()), set);
    // The user folder is scanned first, so its additions module is registered. The program's
    // module of the same name is then skipped as a duplicate.
    ASSERT_EQ(scan.registered.size(), 3u);
    EXPECT_EQ(scan.registered[0].path, user.File("English-French-additions.ovd"));
    EXPECT_EQ(scan.registered[1].path, user.File("English-German.ovd"));
    EXPECT_EQ(scan.registered[2].path, program.File("English-French.ovd"));
    ASSERT_EQ(scan.skipped.size(), 1u);
    EXPECT_EQ(NameOf(scan.skipped[0].module.path), "English-French-additions.ovd");
    EXPECT_EQ(scan.skipped[0].reason, SkipReason::Duplicate);
    // A read-only program folder can still be read, so no folder is listed as unreadable.
    EXPECT_TRUE(scan.unreadableFolders.empty());
}

} // namespace
} // namespace ov
