/*
 * Checks how install scripts are split into files and folders and read from disk, and how the
 * stamp block added to an installed copy is built. ParseInstallScript does the splitting for a
 * given reader, and ReadInstallScript adds opening the file. FormatInstallTime and
 * InstalledCopyBlock build the stamped comment, and the last test feeds that comment back through
 * the parser.
 */
#include "setup/InstallScript.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

using namespace ov;
using namespace ov::test;

namespace {

using Lines = std::vector<std::string>;

TEST(InstallScript, LinesAreTrimmedAndToldApartByTheirFirstCharacter) {
    // Holds each line form in one text: comments after leading blanks, CR LF and tab padding,
    // lines of only blanks, both folder markers, "*" lines with and without a blank, and a last
    // line with no line end.
    const std::string text = "# comment\n"
                             "   # blanks then a comment\n"
                             "orvanda-standard.exe\n"
                             "\t uninstall.exe \t\r\n"
                             "\n"
                             "   \t  \n"
                             "  \\dictionaries\n"
                             "/conjugators\n"
                             "dictionaries\\english-french.ovd\n"
                             "* spaced.txt\n"
                             "*left.txt\n"
                             "last-without-line-end";
    // The installer reader skips "*" lines and keeps the leading "\" or "/" on folder lines. It
    // trims blanks, tabs and the CR around each line, so "\t uninstall.exe \t\r" becomes
    // "uninstall.exe".
    const InstallScript installer = ParseInstallScript(text, ScriptReader::Installer);
    EXPECT_EQ(installer.files,
              (Lines{"orvanda-standard.exe", "uninstall.exe", "dictionaries\\english-french.ovd",
                     "last-without-line-end"}));
    EXPECT_EQ(installer.folders, (Lines{"\\dictionaries", "/conjugators"}));

    // "*" lines are the uninstaller's; the blank after the "*" stays part of the path.
    const InstallScript uninstaller = ParseInstallScript(text, ScriptReader::Uninstaller);
    EXPECT_EQ(uninstaller.files,
              (Lines{"orvanda-standard.exe", "uninstall.exe", "dictionaries\\english-french.ovd",
                     " spaced.txt", "left.txt", "last-without-line-end"}));
    // Folder lines come out the same whichever reader parses the text.
    EXPECT_EQ(uninstaller.folders, installer.folders);
}

TEST(InstallScript, ReadingSucceedsWheneverTheFileOpens) {
    TempFolder temp;
    const std::string empty = temp.path() + "/empty.txt";
    const std::string comments = temp.path() + "/comments.txt";
    WriteFile(empty, "");
    WriteFile(comments, "# one\n#two\n\n");
    for (const std::string& path : {empty, comments}) {
        // An empty file and a file of only comments still give a script, just one with no entries.
        const auto script = ReadInstallScript(path, ScriptReader::Uninstaller);
        ASSERT_TRUE(script) << path;
        EXPECT_TRUE(script->files.empty());
        EXPECT_TRUE(script->folders.empty());
    }
    // Only a path that cannot be opened as a file gives no value, and a folder counts as one.
    EXPECT_FALSE(ReadInstallScript(temp.path() + "/missing.txt", ScriptReader::Installer));
    EXPECT_FALSE(ReadInstallScript(temp.path(), ScriptReader::Installer)) << "a folder";

    std::string text;
    WriteFile(comments, "a\n\\b\n");
    // The optional third argument receives the file's text unchanged, line ends included.
    ASSERT_TRUE(ReadInstallScript(comments, ScriptReader::Installer, &text));
    EXPECT_EQ(text, "a\n\\b\n");
}

TEST(InstallScript, InstallTimeUsesEnglishNamesWhateverTheLocale) {
    struct Case {
        int hour, minute, weekday, month, day, year;
        const char* expected;
    };
    const Case cases[] = {
        {9, 5, 2, 2, 4, 2025, "09:05 Tuesday, March 04, 2025"},
        {23, 59, 0, 11, 31, 1999, "23:59 Sunday, December 31, 1999"},
        {0, 0, 6, 0, 1, 2000, "00:00 Saturday, January 01, 2000"},
    };
    // Under a German locale, names taken from the locale would be German. The locale goes back to
    // "C" afterwards so later tests are not affected.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const Case& c : cases) {
        std::tm t{};
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_wday = c.weekday;
        t.tm_mon = c.month;
        t.tm_mday = c.day;
        // tm_year counts years from 1900, while tm_mon and tm_wday count from zero, so each case's
        // month and weekday are indexes into the English name lists.
        t.tm_year = c.year - 1900;
        EXPECT_EQ(FormatInstallTime(t), c.expected);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(InstallScript, InstalledCopyBlockStartsWithAnEmptyLine) {
    std::tm t{};
    t.tm_mday = 1;
    t.tm_year = 100;
    // A zeroed tm has tm_wday 0 and midnight, hence Sunday and 00:00 in the stamp.
    const std::string block = InstalledCopyBlock(t, "a\n\\b");
    EXPECT_EQ(block, "\n\n# Installed at 00:00 Sunday, January 01, 2000\n\na\n\\b");
    // Read back after a script without a final line end, the comment stays a comment.
    const InstallScript script = ParseInstallScript("x" + block, ScriptReader::Uninstaller);
    EXPECT_EQ(script.files, (Lines{"x", "a"}));
}

} // namespace
