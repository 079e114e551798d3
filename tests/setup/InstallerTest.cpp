/*
 * Runs Installer::Run from start to end on a medium built in a temporary home. It checks what
 * lands in the folder tree, the settings store, the key store and the recorded windows. Each test
 * fills the medium with MakeMedium and lets the scripted UI answer the language and folder
 * windows. It then compares the InstallResult, the messages and the tree against fixed
 * expectations. kScript, shared by several tests, mixes both separator styles, both folder markers
 * and a "*" line.
 */
#include "setup/Installer.h"
#include "setup/InstallerStrings.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ov;
using namespace ov::test;

namespace {

using Names = std::vector<std::string>;

// "uninstall.exe" is installed as "orvanda-uninstall". One folder line is padded with blanks, and
// the installer must leave the "*" entry alone. "install.txt" is the script itself.
const std::string kScript = "# Orvanda\n"
                            "orvanda-standard\n"
                            "uninstall.exe\n"
                            "install.txt\n"
                            "\\dictionaries\n"
                            "dictionaries\\English-French.ovd\n"
                            "  /dictionaries/more  \n"
                            "dictionaries/more/x.ovd\n"
                            "*made-by-the-program.txt\n";
// These are the only files on the medium, stored under their installed names, so the script's
// "uninstall.exe" finds "orvanda-uninstall".
const Names kMediumFiles = {"orvanda-standard", "orvanda-uninstall",
                            "dictionaries/English-French.ovd", "dictionaries/more/x.ovd"};

class InstallerTest : public SetupHome {
protected:
    // Text looks ids up in language 1 unless told otherwise. These tests read English from
    // language 1 and German from language 4.
    std::string Text(int id, int language = 1) { return InstallerStrings().Text(id, language); }
};

TEST_F(InstallerTest, InstallsRegistersAndLeavesTheScriptBehind) {
    MakeMedium(kScript, kMediumFiles);
    ::chmod((product() + "/orvanda-standard").c_str(), 0755);
    ASSERT_EQ(Install(), InstallResult::Installed);

    // The "*" entry is absent, and "uninstall.exe" arrives as "orvanda-uninstall".
    EXPECT_EQ(Tree(target()), (Names{"dictionaries", "dictionaries/English-French.ovd",
                                     "dictionaries/more", "dictionaries/more/x.ovd", "install.txt",
                                     "orvanda-standard", "orvanda-uninstall"}));
    struct stat st;
    ASSERT_EQ(::stat((target() + "/orvanda-standard").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // The installed script is the copied script followed by InstalledCopyBlock, stamped with the
    // fixed clock from Install().
    EXPECT_EQ(ReadFile(target() + "/install.txt"),
              kScript + "\n\n# Installed at 09:05 Tuesday, March 04, 2025\n\n" + kScript);

    // Position 0 stores English under both language names, and the folder is stored as chosen.
    EXPECT_EQ(settings.values,
              (std::map<std::string, std::string>{{"Interface Language", "English"},
                                                  {"Installation Language", "English"},
                                                  {"Installation Folder", target()}}));
    // KeyStore reads the file that folders.machineKeys names.
    const KeyStore keys(folders.machineKeys);
    const std::string uninstallKey = std::string(kUninstallKeys) + "\\Orvanda";
    EXPECT_EQ(keys.Value(uninstallKey, "DisplayName"), "Orvanda Standard");
    EXPECT_EQ(keys.Value(uninstallKey, "UninstallString"), target() + "/orvanda-uninstall");
    EXPECT_TRUE(keys.KeyExists("Software\\Orvanda"));

    // The start-menu folder below folders.programs gets one shortcut for the program and one for
    // the uninstaller, each pointing into the target.
    const std::string menu = folders.programs + "/Orvanda/";
    EXPECT_EQ(Tree(folders.programs + "/Orvanda"),
              (Names{"Orvanda Standard.desktop", "Uninstall Orvanda Standard.desktop"}));
    EXPECT_NE(ReadFile(menu + "Orvanda Standard.desktop")
                  .find("Exec=" + target() + "/orvanda-standard\nPath=" + target() + "\n"),
              std::string::npos);
    EXPECT_NE(
        ReadFile(menu + "Uninstall Orvanda Standard.desktop")
            .find("Name=Uninstall Orvanda Standard\nExec=" + target() + "/orvanda-uninstall\n"),
        std::string::npos);
    // The desktop shortcut is byte for byte the program's menu shortcut.
    EXPECT_EQ(ReadFile(folders.desktop + "/Orvanda Standard.desktop"),
              ReadFile(menu + "Orvanda Standard.desktop"));
    EXPECT_TRUE(PathExists(folders.programs + "/org.orvanda.Standard.desktop"));
    EXPECT_TRUE(PathExists(folders.icons + "/org.orvanda.Standard.svg"));
    EXPECT_TRUE(PathExists(folders.dbusServices + "/org.orvanda.Standard.service"));

    // A run with nothing failing ends with exactly one message, naming the installation folder.
    EXPECT_EQ(ui.messages, (Names{"Orvanda has been installed in folder " + target() +
                                  ".  You may launch it by choosing Orvanda Standard from the "
                                  "Programs section of the Start menu."}));
}

TEST_F(InstallerTest, WindowsShowTheirTextsAndTheProgress) {
    MakeMedium(kScript, kMediumFiles);
    // Position 3 is the fourth name, "Deutsch". It selects text language 4 for every later window
    // and for both stored language settings.
    ASSERT_EQ(Install(3), InstallResult::Installed);

    std::string explanation;
    // The language window's explanation joins text 11014 in all eight languages, each followed by
    // a blank line.
    for (int language = 1; language <= 8; ++language)
        explanation += Text(11014, language) + "\n\n";
    EXPECT_EQ(ui.languageChoice.explanation, explanation);
    EXPECT_EQ(ui.languageChoice.names, (Names{"English", "Français", "Español", "Deutsch",
                                              "Italiano", "Português", "English", "English"}));
    // The medium's files hold only their own paths, far below 0.05 MB, so the size rounds to 0.0.
    EXPECT_EQ(ui.languageChoice.sizeText, "0.0 MB");

    // German from here on.
    EXPECT_EQ(ui.folderChoice.caption, "Installationsordner");
    EXPECT_EQ(ui.folderChoice.next, "Weiter >");
    EXPECT_EQ(ui.folderChoice.cancel, "Abbrechen");
    EXPECT_EQ(ui.folderChoice.browse, "Durchsuchen...");
    EXPECT_EQ(ui.folderChoice.pickerTitle, Text(11023, 4));
    EXPECT_EQ(ui.folderChoice.proposed, home() + "/.local/share/Orvanda/Orvanda Standard");
    EXPECT_EQ(ui.progressCaption, "Orvanda wird installiert...");
    // Statuses follow run order: the registry first, then one per folder line, then one per copied
    // file under its script name, then the menu. The "*" line gets none.
    EXPECT_EQ(ui.statuses, (Names{"Die Registrierung wird aktualisiert.", "Ordner werden erstellt.",
                                  "Ordner werden erstellt.", "orvanda-standard wird kopiert.",
                                  "uninstall.exe wird kopiert.", "install.txt wird kopiert.",
                                  "dictionaries\\English-French.ovd wird kopiert.",
                                  "dictionaries/more/x.ovd wird kopiert.",
                                  "Orvanda wird zum Startmenü hinzugefügt."}));
    EXPECT_EQ(settings.values["Interface Language"], "German");
    EXPECT_EQ(settings.values["Installation Language"], "German");
    ASSERT_FALSE(ui.positions.empty());
    // The bar starts at 0 before any file is copied.
    EXPECT_EQ(ui.positions.front(), 0);
    // Each file adds its share, truncated: the bar may stop short of the end.
    EXPECT_TRUE(std::is_sorted(ui.positions.begin(), ui.positions.end()));
    EXPECT_GE(ui.positions.back(), 995);
    EXPECT_LE(ui.positions.back(), 1000);
}

TEST_F(InstallerTest, SizesOfTheFilesOnTheMediumMakeTheSizeText) {
    // SizeText divides bytes by 1048576 and keeps one decimal. For example, 12900000 / 1048576 is
    // about 12.30, which gives "12.3 MB".
    EXPECT_EQ(Installer::SizeText(0), "0.0 MB");
    EXPECT_EQ(Installer::SizeText(12900000), "12.3 MB");
    // 5 << 30 bytes is 5 × 1024 MB, which gives "5120.0 MB". The byte count itself needs more than
    // 32 bits.
    EXPECT_EQ(Installer::SizeText(5ull << 30), "5120.0 MB") << "no 32-bit overflow";
    // The missing entry adds nothing to the size. "a" holds 3 × 1048576 / 2 = 1572864 bytes, which
    // is exactly 1.5 MB.
    MakeMedium("a\nmissing\n", {});
    WriteFile(product() + "/a", std::string(3 * 1048576 / 2, 'x'));
    // Cancelling the language window ends the run with nothing installed, but only after the
    // window has received the size text.
    ui.language = std::nullopt;
    ui.folder = target();
    SetupPlatform platform(settings, folders);
    Installer run(platform, ui, installer());
    EXPECT_EQ(run.Run(), InstallResult::Cancelled);
    EXPECT_EQ(ui.languageChoice.sizeText, "1.5 MB");
}

TEST_F(InstallerTest, NorwegianAndLatinInstallInEnglish) {
    // Positions 6 and 7 carry the name English, and they install with English texts and settings.
    for (int position : {6, 7}) {
        MakeMedium("orvanda-standard\n", {"orvanda-standard"});
        ASSERT_EQ(Install(position), InstallResult::Installed);
        EXPECT_EQ(settings.values["Interface Language"], "English");
        EXPECT_EQ(ui.folderChoice.caption, "Installation Folder");
    }
}

TEST_F(InstallerTest, AMissingScriptIsReportedInEveryLanguage) {
    // Only the installer file exists, so no script is found beside it.
    WriteFile(installer(), "installer");
    EXPECT_EQ(Install(), InstallResult::NoScript);
    std::string expected;
    // The message repeats text 11013 once per language position, and the last two positions reuse
    // language 1.
    for (int language : {1, 2, 3, 4, 5, 6, 1, 1})
        expected += Text(11013, language) + "\n\n";
    EXPECT_EQ(ui.messages, (Names{expected}));
    // Nothing is stored when the script is missing.
    EXPECT_TRUE(settings.values.empty());
}

TEST_F(InstallerTest, CancelEndsWithNothingWritten) {
    MakeMedium(kScript, kMediumFiles);
    // A cancelled language window ends the run, and so does a cancelled folder window on the next
    // run.
    ui.language = std::nullopt;
    SetupPlatform platform(settings, folders);
    EXPECT_EQ(Installer(platform, ui, installer()).Run(), InstallResult::Cancelled);
    ui.language = 0;
    ui.folder = std::nullopt;
    EXPECT_EQ(Installer(platform, ui, installer()).Run(), InstallResult::Cancelled);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(settings.values.empty());
    // Neither the key store file nor the install folder's parent is created.
    EXPECT_FALSE(PathExists(folders.machineKeys));
    EXPECT_FALSE(PathExists(home() + "/apps"));
}

TEST_F(InstallerTest, TheChosenFolderIsTrimmed) {
    MakeMedium("orvanda-standard\n", {"orvanda-standard"});
    ui.language = 0;
    // Leading blanks and any trailing mix of "/" and "\" are removed before the folder is used or
    // stored.
    ui.folder = "  " + target() + "/\\/";
    SetupPlatform platform(settings, folders);
    Installer run(platform, ui, installer());
    ASSERT_EQ(run.Run(), InstallResult::Installed);
    EXPECT_EQ(run.InstallationFolder(), target());
    EXPECT_EQ(settings.values["Installation Folder"], target());
}

TEST_F(InstallerTest, FoldersThatCannotBeCreatedStopTheInstallation) {
    struct Case {
        std::string folder;
        std::string script;
        std::string reported;
        Names left; // below home()/apps afterwards
    };
    WriteFile(home() + "/plain", "a file");
    const Case cases[] = {
        // Without any separator the parent is empty.
        {"Orvanda", "", "", {}},
        {"relative/Orvanda", "", "relative", {}},
        {home() + "/plain/Orvanda", "", home() + "/plain", {}},
        // A folder listed before its parent; the folders created so far are removed again.
        {target(), "\\first\n\\a\\b\n\\a\n", target() + "/a/b", {"Orvanda"}},
        {target(), "\\..\\escape\n", target() + "/\\..\\escape", {"Orvanda"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " / " + c.script);
        // Each case starts without the apps folder, so the tree checked afterwards reflects that
        // case alone.
        fs::remove_all(home() + "/apps");
        MakeMedium(c.script + "orvanda-standard\n", {"orvanda-standard"});
        ui.messages.clear();
        ui.language = 0;
        ui.folder = c.folder;
        SetupPlatform platform(settings, folders);
        // In the first three cases the reported path is the parent of the chosen folder. In the
        // others it is the target joined with the folder line that failed.
        EXPECT_EQ(Installer(platform, ui, installer()).Run(), InstallResult::Failed);
        EXPECT_EQ(ui.messages, (Names{"The folder " + c.reported +
                                      " can't be created.  Installation has been cancelled."}));
        EXPECT_EQ(Tree(home() + "/apps"), c.left);
    }
    EXPECT_FALSE(PathExists(home() + "/escape"));
    EXPECT_FALSE(PathExists(folders.programs + "/Orvanda")) << "stopped before the shortcuts";
}

TEST_F(InstallerTest, FilesNotCopiedAreListedAfterTheShortcutsAndTheScript) {
    // Two entries have no file on the medium. The run still writes the script copy and the
    // shortcuts, then lists the uncopied entries as the script spells them, in one message.
    MakeMedium("orvanda-standard\nmissing.txt\nsub\\gone.txt\n", {"orvanda-standard"});
    EXPECT_EQ(Install(), InstallResult::Failed);
    EXPECT_EQ(ui.messages,
              (Names{"Orvanda's installer was unable to copy the following files:\n\n"
                     "missing.txt\nsub\\gone.txt\n\nPlease consult the file readme.txt "
                     "for instructions on how to install Orvanda manually."}));
    EXPECT_TRUE(PathExists(target() + "/install.txt"));
    EXPECT_TRUE(PathExists(folders.programs + "/Orvanda/Orvanda Standard.desktop"));
}

TEST_F(InstallerTest, SettingsThatCannotBeWrittenStopTheInstallation) {
    struct Case {
        // failing names the settings that MemorySettings refuses to write. When
        // machineKeysWritable is false, the key store is placed below a plain file, so it cannot
        // be created.
        std::set<std::string> failing;
        bool machineKeysWritable;
        InstallResult result;
    };
    WriteFile(home() + "/plain", "a file");
    const Case cases[] = {
        {{"Interface Language"}, true, InstallResult::Failed},
        {{"Installation Folder"}, true, InstallResult::Failed},
        {{"Installation Language"}, true, InstallResult::Installed},
        {{}, false, InstallResult::Failed},
    };
    for (const Case& c : cases) {
        MakeMedium("orvanda-standard\n", {"orvanda-standard"});
        settings.failing = c.failing;
        folders.machineKeys = c.machineKeysWritable ? home() + "/.config/Orvanda/Machine.conf"
                                                    : home() + "/plain/Machine.conf";
        ui.messages.clear();
        // A refused "Installation Language" still gives Installed, so the run does not check that
        // write. The other failures give Failed, with text 11035 followed by a contact address.
        EXPECT_EQ(Install(), c.result);
        if (c.result == InstallResult::Failed) {
            EXPECT_EQ(ui.messages, (Names{Text(11035) + "support@orvanda.example."}));
        }
    }
    EXPECT_NE(Text(11035).find("administrator"), std::string::npos);
    EXPECT_EQ(Text(11035, 4), Text(11035)) << "English in every language";
}

TEST_F(InstallerTest, HostileEntriesCopyNothingOutsideTheInstallationFolder) {
    const std::string outside = home() + "/outside";
    fs::create_directories(outside);
    WriteFile(outside + "/victim.txt", "keep me");
    // This file sits beside the product folder, which is where "../escaped.txt" would reach from
    // it.
    WriteFile(medium() + "/escaped.txt", "from the medium");
    // The folder already holds a link that leads outside, and an installed script that is
    // a link too.
    fs::create_directories(target());
    fs::create_directory_symlink(outside, target() + "/linked");
    fs::create_symlink(outside + "/victim.txt", target() + "/install.txt");
    // The script tries parent steps in both separator styles, a drive path, and paths through the
    // linked folder in both styles. Of these, only linked/victim.txt exists on the medium.
    MakeMedium("orvanda-standard\n"
               "../escaped.txt\n"
               "..\\escaped.txt\n"
               "C:\\escaped.txt\n"
               "linked/victim.txt\n"
               "linked\\victim.txt\n",
               {"orvanda-standard", "linked/victim.txt"});
    // Every such entry, plus the linked install.txt, ends up in the not-copied list, so the run
    // reports Failed.
    EXPECT_EQ(Install(), InstallResult::Failed);
    EXPECT_EQ(ui.messages, (Names{"Orvanda's installer was unable to copy the following files:\n\n"
                                  "../escaped.txt\n..\\escaped.txt\nC:\\escaped.txt\n"
                                  "linked/victim.txt\nlinked\\victim.txt\ninstall.txt\n\nPlease "
                                  "consult the file readme.txt for instructions on how to "
                                  "install Orvanda manually."}));
    // Only the entries EntryParts rejects are reported as refused. The linked entries pass that
    // check and appear only among the files not copied.
    EXPECT_EQ(refused, (Names{"../escaped.txt", "..\\escaped.txt", "C:\\escaped.txt"}));
    // The outside folder keeps its one file, with its content unchanged.
    EXPECT_EQ(Tree(outside), (Names{"victim.txt"}));
    EXPECT_EQ(ReadFile(outside + "/victim.txt"), "keep me");
    // recursive_directory_iterator does not enter directory links, so "linked" shows as one entry
    // and nothing was added through it.
    EXPECT_EQ(Tree(home() + "/apps"), (Names{"Orvanda", "Orvanda/install.txt", "Orvanda/linked",
                                             "Orvanda/orvanda-standard"}));
}

} // namespace
