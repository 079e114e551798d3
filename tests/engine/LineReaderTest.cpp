// Lines of source files, import files and standard input: what ends a line, the one
// length limit, and the files that are not read at all.

#include "Fixture.h"

#include "engine/Additions.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/LineReader.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace ov {
namespace {

using test::TempDir;

// One text and the lines it must split into, with line ends removed.
struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

// An empty text gives no lines, and a final line end adds no empty line. In "a\r\r\nb" the first
// CR ends "a" and the CR LF ends an empty line. In "a\n\rb" the LF and the lone CR each end a
// line.
const std::vector<SplitCase> kSplitCases = {
    {"", {}},
    {"a", {"a"}},
    {"a\n", {"a"}},
    {"\n", {""}},
    {"a\nb", {"a", "b"}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\rb\r", {"a", "b"}}, // a lone CR ends a line
    {"a\n\nb", {"a", "", "b"}},
    {"a\r\r\nb", {"a", "", "b"}},
    {"a\n\rb", {"a", "", "b"}},
};

TEST(LineReader, LfCrLfAndALoneCrEndALine) {
    for (const SplitCase& c : kSplitCases) {
        // PrintToString shows the CRs and LFs escaped, so a failure shows which case failed.
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::vector<std::string> got;
        LineReader reader(c.text);
        std::string_view line;
        while (reader.Next(line)) {
            got.emplace_back(line);
            // Number is the count of lines returned so far, starting at 1 for the first.
            EXPECT_EQ(reader.Number(), got.size());
        }
        EXPECT_EQ(got, c.lines);

        // The stream reader must split each text exactly as LineReader does.
        std::istringstream in(c.text);
        std::string streamed;
        got.clear();
        while (ReadStreamLine(in, streamed) == StreamLine::Line)
            got.push_back(streamed);
        EXPECT_EQ(got, c.lines);
    }
}

TEST(LineReader, AStreamHoldsNoMoreThanTheLimitOfALongLine) {
    const std::string atLimit(kMaxLineLength, 'a');
    // One line of exactly the limit, one line a byte over it ending in CR LF, then "next" with no
    // line end.
    std::istringstream in(atLimit + "\n" + std::string(kMaxLineLength + 1, 'b') + "\r\nnext");
    std::string line;
    EXPECT_EQ(ReadStreamLine(in, line), StreamLine::Line);
    EXPECT_EQ(line, atLimit);
    // The overlong line is reported as TooLong and passed over, and reading goes on with the next
    // line.
    EXPECT_EQ(ReadStreamLine(in, line), StreamLine::TooLong);
    // The capacity check shows the overlong line was never held whole; 64 bytes of slack are
    // allowed for the string's own growth.
    EXPECT_LE(line.capacity(), kMaxLineLength + 64);
    EXPECT_EQ(ReadStreamLine(in, line), StreamLine::Line);
    EXPECT_EQ(line, "next");
    EXPECT_EQ(ReadStreamLine(in, line), StreamLine::End);
}

std::vector<std::string> ExportedLines(const std::string& path) {
    LanguageModule m;
    EXPECT_TRUE(m.Open(path));
    std::vector<std::string> lines;
    ExportModule(m, [&](const std::string& l) { lines.push_back(l); });
    return lines;
}

TEST(LineReader, TheBuilderReadsCrLinesAndSkipsOverlongOnesByNumber) {
    TempDir dir;
    BuildOptions options;
    options.first = kEnglish;
    options.second = kFrench;
    ModuleBuilder builder(options);
    std::vector<std::string> messages;
    builder.onMessage = [&](const std::string& m) { messages.push_back(m); };
    // CRs alone separate the lines. The third line is kMaxLineLength characters before " = y", so
    // it passes the limit.
    builder.AddText("cat = chat\rdog = chien\r" + std::string(kMaxLineLength, 'x') +
                    " = y\rowl = hibou");
    BuildReport report;
    ASSERT_TRUE(builder.Write(dir.File("m.ovd"), report));
    EXPECT_EQ(report.skipped, 1u);
    // The skip is reported with its line number, 3, counting each CR as a line end.
    EXPECT_EQ(messages, std::vector<std::string>{"Skipped: " + LineTooLongText(3)});
    EXPECT_EQ(ExportedLines(dir.File("m.ovd")),
              (std::vector<std::string>{"cat = chat", "dog = chien", "owl = hibou"}));
}

// Each test gets a built English-French module, added to the set and made the active pair.
// Additions() is the path of that pair's additions file in the same folder.
class AdditionLines : public ::testing::Test {
protected:
    void SetUp() override {
        test::BuildModule(dir_.File("English-French.ovd"), kEnglish, kFrench, {"dog = chien"});
        set_.Add(dir_.File("English-French.ovd"));
        set_.SetActivePair(kEnglish, kFrench);
    }
    std::string Additions() const { return dir_.File(AdditionsFileName(kEnglish, kFrench)); }

    TempDir dir_;
    ModuleSet set_{true};
};

TEST_F(AdditionLines, LongSidesAreKeptWholeAndOverlongLinesRefusedByNumber) {
    // Longer than any fixed buffer the window's fields have, well within the limit.
    const std::string longSide(5000, 'e');
    const std::string tooLong(100000, 'f');
    const std::string text =
        "cat = chat\r" + longSide + " = long\n" + "fox = " + tooLong + "\n" + "owl = hibou\n";
    AdditionsReport report;
    Status s = AddEntriesFromText(text, set_, dir_.Path(), kEnglish, kFrench, nullptr, &report);
    ASSERT_FALSE(s);
    EXPECT_NE(s.Message().find("longer than"), std::string::npos) << s.Message();
    EXPECT_EQ(report.failedLine, 3u);
    EXPECT_EQ(report.added, 2u);
    // Lines added before the failure stay written, and the 5000-character side is kept whole.
    EXPECT_EQ(ExportedLines(Additions()),
              (std::vector<std::string>{"cat = chat", longSide + " = long"}));

    Result<LanguageModule*> m = OpenAdditionsModule(set_, kEnglish, kFrench, dir_.Path());
    ASSERT_TRUE(m);
    // The same overlong line added by itself is refused too, and the file keeps its two lines.
    Result<AddOutcome> added = AddEntryLine(**m, "fox = " + tooLong);
    ASSERT_FALSE(added);
    EXPECT_NE(added.Message().find("longer than"), std::string::npos);
    EXPECT_EQ(ExportedLines(Additions()).size(), 2u);
}

TEST_F(AdditionLines, FoldersPipesAndDevicesAreRefusedNotRead) {
    // mkfifo makes a named pipe. Reading one would wait for a writer and /dev/zero never ends, so
    // the refusal has to come before any read.
    ASSERT_EQ(::mkfifo(dir_.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_.File("folder"));
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {dir_.File("folder"), "is a folder"},
        {dir_.File("pipe"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Result<std::string> text = ReadFileText(c.path);
        ASSERT_FALSE(text);
        EXPECT_NE(text.Message().find(c.says), std::string::npos) << text.Message();
        Status imported = AddEntriesFromFile(c.path, set_, dir_.Path(), kEnglish, kFrench, nullptr);
        EXPECT_FALSE(imported);
        // A refused file leaves no additions file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(Additions())) << "nothing is written";
        // The header reader and LanguageModule::Open refuse these paths as ReadFileText does.
        EXPECT_FALSE(ReadHeader(c.path));
        LanguageModule m;
        EXPECT_FALSE(m.Open(c.path));
    }
}

} // namespace
} // namespace ov
