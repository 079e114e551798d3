/*
 * Checks EntryParts, which turns one script entry into path parts below the installation folder or
 * refuses it. It also checks the folder helpers TrimFolder, ParentFolder and JoinParts. Accepted
 * cases show mixed separators, dropped empty and "." parts, folder markers and the renaming of the
 * two program names. Refused cases cover parent steps, absolute and drive paths, entries that name
 * nothing, and an embedded NUL.
 */
#include "setup/ScriptEntry.h"

#include <gtest/gtest.h>

using namespace ov;

namespace {

using Parts = std::vector<std::string>;

TEST(ScriptEntry, EntriesBecomePartsBelowTheirFolder) {
    struct Case {
        std::string entry;
        EntryKind kind;
        Parts parts;
    };
    // Both "/" and "\" separate parts, doubled separators and "." parts vanish, and a Folder entry
    // loses its one leading marker. Only the exact lowercase program names are renamed, and only
    // for File entries.
    const Case cases[] = {
        {"readme.txt", EntryKind::File, {"readme.txt"}},
        {"dictionaries\\English-French.ovd",
         EntryKind::File,
         {"dictionaries", "English-French.ovd"}},
        {"dictionaries/sub\\x.ovd", EntryKind::File, {"dictionaries", "sub", "x.ovd"}},
        {"a//b/./c", EntryKind::File, {"a", "b", "c"}},
        {" spaced.txt", EntryKind::File, {" spaced.txt"}},
        {"\\dictionaries", EntryKind::Folder, {"dictionaries"}},
        {"/help/images", EntryKind::Folder, {"help", "images"}},
        {"dir:with:colons", EntryKind::File, {"dir:with:colons"}},
        {"..name", EntryKind::File, {"..name"}},
        // The script's Windows names of our programs.
        {"orvanda-standard.exe", EntryKind::File, {"orvanda-standard"}},
        {"uninstall.exe", EntryKind::File, {"orvanda-uninstall"}},
        {"sub/uninstall.exe", EntryKind::File, {"sub", "orvanda-uninstall"}},
        {"Uninstall.exe", EntryKind::File, {"Uninstall.exe"}},
        {"\\uninstall.exe", EntryKind::Folder, {"uninstall.exe"}},
    };
    for (const Case& c : cases) {
        const auto parts = EntryParts(c.entry, c.kind);
        ASSERT_TRUE(parts) << c.entry;
        EXPECT_EQ(*parts, c.parts) << c.entry;
    }
}

TEST(ScriptEntry, EntriesThatCouldLeaveTheFolderAreRefused) {
    struct Case {
        std::string entry;
        EntryKind kind;
    };
    // A ".." part is refused wherever it stands, even when the path would return inside. "..name"
    // above shows that only a whole ".." part counts. "c:relative" is refused while
    // "dir:with:colons" is accepted.
    const Case cases[] = {
        {"..", EntryKind::File},
        {"../outside.txt", EntryKind::File},
        {"dictionaries\\..\\..\\outside.txt", EntryKind::File},
        {"a/b/..", EntryKind::File},
        {"/etc/passwd", EntryKind::File}, // a "*" entry may start with "/"
        {"\\etc\\passwd", EntryKind::File},
        {"//etc", EntryKind::Folder}, // absolute once the marker is gone
        {"\\\\server\\share", EntryKind::Folder},
        {"/..", EntryKind::Folder},
        {"\\..\\victim", EntryKind::Folder},
        {"C:\\Windows", EntryKind::File},
        {"c:relative", EntryKind::File},
        {"\\D:\\x", EntryKind::Folder},
        {"", EntryKind::File},
        {".", EntryKind::File},
        {"./.", EntryKind::File},
        {"\\", EntryKind::Folder},
        {std::string("a\0b", 3), EntryKind::File},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(EntryParts(c.entry, c.kind)) << c.entry;
}

TEST(ScriptEntry, FoldersAreTrimmedAndSplitAtTheirLastSeparator) {
    // TrimFolder drops leading blanks and every trailing separator of either kind, so "/" alone
    // becomes empty.
    EXPECT_EQ(TrimFolder("  /home/ann/Orvanda/"), "/home/ann/Orvanda");
    EXPECT_EQ(TrimFolder("/opt/x\\/\\"), "/opt/x");
    EXPECT_EQ(TrimFolder("/opt/x  "), "/opt/x  "); // only leading blanks go
    EXPECT_EQ(TrimFolder("/"), "");
    // ParentFolder cuts at the last separator but keeps a lone root "/", and gives empty for a
    // name with no separator. The installer reports that empty parent when it fails.
    EXPECT_EQ(ParentFolder("/home/ann/Orvanda"), "/home/ann");
    EXPECT_EQ(ParentFolder("/Orvanda"), "/");
    EXPECT_EQ(ParentFolder("Orvanda"), "");
    // JoinParts adds one "/" before each part and does not double the root's.
    EXPECT_EQ(JoinParts("/opt", {"a", "b"}), "/opt/a/b");
    EXPECT_EQ(JoinParts("/", {"a"}), "/a");
}

} // namespace
