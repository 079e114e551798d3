/*
 * Runs the uninstaller against installations made by the SetupHome fixture. Each test builds a
 * medium, installs from it, changes the target folder, then calls Uninstall with the path of the
 * running copy and, where given, a current folder. The checks read the result, the texts and
 * confirmation recorded in uui, the fixture's settings and machine keys, and the files left in the
 * home. Script lines use either slash or backslash, and a line starting with "*" names a file that
 * the installed program may make itself.
 */
#include "setup/Uninstaller.h"
#include "setup/UninstallerStrings.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

using namespace ov;
using namespace ov::test;

namespace {

using Names = std::vector<std::string>;

// Mixes both separators and leading-separator lines on purpose. The first test shows that every
// listed entry is removed whichever separator it uses.
const std::string kScript = "orvanda-standard\n"
                            "uninstall.exe\n"
                            "install.txt\n"
                            "\\dictionaries\n"
                            "dictionaries\\English-French.ovd\n"
                            "/dictionaries/more\n"
                            "dictionaries/more/x.ovd\n"
                            "*dictionaries/English-French-additions.ovd\n";
const Names kMediumFiles = {"orvanda-standard", "orvanda-uninstall",
                            "dictionaries/English-French.ovd", "dictionaries/more/x.ovd"};

const std::string kUninstalled = "Orvanda has been uninstalled.";

class UninstallerTest : public SetupHome {
protected:
    void Installed(const std::string& script = kScript, const Names& files = kMediumFiles) {
        MakeMedium(script, files);
        ASSERT_EQ(Install(), InstallResult::Installed);
    }
    // Mirrors the message word for word, including the double space before "to", because the tests
    // compare it exactly.
    std::string LeftOver(const std::string& folder) {
        return "Orvanda has been uninstalled.  The uninstaller was unable to remove the folder " +
               folder + ", so you should drag " + folder + "  to the Recycle Bin.";
    }
    // The uninstaller's copy inside the installation folder, passed to Uninstall as the path of
    // the running program.
    std::string ownCopy() const { return target() + "/orvanda-uninstall"; }
};

TEST_F(UninstallerTest, RemovesEverythingTheInstallerAddedButTheSettings) {
    MakeMedium(kScript, kMediumFiles);
    // Taken before installing, so the set difference at the end shows only what installing and
    // uninstalling left.
    const Names before = Tree(home());
    ASSERT_EQ(Install(), InstallResult::Installed);
    // What the program made there itself, listed with a "*".
    WriteFile(target() + "/dictionaries/English-French-additions.ovd", "additions");
    ASSERT_EQ(Uninstall(ownCopy()), UninstallResult::Uninstalled);

    // Exactly one confirmation is asked, with the English texts because no interface language is
    // set.
    EXPECT_EQ(uui.confirmations, 1);
    EXPECT_EQ(uui.confirmation.caption, "Uninstall?");
    EXPECT_EQ(uui.confirmation.question, "Do you wish to uninstall Orvanda?");
    EXPECT_EQ(uui.confirmation.yes, "Yes");
    EXPECT_EQ(uui.confirmation.no, "No");
    EXPECT_EQ(uui.messages, (Names{kUninstalled}));

    EXPECT_FALSE(PathExists(target()));
    // The settings and the emptied machine keys remain, as do the desktop's own folders.
    EXPECT_EQ(settings.values["Installation Folder"], target());
    const KeyStore keys(folders.machineKeys);
    const std::string uninstallKey = std::string(kUninstallKeys) + "\\Orvanda";
    // The uninstall key and the program key stay, but the uninstall key's values are removed.
    EXPECT_TRUE(keys.KeyExists(uninstallKey));
    EXPECT_TRUE(keys.KeyExists("Software\\Orvanda"));
    EXPECT_FALSE(keys.Value(uninstallKey, "DisplayName"));
    EXPECT_FALSE(keys.Value(uninstallKey, "UninstallString"));
    Names after = Tree(home());
    Names added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    // Only empty desktop folders, the machine keys file and apps remain; the settings are in
    // memory here, so no settings file appears.
    EXPECT_EQ(added, (Names{".config", ".config/Orvanda", ".config/Orvanda/Machine.conf", ".local",
                            ".local/share", ".local/share/applications", ".local/share/dbus-1",
                            ".local/share/dbus-1/services", ".local/share/icons",
                            ".local/share/icons/hicolor", ".local/share/icons/hicolor/scalable",
                            ".local/share/icons/hicolor/scalable/apps", "apps"}));
}

// An unlisted file keeps the folders above it, and the result and message report the left-over
// folder. The entry in the programs folder is still removed.
TEST_F(UninstallerTest, AFileTheScriptDoesNotListKeepsItsFolders) {
    Installed();
    WriteFile(target() + "/dictionaries/more/mine.ovd", "mine");
    ASSERT_EQ(Uninstall(ownCopy()), UninstallResult::FolderLeftOver);
    EXPECT_EQ(uui.messages, (Names{LeftOver(target())}));
    EXPECT_EQ(Tree(target()),
              (Names{"dictionaries", "dictionaries/more", "dictionaries/more/mine.ovd"}));
    EXPECT_FALSE(PathExists(folders.programs + "/Orvanda"));
}

// The uninstaller removes a file named like its own copy only when that copy is the running
// program, sits in the installation folder, and nothing else is left there.
TEST_F(UninstallerTest, RemovesItsOwnFileOnlyFromAFolderWithNothingElse) {
    struct Case {
        const char* name;
        Names extra;        // files placed in the folder besides the installed ones
        bool runFromFolder; // else from the medium
        UninstallResult result;
        Names left;
    };
    const Case cases[] = {
        {"alone", {"orvanda-uninstall"}, true, UninstallResult::Uninstalled, {}},
        {"with another file",
         {"orvanda-uninstall", "notes.txt"},
         true,
         UninstallResult::FolderLeftOver,
         {"notes.txt", "orvanda-uninstall"}},
        // Names compare exactly: this is not the running program.
        {"another case",
         {"ORVANDA-UNINSTALL"},
         true,
         UninstallResult::FolderLeftOver,
         {"ORVANDA-UNINSTALL"}},
        {"from elsewhere",
         {"orvanda-uninstall"},
         false,
         UninstallResult::FolderLeftOver,
         {"orvanda-uninstall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh installation folder and an empty message list.
        fs::remove_all(home() + "/apps");
        uui.messages.clear();
        // A script that does not list the uninstaller.
        Installed("orvanda-standard\ninstall.txt\n", {"orvanda-standard"});
        for (const std::string& name : c.extra)
            WriteFile(target() + "/" + name, name);
        const std::string own = c.runFromFolder ? ownCopy() : medium() + "/orvanda-uninstall";
        // A same-named file on the medium must survive every case, which shows the uninstaller
        // deletes nothing on the medium.
        WriteFile(medium() + "/orvanda-uninstall", "medium copy");
        EXPECT_EQ(Uninstall(own), c.result);
        EXPECT_EQ(Tree(target()), c.left);
        EXPECT_EQ(
            uui.messages,
            (Names{c.result == UninstallResult::Uninstalled ? kUninstalled : LeftOver(target())}));
        EXPECT_TRUE(PathExists(medium() + "/orvanda-uninstall"));
    }
}

// The cases combine the setting and the script locations. Without any script the result is
// NoScript. With scripts but no installation folder setting it is NotInstalled. In every case
// nothing is asked and nothing is deleted.
TEST_F(UninstallerTest, WithoutScriptOrInstallationNothingIsRemoved) {
    struct Case {
        const char* name;
        bool folderSetting;
        bool scriptInFolder;
        bool scriptInCurrentFolder;
        UninstallResult result;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", true, false, false, UninstallResult::NoScript,
         "The file \"install.txt\" was not found.  Uninstallation cancelled."},
        {"no setting, no script", false, false, false, UninstallResult::NoScript,
         "The file \"install.txt\" was not found.  Uninstallation cancelled."},
        {"no setting", false, true, true, UninstallResult::NotInstalled,
         "Orvanda does not appear to have been installed, so uninstallation cannot proceed."},
    };
    const std::string current = home() + "/current";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(current);
        fs::create_directories(target());
        fs::create_directories(current);
        WriteFile(target() + "/orvanda-standard", "program");
        // Removes the script a previous case may have written, so each case sees only its own
        // scripts.
        fs::remove(target() + "/install.txt");
        if (c.scriptInFolder) WriteFile(target() + "/install.txt", "orvanda-standard\n");
        if (c.scriptInCurrentFolder) WriteFile(current + "/install.txt", "orvanda-standard\n");
        settings.values.clear();
        if (c.folderSetting) settings.values["Installation Folder"] = target();
        uui.messages.clear();
        EXPECT_EQ(Uninstall(ownCopy(), current), c.result);
        EXPECT_EQ(uui.messages, (Names{c.message}));
        EXPECT_EQ(uui.confirmations, 0);
        EXPECT_TRUE(PathExists(target() + "/orvanda-standard"));
    }
}

TEST_F(UninstallerTest, TheScriptInTheCurrentFolderServesWhenTheInstalledOneIsGone) {
    Installed();
    fs::rename(target() + "/install.txt", home() + "/install.txt");
    // With the installed script moved away, passing home as the current folder lets the
    // uninstaller find the moved script there and remove everything.
    ASSERT_EQ(Uninstall(ownCopy(), home()), UninstallResult::Uninstalled);
    EXPECT_FALSE(PathExists(target()));
}

TEST_F(UninstallerTest, NoMeansNothingHappens) {
    Installed();
    const Names before = Tree(home());
    // Answering No returns Declined, shows no message and leaves every file in the home unchanged.
    uui.answer = false;
    EXPECT_EQ(Uninstall(ownCopy()), UninstallResult::Declined);
    EXPECT_TRUE(uui.messages.empty());
    EXPECT_EQ(Tree(home()), before);
}

TEST_F(UninstallerTest, TheInterfaceLanguageSettingChoosesTheTexts) {
    struct Case {
        const char* setting;
        int language;
        const char* question;
    };
    // Only exact English names map to a language: "french" in lower case, "français", unknown
    // names and the empty string all give English, language 1.
    const Case cases[] = {
        {"German", 4, "Möchten Sie Orvanda deinstallieren?"},
        {"Portuguese", 6, "Deseja desinstalar o Orvanda?"},
        {"English", 1, "Do you wish to uninstall Orvanda?"},
        {"french", 1, "Do you wish to uninstall Orvanda?"},
        {"français", 1, "Do you wish to uninstall Orvanda?"},
        {"Norwegian", 1, "Do you wish to uninstall Orvanda?"},
        {"", 1, "Do you wish to uninstall Orvanda?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Uninstaller::LanguageFromSetting(c.setting), c.language) << c.setting;
        settings.values = {{"Interface Language", c.setting}, {"Installation Folder", target()}};
        // An empty script is enough to reach the confirmation. Answering No keeps the target in
        // place for the next case.
        WriteFile(target() + "/install.txt", "");
        uui.answer = false;
        Uninstall(ownCopy());
        EXPECT_EQ(uui.confirmation.question, c.question) << c.setting;
    }
}

TEST_F(UninstallerTest, HostileScriptsDeleteNothingOutsideTheInstallationFolder) {
    Installed();
    const std::string outside = home() + "/outside";
    WriteFile(outside + "/victim.txt", "keep me");
    WriteFile(home() + "/apps/victim.txt", "keep me");
    WriteFile(home() + "/victim.txt", "keep me");
    fs::create_directories(outside + "/empty");
    fs::create_directories(home() + "/apps/empty");
    // Links inside the target point outside it, so a script line that follows them would reach the
    // victim files.
    fs::create_directory_symlink(outside, target() + "/link");
    fs::create_directory_symlink(outside + "/empty", target() + "/empty-link");
    // Someone appended to the installed script.
    WriteFile(target() + "/install.txt", ReadFile(target() + "/install.txt") +
                                             "../victim.txt\n"
                                             "..\\..\\victim.txt\n"
                                             "*" +
                                             outside +
                                             "/victim.txt\n"
                                             "*../../victim.txt\n"
                                             "link/victim.txt\n"
                                             "link\\victim.txt\n"
                                             "dictionaries/../../victim.txt\n"
                                             "C:\\victim.txt\n"
                                             "\\..\\empty\n"
                                             "\\\\" +
                                             outside +
                                             "\\empty\n"
                                             "\\link\\empty\n"
                                             "/empty-link\n");
    const Names before = Tree(outside);
    // The links stay in the folder, so the result is FolderLeftOver, not Uninstalled.
    ASSERT_EQ(Uninstall(ownCopy()), UninstallResult::FolderLeftOver);

    EXPECT_EQ(Tree(outside), before);
    EXPECT_EQ(ReadFile(outside + "/victim.txt"), "keep me");
    EXPECT_EQ(ReadFile(home() + "/apps/victim.txt"), "keep me");
    EXPECT_EQ(ReadFile(home() + "/victim.txt"), "keep me");
    EXPECT_TRUE(fs::is_directory(home() + "/apps/empty"));
    // Only the links themselves are left in the folder.
    EXPECT_EQ(Tree(target()), (Names{"empty-link", "link"}));
    // The fixture collects the refused script lines, and eight of the appended lines end up there.
    EXPECT_EQ(refused.size(), 8u);
}

} // namespace
