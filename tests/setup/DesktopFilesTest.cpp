/*
 * Tests the setup helpers for desktop integration. KeyStore keeps keys named by backslash paths,
 * with quoted string values, in a text file of bracketed sections. The DesktopEntry functions
 * quote program paths for Exec lines and fill in desktop-file templates. SetupPlatform writes and
 * removes the application's desktop entry, icon and service file in the folders it is given, and
 * creates executable shortcuts. Each test works inside a temporary folder.
 */
#include "setup/DesktopEntry.h"
#include "setup/KeyStore.h"
#include "setup/SetupPlatform.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ov;
using namespace ov::test;

namespace {

TEST(KeyStore, KeysWithAndWithoutValuesSurviveARewrite) {
    TempFolder temp;
    // The configuration folders in this path do not exist yet, so the first write has to create
    // them.
    const KeyStore keys(temp.path() + "/config/Orvanda/Machine.conf");
    const std::string uninstall =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvanda";
    EXPECT_FALSE(keys.KeyExists("Software\\Orvanda"));
    ASSERT_TRUE(keys.CreateKey("Software\\Orvanda"));
    ASSERT_TRUE(keys.SetValue(uninstall, "DisplayName", "Orvanda Standard"));
    ASSERT_TRUE(keys.SetValue(uninstall, "UninstallString", "/opt/a \"b\"\\c\nd"));
    ASSERT_TRUE(keys.SetValue(uninstall, "DisplayName", "Orvanda Standard 2"));

    // A second store on the same file reads back what the first wrote, so every change reaches the
    // file. Setting a value again overwrites it, and quotes, backslashes and newlines survive the
    // round trip.
    const KeyStore again(keys.File());
    EXPECT_TRUE(again.KeyExists("Software\\Orvanda"));
    EXPECT_FALSE(again.KeyExists("software\\orvanda")) << "names compare exactly";
    EXPECT_EQ(again.Value(uninstall, "DisplayName"), "Orvanda Standard 2");
    EXPECT_EQ(again.Value(uninstall, "UninstallString"), "/opt/a \"b\"\\c\nd");

    // A value can be deleted only once. The key stays after its last value is gone, and a missing
    // value reads as empty.
    EXPECT_TRUE(again.DeleteValue(uninstall, "DisplayName"));
    EXPECT_FALSE(again.DeleteValue(uninstall, "DisplayName"));
    EXPECT_TRUE(again.DeleteValue(uninstall, "UninstallString"));
    EXPECT_TRUE(keys.KeyExists(uninstall)) << "an emptied key stays";
    EXPECT_FALSE(keys.Value(uninstall, "DisplayName"));
}

TEST(KeyStore, AFileItCannotReadIsNeverRewritten) {
    TempFolder temp;
    const std::string file = temp.path() + "/Machine.conf";
    const std::string bad = "[Software\\Orvanda]\n\"Name\"=unquoted\n";
    WriteFile(file, bad);
    // The file fails to parse, so the store neither writes nor reports its keys, and the bytes
    // stay unchanged.
    const KeyStore keys(file);
    EXPECT_FALSE(keys.CreateKey("Software\\Other"));
    EXPECT_FALSE(keys.SetValue("Software\\Orvanda", "Name", "x"));
    EXPECT_FALSE(keys.KeyExists("Software\\Orvanda"));
    EXPECT_EQ(ReadFile(file), bad);

    // Parse rejects a value outside any section, an empty or unclosed section name, a name without
    // a value, an unterminated string, and text after a value. It accepts ';' comments, blank
    // lines and CRLF line ends.
    for (const char* text : {"\"a\"=\"b\"\n", "[]\n", "[x\n", "[x]\n\"a\"\n", "[x]\n\"a\"=\"b\n",
                             "[x]\n\"a\"=\"b\" trailing\n"})
        EXPECT_FALSE(KeyStore::Parse(text)) << text;
    EXPECT_TRUE(KeyStore::Parse("; comment\r\n\r\n[x]\r\n\"a\"=\"b\"\r\n"));

    // A folder that cannot exist: the store reports the failure.
    WriteFile(temp.path() + "/plain", "a file");
    // The would-be parent folder is a regular file, so it cannot be made and CreateKey returns
    // false.
    EXPECT_FALSE(KeyStore(temp.path() + "/plain/Machine.conf").CreateKey("Software\\Orvanda"));
}

TEST(DesktopEntry, ProgramPathsAreQuotedForExecLines) {
    struct Case {
        const char* path;
        const char* argument; // ExecArgument
        const char* exec;     // DesktopExec
    };
    // A plain path stays bare. Otherwise ExecArgument quotes it and puts a backslash before $, `,
    // " and \, and DesktopExec then doubles every backslash and every %. For example, one
    // backslash becomes two in the argument and four in the Exec line. "100%" gains a second %
    // only in the Exec line.
    const Case cases[] = {
        {"/usr/bin/orvanda-standard", "/usr/bin/orvanda-standard", "/usr/bin/orvanda-standard"},
        {"/home/ann/Orvanda Standard/orvanda-standard",
         "\"/home/ann/Orvanda Standard/orvanda-standard\"",
         "\"/home/ann/Orvanda Standard/orvanda-standard\""},
        {"/a/$HOME`x`\"q\"", "\"/a/\\$HOME\\`x\\`\\\"q\\\"\"",
         "\"/a/\\\\$HOME\\\\`x\\\\`\\\\\"q\\\\\"\""},
        {"/a\\b", "\"/a\\\\b\"", "\"/a\\\\\\\\b\""},
        {"/100%/p", "\"/100%/p\"", "\"/100%%/p\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExecArgument(c.path), c.argument) << c.path;
        EXPECT_EQ(DesktopExec(c.path), c.exec) << c.path;
    }
    // Backslash, newline and tab are written as the two-character escapes \\, \n and \t.
    EXPECT_EQ(DesktopString("a\\b\nc\td"), "a\\\\b\\nc\\td");
}

TEST(DesktopEntry, ShortcutsAndTheApplicationsOwnFiles) {
    // The icon name is taken from the second argument, and the Path line is written without
    // quotes.
    const std::string shortcut =
        ShortcutEntry({"Orvanda Standard", "/opt/O S/orvanda-standard", "/opt/O S"}, "org.x");
    EXPECT_NE(shortcut.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(shortcut.find("\nName=Orvanda Standard\n"), std::string::npos);
    EXPECT_NE(shortcut.find("\nExec=\"/opt/O S/orvanda-standard\"\n"), std::string::npos);
    EXPECT_NE(shortcut.find("\nPath=/opt/O S\n"), std::string::npos);
    EXPECT_NE(shortcut.find("\nIcon=org.x\n"), std::string::npos);

    // The exec placeholder is replaced with the quoted path. ApplicationEntry also appends
    // NoDisplay=true, while ActivationFile only replaces the placeholder and adds no trailing
    // newline.
    const std::string entry = ApplicationEntry("[Desktop Entry]\nExec=@ORVANDA_EXEC@\n", "/o p/x");
    EXPECT_EQ(entry, "[Desktop Entry]\nExec=\"/o p/x\"\nNoDisplay=true\n");
    EXPECT_EQ(ActivationFile("Name=n\nExec=@ORVANDA_EXEC@", "/o p/x"), "Name=n\nExec=\"/o p/x\"");
}

TEST(SetupPlatform, WritesAndRemovesTheApplicationsOwnFiles) {
    TempFolder temp;
    MemorySettings settings;
    DesktopFolders folders;
    folders.programs = temp.path() + "/share/applications";
    folders.icons = temp.path() + "/share/icons/hicolor/scalable/apps";
    folders.dbusServices = temp.path() + "/share/dbus-1/services";
    folders.machineKeys = temp.path() + "/config/Machine.conf";
    const SetupPlatform platform(settings, folders);

    ASSERT_TRUE(platform.InstallApplicationFiles("/opt/Orvanda Standard/orvanda-standard"));
    const std::vector<std::string> files = platform.ApplicationFiles();
    // ApplicationFiles lists, in order, the desktop entry in the programs folder, an SVG icon and
    // the service file. The service file's Name is the application id and its Exec is the quoted
    // path.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], folders.programs + "/org.orvanda.Standard.desktop");
    const std::string entry = ReadFile(files[0]);
    EXPECT_NE(entry.find("\nExec=\"/opt/Orvanda Standard/orvanda-standard\"\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=org.orvanda.Standard\n"), std::string::npos);
    EXPECT_EQ(ReadFile(files[1]).rfind("<svg", 0), 0u);
    const std::string service = ReadFile(files[2]);
    EXPECT_NE(service.find("Name=org.orvanda.Standard\n"), std::string::npos);
    EXPECT_NE(service.find("Exec=\"/opt/Orvanda Standard/orvanda-standard\""), std::string::npos);

    EXPECT_TRUE(platform.RemoveApplicationFiles());
    // A second removal finds nothing to remove and still reports success.
    EXPECT_TRUE(platform.RemoveApplicationFiles()) << "nothing left is not a failure";
    for (const std::string& file : files)
        EXPECT_FALSE(PathExists(file)) << file;

    const std::string shortcut = temp.path() + "/Orvanda Standard.desktop";
    ASSERT_TRUE(platform.CreateShortcut(shortcut, {"Orvanda Standard", "/p", ""}));
    struct stat st;
    ASSERT_EQ(::stat(shortcut.c_str(), &st), 0);
    // The shortcut must carry the owner's execute bit.
    EXPECT_TRUE(st.st_mode & S_IXUSR) << "desktops start only executable entries";
}

} // namespace
